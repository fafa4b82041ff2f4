/*
 * Builds the rows that edit the simulation service's settings record in place, then hands control
 * to that service. Each row keeps a getter and a setter that go through settings() when they run,
 * so the rows share one record and hold no copy of it. The stage list and the highest difficulty
 * are read once, while the rows are built. Start empties the popup stack before it calls the
 * service.
 */
#include "debug/DebugAISimulationPopup.h"

#include <algorithm>

#include "ai/AIParametersManager.h"
#include "ai/AISimulationManager.h"
#include "debug/DebugButtonControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleGroupControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "debug/DebugValueControl.h"
#include "foundation/Utils.h"
#include "match/content/StageManager.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {

namespace {

// The settings the page edits; a stand-in (never started) when the service is missing.
AISimulationData& settings() {
    // Static, so the returned reference stays valid and edits made without the service still read
    // back in the other rows.
    static AISimulationData none;
    AISimulationManager* service = AISimulationManager::instance.get();
    return service ? service->data : none;
}

// The pointer to member lets one helper serve the three "Random ..." flags. The callbacks capture
// it by value, so they stay usable after this call returns.
void Switch(Engine::Transform* parent, const std::string& title, bool AISimulationData::*field, bool top, bool bottom) {
    DebugToggleSwitchControl::Create(
        parent, title, [field] { return settings().*field; }, [field](bool on) { settings().*field = on; }, top,
        bottom);
}

// A number row whose reset sets the lowest value of its limits.
void Number(Engine::Transform* parent, const std::string& title, DebugValueControl::GetValue get,
            DebugValueControl::SetValue set, int min, int max) {
    // The reset callback owns its own copy of the setter, so it works after this call returns. A
    // reset writes 1 for "Matches" and 0 for "Difficulty".
    DebugValueControl::Create(
        parent, title, get, set, [set, min] { set(min); }, min, max, true, true);
}

// The booster choices in the order of their values read unsigned, so that NONE (-1) comes last.
void BoosterChoices(Engine::Transform* parent, int seat) {
    std::vector<const EnumMember*> members;
    for (const EnumMember& member : MembersOf<BoosterType>()) members.push_back(&member);
    std::stable_sort(members.begin(), members.end(), [](const EnumMember* a, const EnumMember* b) {
        // As an unsigned number -1 becomes 4294967295, above the non-negative values; a signed
        // comparison would put it first.
        return static_cast<std::uint32_t>(a->value) < static_cast<std::uint32_t>(b->value);
    });
    // Both lists are filled in the same pass, because the toggle group pairs a text with the data
    // at the same index.
    std::vector<std::string> texts;
    std::vector<DebugData> data;
    for (const EnumMember* member : members) {
        texts.emplace_back(member->name);
        data.emplace_back(static_cast<BoosterType>(member->value));
    }
    DebugToggleGroupControl::Create(
        parent, texts, data, [seat] { return DebugData(settings().players[seat].booster); },
        [seat](const DebugData& chosen) {
            // A choice that holds no BoosterType leaves the seat's booster as it was.
            if (const auto* booster = chosen.get<BoosterType>()) settings().players[seat].booster = *booster;
        },
        true, true);
}

// The seat is the index into the record's players: 0 is headed "AI 1", and 1 is headed "AI 2".
// highestRow is the upper limit of the difficulty row and must not be below 0, its lower limit.
void Seat(Engine::Transform* parent, int seat, int highestRow) {
    DebugHeaderControl::Create(parent, seat == 0 ? "AI 1" : "AI 2");
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Booster");
    BoosterChoices(parent, seat);
    DebugSpacerControl::Create(parent);
    // A preset above the top row shows as it is; the batch plays it clamped to the rows.
    Number(
        parent, "Difficulty", [seat] { return settings().players[seat].difficulty; },
        [seat](int row) { settings().players[seat].difficulty = row; }, 0, highestRow);
}

}  // namespace

void DebugAISimulationPopup::Start() {
    // Close() empties the whole stack at once and calls no closed callback; the second finds it empty.
    if (PopupManager* popups = PopupManager::instance.get()) {
        popups->Close();
        popups->Close();
    }
    // Without the service the popups are closed all the same, but no batch starts.
    if (AISimulationManager* service = AISimulationManager::instance.get()) service->StartSimulation();
}

void DebugAISimulationPopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(parent, "Start", Start, true, false);
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            // The record changes behind the rows here, so the page has to be refreshed to show the
            // new values.
            settings().Reset();
            Refresh();
        },
        false, true);
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "Output Path", [] { return AISimulationManager::GetFilePath(); }, true, true);

    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Stage");
    Switch(parent, "Random Stage", &AISimulationData::randomStage, true, false);
    std::vector<std::string> texts;
    std::vector<DebugData> data;
    // Without the stage service both lists stay empty, and the group is created with no choices.
    if (const StageManager* stages = StageManager::instance.get()) {
        for (const StageProperties& stage : stages->properties()) {
            texts.push_back(Utils::ToTitleCase(stage.id));
            data.emplace_back(stage.id);
        }
    }
    DebugToggleGroupControl::Create(
        parent, texts, data, [] { return DebugData(settings().stage); },
        [](const DebugData& chosen) {
            // Data that is no string, or an empty id, is ignored, so a choice here cannot blank
            // the stage.
            const std::string* id = chosen.get<std::string>();
            if (id && !id->empty()) settings().stage = *id;
        },
        false, true);

    DebugSpacerControl::Create(parent);
    Switch(parent, "Random Level", &AISimulationData::randomLevel, true, false);
    // The level is stored from 0 and shown from 1: a stored 0 reads as 1, and entering 1000 stores
    // 999. The reset writes the stored form directly, hence 0 and not 1.
    DebugValueControl::Create(
        parent, "Level", [] { return settings().level + 1; }, [](int shown) { settings().level = shown - 1; },
        [] { settings().level = 0; }, 1, 1000, false, true);

    DebugSpacerControl::Create(parent);
    Number(
        parent, "Matches", [] { return settings().matches; }, [](int count) { settings().matches = count; }, 1, 10000);
    DebugSpacerControl::Create(parent);
    Number(
        parent, "Rounds", [] { return settings().rounds; }, [](int count) { settings().rounds = count; }, 1, 3);

    DebugSpacerControl::Create(parent);
    Switch(parent, "Random Starting Player", &AISimulationData::randomStartingPlayer, true, false);
    // The same shift as for the level: seat index 0 is shown as 1 and index 1 as 2.
    DebugValueControl::Create(
        parent, "Starting Player", [] { return settings().startingPlayer + 1; },
        [](int shown) { settings().startingPlayer = shown - 1; }, [] { settings().startingPlayer = 0; }, 1, 2, false,
        true);

    DebugSpacerControl::Create(parent);
    // The speed is a float but the row works in whole numbers. A stored 2.5 would read as 2 and
    // stay 2.5 until the row is written.
    Number(
        parent, "Game Time Scale", [] { return static_cast<int>(settings().speed); },
        [](int scale) { settings().speed = static_cast<float>(scale); }, 1, 30);

    const AIParametersManager* tuning = AIParametersManager::instance.get();
    // The difficulty is a row index, so five tuning rows give the limits 0 to 4. With no rows the
    // subtraction gives -1, which std::max lifts to 0 so that the upper limit never falls below
    // the lower one.
    const int rows = tuning ? static_cast<int>(tuning->parameters().size()) : 0;
    Seat(parent, 0, std::max(rows - 1, 0));
    DebugSpacerControl::Create(parent);
    Seat(parent, 1, std::max(rows - 1, 0));
}

}  // namespace Corvane
