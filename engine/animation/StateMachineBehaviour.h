#pragma once
// Code attached to an animator state: told when the state is entered (with the state's length) and left.
//
// Controllers name behaviours by type name ("behaviours": ["AutoDestructAnimator"]); the game registers its
// types at start-up with StateMachineBehaviour::Register<T>("Name"). Each animator makes its own instances.
// The calls come from the animator's update: the frame's update after Play, or the update that takes a
// transition.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

class Animator;

class StateMachineBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }

    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    static void Add(std::string name, Factory factory);
    // A new behaviour of the named type; null for a name nobody registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

}  // namespace Engine
