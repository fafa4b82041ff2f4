/*
 * Builds the tuning page of the match: a restart button, then groups of sliders and switches, then
 * the resets. Most rows are made by small helpers that bind one Config key, reading it when the
 * row refreshes and writing it when the row changes. Other rows reach the gate manager, the
 * profile, the match screen or the running opponent directly. The match screen obtains the page
 * through a factory that InstallTuningPageFactory must have set beforehand.
 */
#include "debug/DebugPrototypePopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugFloatSliderControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugIntSliderControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugProfileReset.h"
#include "debug/DebugRangeSliderControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/Config.h"
#include "match/AIPlayer.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/DebugTuningPageFactory.h"
#include "screens/MatchScreen.h"

namespace Corvane {

namespace {

Config& config() {
    return Config::instance();
}

// A block of rows under a spacer and, where it has one, a header.
void Group(Engine::Transform* parent, const char* header) {
    // A null header leaves only the spacer, as for the single-row blocks at the end of the page.
    DebugSpacerControl::Create(parent);
    if (header) DebugHeaderControl::Create(parent, header);
}

// Binds a slider to a key stored as a whole number. The key is taken by value and copied into both
// lambdas, because they run long after this call has returned. A key stored with decimals belongs
// to IntOverFloatKey instead.
void IntKey(Engine::Transform* parent, const std::string& title, std::string key, int min, int max, int step, bool top,
            bool bottom) {
    DebugIntSliderControl::Create(
        parent, title, [key] { return config().GetValue<std::int32_t>(key, 0); },
        [key](int value) { config().SetValue<std::int32_t>(key, value); }, min, max, step, top, bottom);
}

// An integer slider over a key stored with decimals: the value shows truncated toward zero and a moved
// slider writes the whole number back as a number with decimals.
void IntOverFloatKey(Engine::Transform* parent, const std::string& title, std::string key, int min, int max, int step,
                     bool top, bool bottom) {
    // A stored 7.9 reads as 7; moving the slider to 8 stores 8.0.
    DebugIntSliderControl::Create(
        parent, title, [key] { return static_cast<int>(config().GetValue<float>(key, 0.0f)); },
        [key](int value) { config().SetValue<float>(key, static_cast<float>(value)); }, min, max, step, top, bottom);
}

void FloatKey(Engine::Transform* parent, const std::string& title, std::string key, float min, float max, bool top,
              bool bottom) {
    DebugFloatSliderControl::Create(
        parent, title, [key] { return config().GetValue<float>(key, 0.0f); },
        [key](float value) { config().SetValue<float>(key, value); }, min, max, top, bottom);
}

void BoolKey(Engine::Transform* parent, const std::string& title, std::string key, bool top, bool bottom) {
    DebugToggleSwitchControl::Create(
        parent, title, [key] { return config().GetValue<bool>(key, false); },
        [key](bool value) { config().SetValue<bool>(key, value); }, top, bottom);
}

// What the match screen asks for a new tuning page on every double tap.
class PrototypePageFactory final : public DebugTuningPageFactory {
public:
    // Content takes a pointer to the base, so the new page is converted before it is wrapped. The
    // popup's any_cast needs exactly that type: a wrapped pointer to the derived class would not
    // match, and the main page would open instead.
    std::any CreateTuningPage() override { return DebugPopupBase::Content(std::make_shared<DebugPrototypePopup>()); }
};

}  // namespace

void DebugPrototypePopup::InstallTuningPageFactory() {
    // SetCurrent receives a bare pointer, so the factory has to outlive this call. Being static it
    // does, and installing again passes the same object.
    static PrototypePageFactory factory;
    DebugTuningPageFactory::SetCurrent(&factory);
}

void DebugPrototypePopup::CreateControls(Engine::Transform* parent) {
    // The level is looked up once; the opponent rows keep it (and read nothing once it is gone).
    Engine::Ref<Level> level = Engine::SceneManager::FindComponentOfType<Level>(true);
    // Yields null when the level is gone or not loaded, or when player 1 is not an AIPlayer, so
    // each caller has to test the result. It captures the level reference by value, and the rows
    // below copy the whole lambda.
    auto opponent = [level]() -> AIPlayer* {
        return level && level->loaded() ? dynamic_cast<AIPlayer*>(level->player(1)) : nullptr;
    };

    // Nothing restarts here: the popup closes as not cancelled and carries RESTART_PARAM, holding
    // a bool, back to whoever opened it.
    DebugButtonControl::Create(
        parent, "Restart Level", [this] { Close(false, RESTART_PARAM, true); }, true, true);

    Group(parent, "Level");
    // The last two flags mark the first and last row of a group, so a row added at either end of a
    // group must take the flag over from its neighbour.
    IntKey(parent, "Rounds", "game.level.rounds", 1, 6, 1, true, false);
    // From 5 to 45 in steps of 5 the slider has nine positions.
    IntOverFloatKey(parent, "Turn Duration", "game.level.turnDuration", 5, 45, 5, false, false);
    IntOverFloatKey(parent, "Penalty", "game.level.collectorFullTimePenalty", 0, 30, 1, false, false);
    IntOverFloatKey(parent, "Item Time+", "game.level.itemCollectedExtraTime", 0, 15, 1, false, false);
    IntOverFloatKey(parent, "Board Time+", "game.level.boardClearedExtraTime", 0, 15, 1, false, false);
    BoolKey(parent, "Shuffle", "game.level.shuffleBetweenTurns", false, false);
    BoolKey(parent, "Replace Collected Items", "game.level.replaceCollectedItems", false, true);

    Group(parent, "Bonus Items");
    // Goes through the gate manager and not a Config key, so it is the same gate that the Progress
    // Gates page switches.
    DebugToggleSwitchControl::Create(
        parent, "Bonus Enabled", [] { return ProgressGateManager::IsOpen(ProgressGate::BONUS_ITEMS); },
        [](bool open) { ProgressGateManager::SetOpen(ProgressGate::BONUS_ITEMS, open); }, true, false);
    IntOverFloatKey(parent, "Collect Time+", "game.level.bonusCollectedExtraTime", 0, 15, 1, false, false);
    IntOverFloatKey(parent, "Clear Time+", "game.level.bonusItemsClearedExtraTime", 0, 15, 1, false, false);
    BoolKey(parent, "Reload On New Turn", "game.level.reloadBonusItemsOnNewTurn", false, false);
    BoolKey(parent, "Reload When Items Cleared", "game.level.reloadBonusItemsWhenCleared", false, false);
    BoolKey(parent, "Reload When Board Cleared", "game.level.reloadBonusItemsWhenBoardCleared", false, true);

    Group(parent, "Board");
    // One row over two keys: x is the lower bound and y the upper. A range of 30 to 120 writes 30
    // to minItems and 120 to maxItems, and both are written even if only one end moved.
    DebugRangeSliderControl::Create(
        parent, "Items",
        [] {
            return Engine::Vector2Int(config().GetValue<std::int32_t>("game.board.minItems", 0),
                                      config().GetValue<std::int32_t>("game.board.maxItems", 0));
        },
        [](Engine::Vector2Int range) {
            config().SetValue<std::int32_t>("game.board.minItems", range.x);
            config().SetValue<std::int32_t>("game.board.maxItems", range.y);
        },
        9, 240, true, false);
    FloatKey(parent, "Scale", "game.board.itemScale", 0.25f, 2.0f, false, true);

    Group(parent, "Combo");
    BoolKey(parent, "Enabled", "game.combo.enabled", true, false);
    BoolKey(parent, "Reset on Empty", "game.combo.resetMultiplierOnEmpty", false, false);
    BoolKey(parent, "Reset on Collector Full", "game.combo.resetMultiplierOnCollectorFull", false, false);
    FloatKey(parent, "Fill Rate", "game.combo.fillPerMatch", 0.0f, 1.0f, false, false);
    FloatKey(parent, "Empty Time", "game.combo.emptyDuration", 0.0f, 15.0f, false, false);
    IntKey(parent, "Maximum", "game.combo.maximumMultiplier", 2, 15, 1, false, true);

    Group(parent, "Boosters");
    IntOverFloatKey(parent, "Fan Force", "game.boosters.fan.force", 0, 40, 1, true, false);
    BoolKey(parent, "Auto Trigger", "game.boosters.autoTrigger", false, false);
    IntKey(parent, "Item Charge", "game.boosters.chargePerItem", 0, 10, 1, false, false);
    IntKey(parent, "Bonus Charge", "game.boosters.chargePerBonus", 0, 10, 1, false, true);

    Group(parent, "Lightning Storm");
    IntKey(parent, "Charge Req.", "game.boosters.lightningStorm.chargesRequired", 1, 30, 1, true, false);
    // Steps of 3 starting at 3 keep the count a multiple of three, up to 60.
    IntKey(parent, "Destroys", "game.boosters.lightningStorm.itemsToDestroy", 3, 60, 3, false, true);

    Group(parent, "Magic Wand");
    IntKey(parent, "Charge Req.", "game.boosters.magicWand.chargesRequired", 1, 30, 1, true, false);
    IntKey(parent, "Converts", "game.boosters.magicWand.itemsToConvert", 3, 60, 3, false, false);
    BoolKey(parent, "Restore Items", "game.boosters.magicWand.restoreItems", false, true);

    Group(parent, "AI");
    // Decided once, while the rows are built. Refresh only makes existing rows read again, so a
    // change between match and no match shows up here after the page is built anew.
    if (AIPlayer* ai = opponent()) {
        // Read now and used as the upper end of both difficulty sliders, which keep it for as long
        // as they exist.
        const int maxDifficulty = ai->maxDifficulty();
        DebugIntSliderControl::Create(
            parent, "Difficulty",
            [opponent] {
                // Looked up again on each read and write, as the match may end while the page is
                // open. The row then reads 0 and drops what is written.
                AIPlayer* current = opponent();
                return current ? current->difficulty() : 0;
            },
            [opponent](int value) {
                if (AIPlayer* current = opponent()) current->SetDifficulty(value);
            },
            0, maxDifficulty, 1, true, false);
        // Edits the difficulty in the player's profile, whereas the row above sets it on the
        // current opponent. The change stays in memory until the page hides and saves.
        DebugIntSliderControl::Create(
            parent, "Base Difficulty", [] { return Profile::instance().player().difficulty(); },
            [](int value) { Profile::instance().player().SetDifficulty(value); }, 0, maxDifficulty, 1, false, false);
    } else {
        // Without a running match there is no opponent to tune: one line says so in place of its two rows.
        DebugLabelControl::Create(parent, NO_MATCH_TEXT, DebugLabelControl::Style::CAPTION, true, false);
    }
    // Never the top row: either branch above has already opened the group, with the Difficulty
    // slider or with the label.
    FloatKey(parent, "Speed", "game.ai.speedFactor", 0.25f, 2.0f, false, false);
    BoolKey(parent, "Dynamic Level Difficulty", "game.ai.dynamicLevelDifficulty", false, false);
    BoolKey(parent, "Dynamic Turn Difficulty", "game.ai.dynamicTurnDifficulty", false, false);
    BoolKey(parent, "Discrete Selection Time", "game.ai.discreteSelectionTime", false, false);
    BoolKey(parent, "Thinking Indicator", "game.ai.showThinkingIndicator", false, false);
    BoolKey(parent, "Show Pointer", "game.ai.showPointer", false, true);

    Group(parent, nullptr);
    // Reads and writes a static setting of the match screen, so it needs neither a Config key nor
    // a running match.
    DebugToggleSwitchControl::Create(
        parent, "Show Debug Info", [] { return MatchScreen::showDebug(); },
        [](bool show) { MatchScreen::SetShowDebug(show); }, true, true);
    Group(parent, nullptr);
    DebugButtonControl::Create(
        parent, "Reset Configuration", [this] { ResetConfiguration(); }, true, true);
    Group(parent, nullptr);
    // The same reset as on the Profile page. It acts on the profile, while the button above
    // reloads the configuration.
    DebugButtonControl::Create(
        parent, "Reset Profile", [this] { DebugProfileReset::Run([this](const std::string& m) { ShowToast(m); }); },
        nullptr, DebugButtonControl::Style::CRITICAL, true, true);
}

void DebugPrototypePopup::ResetConfiguration() {
    // Load drops every override and reads both resources again over the raw entries; the remote values
    // follow its success. Only a load that read both resources is reported as a reset.
    const bool loaded = config().Load(true);
    // Runs after a failed load as well, since the overrides are dropped either way and the sliders
    // would go on showing the old values.
    Refresh();
    ShowToast(loaded ? CONFIG_RESET_MESSAGE : CONFIG_RESET_FAILED_MESSAGE);
}

}  // namespace Corvane
