/*
 * Computes a portrait window size from the window's longer side and reads the wanted ratio from
 * stored fields.
 */
#include "foundation/ForceWindowAspectRatio.h"
#include "engine/core/Fields.h"

#include <cmath>

namespace Corvane {

ForceWindowAspectRatio::Size ForceWindowAspectRatio::PortraitSize(int width, int height, float aspectRatio) {
    if (height <= 0) return {width, height};
    const float current = static_cast<float>(width) / static_cast<float>(height);
    if (std::fabs(current - aspectRatio) <= 0.01f) return {width, height};
    // At 0.5625, 1920 by 1080 becomes 1080 by 1920.
    const int newHeight = width > height ? width : height;
    return {static_cast<int>(std::nearbyint(aspectRatio * static_cast<float>(newHeight))), newHeight};
}

void ForceWindowAspectRatio::LoadFields(const Engine::Fields& fields) {
    fields.Read("aspectRatio", aspectRatio);
}

}  // namespace Corvane
