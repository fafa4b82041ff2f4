/*
 * Keeps the current provider in one function-local static that both accessors reach through Slot,
 * whose first call also registers a callback that sets the pointer back to null.
 */
#include "foundation/AnalyticsParamsProvider.h"

#include "engine/platform/RuntimeScope.h"

namespace Corvane {

namespace {

AnalyticsParamsProvider*& Slot() {
    static AnalyticsParamsProvider* current = nullptr;
    static const auto token = Engine::RuntimeScope::Register("AnalyticsParamsProvider", [] { current = nullptr; });
    (void)token;
    return current;
}

}  // namespace

AnalyticsParamsProvider* AnalyticsParamsProvider::Current() {
    return Slot();
}

void AnalyticsParamsProvider::SetCurrent(AnalyticsParamsProvider* provider) {
    Slot() = provider;
}

}  // namespace Corvane
