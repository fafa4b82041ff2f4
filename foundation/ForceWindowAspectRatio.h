#pragma once
// Keeps a desktop window at a portrait aspect ratio. On the game's hosts being enabled or disabled does
// nothing, so the check never runs; the size rule it would apply is PortraitSize.
#include "engine/core/Component.h"

namespace Corvane {

class ForceWindowAspectRatio final : public Engine::Component {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // width / height; 9:16 by default.
    float aspectRatio = 0.5625f;

    // The window size the check would ask for, or the current size when the ratio is within 0.01 already:
    // a wider-than-high window becomes width-high, otherwise it keeps its height; the width is
    // aspectRatio times that height, rounded half to even.
    static Size PortraitSize(int width, int height, float aspectRatio);

    void LoadFields(const Engine::Fields& fields) override;
};

}  // namespace Corvane
