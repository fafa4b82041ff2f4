#include "ui/navigation/BannerState.h"

#include "engine/core/Ref.h"
#include "engine/platform/RuntimeScope.h"

namespace Corvane {

namespace {

struct Registration {
    BannerState* state = nullptr;
    Engine::Ref<Engine::Object> owner;
    bool owned = false;
};

Registration& Slot() {
    static Registration current;
    static const auto token = Engine::RuntimeScope::Register("BannerState", [] { current = {}; });
    (void)token;
    return current;
}

}  // namespace

BannerState* BannerState::Current() {
    Registration& slot = Slot();
    if (slot.owned && !slot.owner) return nullptr;
    return slot.state;
}

void BannerState::SetCurrent(BannerState* state, Engine::Object* owner) {
    Registration& slot = Slot();
    slot.state = state;
    slot.owner = owner;
    slot.owned = owner != nullptr;
}

}  // namespace Corvane
