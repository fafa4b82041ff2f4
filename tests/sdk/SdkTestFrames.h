#pragma once
// Frames of the SDK stand-in tests: an eighth of a second each, so "after 2 s" is 16 frames.
#include <string>

#include "engine/host/Runtime.h"

namespace SdkTest {

constexpr double FRAME = 0.125;

inline Engine::RuntimeOptions Frames(const std::string& dataFolder = "") {
    Engine::RuntimeOptions options;
    options.frameTime = FRAME;
    options.dataFolder = dataFolder;
    return options;
}

}  // namespace SdkTest
