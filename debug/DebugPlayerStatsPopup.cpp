/*
 * Builds a row for each statistic, whose getter and setter reach into the profile's Stats at the
 * moment of use, so this page holds no copy of a value. The reset button and the two streak rows
 * can change numbers that other rows show, and call Refresh for that reason.
 */
#include "debug/DebugPlayerStatsPopup.h"

#include <functional>

#include "debug/DebugButtonControl.h"
#include "debug/DebugPageText.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugValueControl.h"
#include "foundation/types/EnumMembers.h"
#include "match/Level.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

// Fetched anew on each call instead of being kept by the rows, so they follow the profile's
// current player.
ProfilePlayer::Stats& stats() {
    return Profile::instance().player().stats();
}

// A statistic as a value row of 0..999999 over the field `field` picks out.
void StatRow(Engine::Transform* parent, const std::string& title, std::function<int&()> field, bool spacer) {
    // One accessor serves both directions because it returns a reference: the getter reads through
    // it and the setter assigns to it.
    DebugValueControl::Create(
        parent, title, [field] { return field(); }, [field](int value) { field() = value; }, nullptr, 0, 999999, true,
        true);
    if (spacer) DebugSpacerControl::Create(parent);
}

}  // namespace

void DebugPlayerStatsPopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            // The order matters: saving first would store the old numbers, and refreshing first
            // would show them.
            stats().Reset();
            Profile::instance().Save();
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);

    DebugValueControl::Create(
        parent, "Current Win Streak", [] { return stats().currentWinStreak; },
        [this](int value) {
            stats().currentWinStreak = value;
            // Keeps the longest streak from falling below the current one. With a longest of 5,
            // entering 8 here raises both to 8; entering 4 leaves the longest alone and needs no
            // refresh.
            if (value > stats().longestWinStreak) {
                stats().longestWinStreak = value;
                Refresh();
            }
        },
        nullptr, 0, 999999, true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Longest Win Streak", [] { return stats().longestWinStreak; },
        [this](int value) {
            stats().longestWinStreak = value;
            // The same rule from the other side: with a current streak of 7, entering 3 here
            // lowers both to 3.
            if (value < stats().currentWinStreak) {
                stats().currentWinStreak = value;
                Refresh();
            }
        },
        nullptr, 0, 999999, true, true);  // the reset writes 0 through the setter, so both go to 0
    DebugSpacerControl::Create(parent);

    for (const EnumMember& member : MembersOf<Level::Result>()) {
        const auto result = static_cast<Level::Result>(member.value);
        // NONE gets no row; each other result gets a counter titled from its member name.
        if (result == Level::Result::NONE) continue;
        StatRow(
            parent, DebugPageText::EnumTitle(member.name) + " Count",
            [result]() -> int& { return stats().levelResults[result]; }, true);
    }
    // These accessors must spell out int& as their return type, since a plain lambda would return
    // a copy that the setter could not write to.
    StatRow(
        parent, "Levels Played", []() -> int& { return stats().levelsPlayed; }, true);
    StatRow(
        parent, "Total Score", []() -> int& { return stats().totalScore; }, true);
    StatRow(
        parent, "High Score", []() -> int& { return stats().highScore; }, true);
    StatRow(
        parent, "Items Collected", []() -> int& { return stats().itemsCollected; }, true);
    StatRow(
        parent, "0 Stars Awarded Count", []() -> int& { return stats().starsAwarded[0]; }, true);
    StatRow(
        parent, "1 Star Awarded Count", []() -> int& { return stats().starsAwarded[1]; }, true);
    StatRow(
        parent, "2 Stars Awarded Count", []() -> int& { return stats().starsAwarded[2]; }, true);
    // The last row asks for no spacer, so the page does not end in a gap.
    StatRow(
        parent, "3 Stars Awarded Count", []() -> int& { return stats().starsAwarded[3]; }, false);
}

}  // namespace Corvane
