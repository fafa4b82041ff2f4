#pragma once
// A colour of four 8-bit channels (0..255): vertex colours, pixels, compact storage.
#include <cstdint>

namespace Engine {

struct Color;

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}

    // Each channel clamped to 0..1, scaled by 255 and rounded to the nearest integer (halves to even).
    static Color32 FromColor(const Color& color);
    // Each channel divided by 255.
    Color ToColor() const;

    // Channel-wise interpolation; t clamped to 0..1.
    static Color32 Lerp(const Color32& a, const Color32& b, float t);

    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace Engine
