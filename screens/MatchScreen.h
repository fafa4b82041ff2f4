#pragma once
// The match on screen ("match"). It finds the scene's Level, initialises it once with the HUD views bound
// to it, loads a board for every showing between the two game-area locators, holds the match behind the
// opponent search (while the gate MATCH_START_UI is open), starts it, opens the quick settings and the
// quit confirmation (pausing only the local player's input), aborts on a confirmed quit and leaves for
// "postMatch" when the level ends. While the debug lock is open, six gestures on the HUD reach the
// level's cheats and the debug menu.
//
// A state machine polled every frame; entry actions run in SetState.
//
// Sections: types and constants · screen callbacks · popups and HUD callbacks · lookups · internals
#include <functional>
#include <string>
#include <vector>

#include "ai/SimulationMatchHost.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "foundation/Utils.h"
#include "hud/BoardClearedFeedback.h"
#include "hud/BoardOverlay.h"
#include "hud/BonusItemsVisual.h"
#include "hud/BoosterOverlay.h"
#include "hud/BoosterVisual.h"
#include "hud/ComboVisual.h"
#include "hud/EmotePanel.h"
#include "hud/EmoteVisual.h"
#include "hud/InputRestoredFeedback.h"
#include "hud/LevelEndedFeedback.h"
#include "hud/PlayerVisual.h"
#include "hud/PointerVisual.h"
#include "hud/RoundFeedback.h"
#include "hud/Scoreboard.h"
#include "hud/TurnFeedback.h"
#include "hud/TurnTimer.h"
#include "hud/match_start/MatchStartOverlay.h"
#include "match/Level.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

class MatchScreen final : public Screen, public SimulationMatchHost {
public:
    // ---- types and constants
    enum class State : int { INITIAL = 0, FADING_IN = 1, IDLE = 2, FADING_OUT = 3, DONE = 4 };

    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float MUSIC_CROSS_FADE = 1.5f;
    // A locator counts as moved past 0.1 units (compared squared).
    static constexpr float LOCATOR_MOVE_SQR = 0.01f;
    static constexpr const char* QUICK_SETTINGS_POPUP_ID = "quickSettings";
    static constexpr const char* QUIT_CONFIRMATION_POPUP_ID = "levelQuitConfirmation";
    static constexpr const char* DEBUG_POPUP_ID = "debug";
    static constexpr const char* DEBUG_ENTRY_POPUP_ID = "debugEntry";
    static constexpr const char* DEBUG_TEXT_FORMAT =
        "Level {0}\n{1} items\nAI difficulty {2} ({3})\n\nBoard\nBase difficulty {4:0.0}\nComplexity {5}";

    // Whether the debug information text shows (the debug pages read and write it); false at every start.
    static bool showDebug();
    static void SetShowDebug(bool show);

    // The rectangle between two points: the smaller corner and the absolute extents.
    static Engine::Rect GetGameAreaRect(const Engine::Vector3& topLeft, const Engine::Vector3& bottomRight);

    // ---- screen callbacks
    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override;
    void OnButtonClicked(const std::string& name) override;

    // ---- popups and HUD callbacks
    void OnQuickSettingsPopupClosed(bool canceled, const Params& param);
    void OnLevelQuitConfirmationPopupClosed(bool canceled, const Params& param);
    void OnBoosterClicked(int playerIndex);
    void OnEmoteClicked(int playerIndex, const std::string& emoteID);
    void OnMatchStartOverlayClosed(bool canceled);
    void OnDebugPopupClosed(bool canceled, const Params& param);
    void OnDebugPrototypePopupClosed(bool canceled, const Params& param);

    // ---- AI-against-AI batches: this screen shows them, one match after the other
    void BeginMatches(AISimulationManager& manager) override;
    // A frame after a simulated match ended: the next one on the same screen, or the batch's end.
    void OnMatchEnded(AISimulationManager& manager) override;

