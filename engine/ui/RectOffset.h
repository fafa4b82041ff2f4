#pragma once
// Insets of a rectangle's four sides (a layout group's padding).
#include <nlohmann/json.hpp>

namespace Engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

}  // namespace Engine
