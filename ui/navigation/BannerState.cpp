/*
 * Reads and replaces the registered banner state, held in one static slot.
 */
#include "ui/navigation/BannerState.h"

namespace Corvane {

BannerState* BannerState::Current() {
    return s_current.get();
}

void BannerState::SetCurrent(BannerState* state, Engine::Object* owner) {
    s_current.Install(state, owner);
}

}  // namespace Corvane
