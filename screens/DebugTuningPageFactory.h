#pragma once
// The in-match tuning page belongs to the debug menu, which sits above the screens: the menu registers a
// factory here when it starts, and the match screen's debug gesture asks it for a new page to host in the
// popup "debugEntry". Without a factory (a build without the debug menu) the gesture opens nothing.
#include <any>

#include "engine/core/Object.h"
#include "engine/core/ProviderSlot.h"

namespace Corvane {

class DebugTuningPageFactory {
public:
    virtual ~DebugTuningPageFactory() = default;

    // A new tuning page, handed to "debugEntry" as its "content" parameter.
    virtual std::any CreateTuningPage() = 0;

    // The registered factory, or null; the registration ends with the runtime (or with its owner).
    static DebugTuningPageFactory* Current() { return s_current.get(); }
    static void SetCurrent(DebugTuningPageFactory* factory, Engine::Object* owner = nullptr) {
        s_current.Install(factory, owner);
    }

private:
    static inline Engine::ProviderSlot<DebugTuningPageFactory> s_current{"DebugTuningPageFactory"};
};

}  // namespace Corvane
