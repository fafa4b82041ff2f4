/*
 * Schedules the animator's node for destruction on state entry, using the state's length as the
 * delay; leaving the state early does not cancel it here.
 */
#include "ui/presentation/AutoDestructAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace Corvane {

void AutoDestructAnimator::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                        int layerIndex) {
    (void)layerIndex;
    Engine::Destroy(&animator.node(), stateInfo.length);
}

}  // namespace Corvane