    // ---- lookups
    State state() const { return m_state; }
    // Every state entered since the last show, in order.
    const std::vector<State>& statesEntered() const { return m_statesEntered; }
    Level* level() const { return m_level.get(); }
    Engine::Rect GetGameAreaRect() const;
    bool applyEase() const { return m_applyEase; }
    // How many times the game area was handed to the level since the last show (the load included).
    int gameAreaFits() const { return m_gameAreaFits; }
    Engine::Node* debugTextContainer() const { return m_debugTextContainer.get(); }
    MatchStartOverlay* matchStartOverlay() const { return m_matchStartOverlay.get(); }
    PlayerVisual* playerCard(int index) const { return index == 0 || index == 1 ? m_players[index].get() : nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // ---- internals
    void SetState(State state);
    // Loads the batch's next board at its speed; false when there is none or it did not load.
    bool LoadSimulatedMatch(AISimulationManager& manager);
    void EnterInitialFrame();
    void CheckGameArea();
    void UpdateDebugText();
    // Shows a popup and pauses the local player only once it is really open.
    bool ShowPopupPausingPlayer(const std::string& id, std::function<void(bool, const Params&)> closed);
    void SetLocalPlayerPaused(bool paused);
    bool LevelActive() const;
    void LeaveFor(const std::string& screen);
    void OnLevelStarted(Level& level);
    void OnLevelEnded(Level& level);
    // ---- HUD
    void BindHud();
    void WireDebugGestures();
    // Every gesture acts only in IDLE with the debug lock open.
    bool DebugGesturesLive() const;
    void OpenDebugMenu();
    void OpenTuningPage();
    // Shows a debug popup and pauses the level only once it is really open.
    void ShowPopupPausingLevel(const std::string& id, const Params& param,
                               std::function<void(bool, const Params&)> closed);
    template <class T>
    T* BindView(const char* name) {
        Engine::Ref<T> view;
        Utils::BindComponent(view, name, &node());
        return view.get();
    }

    State m_state = State::INITIAL;
    bool m_initialFrameDone = false;
    std::vector<State> m_statesEntered;
    Engine::Ref<Level> m_level;
    Engine::Ref<Engine::Node> m_topBar;
    Engine::Ref<Engine::Node> m_bottomBar;
    Engine::Ref<Engine::Transform> m_locatorTopLeft;
    Engine::Ref<Engine::Transform> m_locatorBottomRight;
    Engine::Vector3 m_locatorTopLeftPos;
    Engine::Vector3 m_locatorBottomRightPos;
    bool m_applyEase = true;
    int m_gameAreaFits = 0;
    Engine::Ref<Engine::Node> m_debugTextContainer;
    Engine::Ref<Engine::Text> m_debugText;
    Engine::Ref<MatchStartOverlay> m_matchStartOverlay;
    Engine::Ref<BonusItemsVisual> m_bonus;
    Engine::Ref<ComboVisual> m_combo;
    Engine::Ref<BoardOverlay> m_boardOverlay;
    Engine::Ref<Scoreboard> m_scoreboard;
    Engine::Ref<TurnTimer> m_turnTimer;
    Engine::Ref<RoundFeedback> m_roundFeedback;
    Engine::Ref<TurnFeedback> m_turnFeedback;
    Engine::Ref<BoardClearedFeedback> m_boardClearedFeedback;
    Engine::Ref<LevelEndedFeedback> m_levelEndedFeedback;
    Engine::Ref<PointerVisual> m_pointerVisual;
    Engine::Ref<PlayerVisual> m_players[2];
    Engine::Ref<BoosterOverlay> m_boosterOverlays[2];
    Engine::Ref<InputRestoredFeedback> m_inputRestoredFeedback;
    Engine::Ref<EmotePanel> m_emotePanel;
    Engine::Subscription m_levelStarted;
    Engine::Subscription m_levelEnded;
};

}  // namespace Corvane
