#include "debug/DebugSpacerControl.h"

namespace Corvane {

Engine::Node* DebugSpacerControl::Create(Engine::Transform* parent) {
    return Instantiate(PREFAB_PATH, parent, NAME);
}

}  // namespace Corvane
