#pragma once
// The holder of the haptic feedback kinds, numbered like the haptics library's presets.
#include "foundation/types/HapticsType.h"

namespace Corvane {

class Haptics {
public:
    using Type = HapticsType;
};

}  // namespace Corvane
