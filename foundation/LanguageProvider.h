#pragma once
// Where the player's chosen language lives. The localisation tables sit below the profile, so the
// profile's settings section registers itself here at start-up; with none registered the language is
// empty, which means the first language of the index.
#include <string>

#include "engine/core/ProviderSlot.h"

namespace Corvane {

class LanguageProvider {
public:
    virtual ~LanguageProvider() = default;

    // The stored language id; empty when none was chosen yet.
    virtual std::string language() const = 0;
    // Stores a language id in memory only; whoever saves the profile next writes it.
    virtual void SetLanguage(const std::string& id) = 0;

    // The registered provider, or null. The registration belongs to the running runtime.
    static LanguageProvider* Current() { return s_current.get(); }
    static void SetCurrent(LanguageProvider* provider) { s_current.Install(provider); }

private:
    static inline Engine::ProviderSlot<LanguageProvider> s_current{"LanguageProvider"};
};

}  // namespace Corvane
