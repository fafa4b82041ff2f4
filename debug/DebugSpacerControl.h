#pragma once
// The gap that opens a block of rows. It is only content: Create makes the object and adds no component.
#include "debug/DebugControl.h"

namespace Corvane {

class DebugSpacerControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugSpacerControl";
    static constexpr const char* NAME = "Spacer";

    // The spacer object named "Spacer", or null when its template is missing.
    static Engine::Node* Create(Engine::Transform* parent);
};

}  // namespace Corvane
