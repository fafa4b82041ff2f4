#pragma once
// A state behaviour that removes the animated object once its state has run: on entering the state, the
// animator's whole object is destroyed after the state's length (at the end of the frame for a length of 0).
#include "engine/animation/StateMachineBehaviour.h"

namespace Corvane {

class AutoDestructAnimator final : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Corvane
