/*
 * Builds a stock row and an unlock switch for each booster type, both working on that type's
 * profile entry. Reads use Count and IsUnlocked, and writes go through EntryFor, so opening the
 * page adds no entries to the profile.
 */
#include "debug/DebugBoostersPopup.h"

#include "debug/DebugPageText.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "debug/DebugValueControl.h"
#include "foundation/types/BoosterType.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

ProfileBoosters& boosters() {
    return Profile::instance().boosters();
}

// The type's entry, made empty (none in stock, locked) when it has none yet.
ProfileBoosters::Entry& EntryFor(BoosterType type) {
    if (ProfileBoosters::Entry* entry = boosters().Find(type)) return *entry;
    // The table is extended as a copy and handed back whole, so the entry has to be looked up
    // again afterwards. Use the returned reference at once, as the setters do; adding another type
    // replaces the table.
    ProfileBoosters::Table table = boosters().boosters();
    table.emplace_back(type, ProfileBoosters::Entry(0, false));
    boosters().SetBoosters(std::move(table));
    return *boosters().Find(type);
}

}  // namespace

void DebugBoostersPopup::CreateControls(Engine::Transform* parent) {
    for (const EnumMember& member : MembersOf<BoosterType>()) {
        const auto type = static_cast<BoosterType>(member.value);
        // NONE is a member of the enum but no booster, so it gets no rows.
        if (type == BoosterType::NONE) continue;
        DebugValueControl::Create(
            parent, DebugPageText::EnumTitle(member.name), [type] { return boosters().Count(type); },
            [type](int count) { EntryFor(type).count = count; }, nullptr, 0, 999999, true, false);
        DebugToggleSwitchControl::Create(
            parent, "Unlocked", [type] { return boosters().IsUnlocked(type); },
            [type](bool unlocked) { EntryFor(type).unlocked = unlocked; }, false, true);
        DebugSpacerControl::Create(parent);
    }
}

}  // namespace Corvane
