/*
 * Converts between float colours and 8-bit channels and blends byte colours, rounding through
 * Mathf so that halves go to the even neighbour.
 */
#include "engine/math/Color32.h"

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Relies on Lerp having clamped t, which keeps the result within a byte: 10 to 13 at 0.5 gives
// 11.5, stored as 12.
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::LerpUnclamped(a, b, t)));
}

}  // namespace

Color32 Color32::FromColor(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return Color(*this);
}

Color32 Color32::Lerp(const Color32& a, const Color32& b, float t) {
    t = Mathf::Clamp01(t);
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

}  // namespace Engine
