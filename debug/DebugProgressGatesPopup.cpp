/*
 * Lists a switch for each progress gate under two buttons that close or open them all. Buttons and
 * switches work on ProgressGateManager directly, so the page keeps no gate state of its own.
 */
#include "debug/DebugProgressGatesPopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugPageText.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "foundation/types/EnumMembers.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

namespace {

void SetAll(bool open) {
    for (const EnumMember& member : MembersOf<ProgressGate>())
        ProgressGateManager::SetOpen(static_cast<ProgressGate>(member.value), open);
}

}  // namespace

void DebugProgressGatesPopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            SetAll(false);
            // SetAll changes the gates behind the switches' backs; they show the new state only
            // once they read it again.
            Refresh();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Open All",
        [this] {
            SetAll(true);
            Refresh();
        },
        false, true);
    DebugSpacerControl::Create(parent);
    const auto members = MembersOf<ProgressGate>();
    // The first switch gets isTop and the last isBottom: with three gates, index 0 and index 2. A
    // single gate gets both.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto gate = static_cast<ProgressGate>(members[i].value);
        DebugToggleSwitchControl::Create(
            parent, DebugPageText::EnumTitle(members[i].name), [gate] { return ProgressGateManager::IsOpen(gate); },
            [gate](bool open) { ProgressGateManager::SetOpen(gate, open); }, nullptr, i == 0, i + 1 == members.size());
    }
}

}  // namespace Corvane
