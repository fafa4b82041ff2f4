/*
 * Fills the page with three blocks: read-only clock labels, an offset row and an offline switch.
 * The rows hold no time themselves; their lambdas ask the clock on each call and fall back to a
 * neutral value when there is none.
 */
#include "debug/DebugTimePopup.h"

#include "debug/DebugLabelControl.h"
#include "debug/DebugPageText.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugTimeSpanControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "foundation/OnlineTimeManager.h"

namespace Corvane {

namespace {

// Looked up on each use rather than kept, so a row does not hold on to a clock that has been
// replaced or removed.
OnlineTimeManager* clock() {
    return OnlineTimeManager::instance.get();
}

}  // namespace

void DebugTimePopup::CreateControls(Engine::Transform* parent) {
    // A clock that exists but is not ready also counts as "Device". The closing flags of these
    // three labels mark the first as top and the last as bottom, joining them into one block.
    DebugLabelControl::Create(
        parent, "Time Source", [] { return std::string(clock() && clock()->ready() ? "Server" : "Device"); }, true,
        false);
    DebugLabelControl::Create(
        parent, "UTC", [] { return clock() ? DebugPageText::FormatSeconds(clock()->utcNow()) : std::string("-"); },
        false, false);
    DebugLabelControl::Create(
        parent, "Local", [] { return clock() ? DebugPageText::FormatSeconds(clock()->now()) : std::string("-"); },
        false, true);
    DebugSpacerControl::Create(parent);
    DebugTimeSpanControl::Create(
        parent, "Offset", [] { return clock() ? clock()->offset() : Engine::TimeSpan::Zero; },
        [](const Engine::TimeSpan& offset) {
            if (clock()) clock()->SetOffset(offset);
        },
        [] {
            if (clock()) clock()->SetOffset(Engine::TimeSpan::Zero);
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugToggleSwitchControl::Create(
        parent, "Force Offline", [] { return clock() && clock()->cheatForceOffline(); },
        [](bool offline) {
            if (clock()) clock()->SetCheatForceOffline(offline);
        },
        true, true);
}

}  // namespace Corvane
