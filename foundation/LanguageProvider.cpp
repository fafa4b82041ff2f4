#include "foundation/LanguageProvider.h"

#include "engine/platform/RuntimeScope.h"

namespace Corvane {

namespace {

LanguageProvider*& Slot() {
    static LanguageProvider* current = nullptr;
    // The provider (the profile) is itself emptied when the runtime ends; so is this registration.
    static const auto token = Engine::RuntimeScope::Register("LanguageProvider", [] { current = nullptr; });
    (void)token;
    return current;
}

}  // namespace

LanguageProvider* LanguageProvider::Current() {
    return Slot();
}

void LanguageProvider::SetCurrent(LanguageProvider* provider) {
    Slot() = provider;
}

}  // namespace Corvane
