#pragma once
// What the tutorials offer the tools that need the game past its first lessons (the AI-against-AI batches):
// completing every main sequence at once. The tutorials install themselves here when they start; with
// nothing installed there is no sequence to complete.
#include "engine/core/ProviderSlot.h"

namespace Corvane {

class TutorialSequences {
public:
    virtual ~TutorialSequences() = default;

    // Every live sequence of type MAIN completed (recorded in the profile and saved) and removed.
    static void CompleteMainSequences() {
        if (TutorialSequences* tutorials = s_current.get()) tutorials->CompleteMain();
    }

    static TutorialSequences* Current() { return s_current.get(); }
    static void SetCurrent(TutorialSequences* tutorials, Engine::Object* owner = nullptr) {
        s_current.Install(tutorials, owner);
    }

protected:
    virtual void CompleteMain() = 0;

private:
    static inline Engine::ProviderSlot<TutorialSequences> s_current{"TutorialSequences"};
};

}  // namespace Corvane
