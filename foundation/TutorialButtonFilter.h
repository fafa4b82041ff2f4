#pragma once
// What the running tutorial lets the player do: which buttons may be pressed and whether a tutorial
// sequence is playing at all. The tutorials install their filter here when they start; with none
// installed every button is allowed and no sequence is active, so the game plays normally.
#include <string_view>

#include "engine/core/ProviderSlot.h"

namespace Corvane {

class TutorialButtonFilter {
public:
    virtual ~TutorialButtonFilter() = default;

    // The installed filter's answers, or the open defaults without one.
    static bool IsButtonAllowed(std::string_view buttonId);
    static bool AnySequenceActive();

    static TutorialButtonFilter* Current() { return s_current.get(); }
    static void SetCurrent(TutorialButtonFilter* filter, Engine::Object* owner = nullptr) {
        s_current.Install(filter, owner);
    }

protected:
    virtual bool IsAllowed(std::string_view buttonId) const = 0;
    virtual bool sequenceActive() const = 0;

private:
    static inline Engine::ProviderSlot<TutorialButtonFilter> s_current{"TutorialButtonFilter"};
};

}  // namespace Corvane
