/*
 * Takes a match from loading to leaving. OnInit initialises the scene's level and binds the HUD to
 * it; each showing restarts the states, and the first Update loads the level paused and starts
 * clearing the cover. The level is released when FADING_IN ends, and the way out runs through
 * LeaveFor, which queues the next screen and fades out to DONE, where the level is unloaded.
 * Popups pause either the local player or the whole level until their closing callback. Simulated
 * batches share the screen but reload the level in place between matches.
 */
#include "screens/MatchScreen.h"

#include "ai/AISimulationManager.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"
#include "foundation/ConnectivityManager.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/TextFormat.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/Utils.h"
#include "match/AIPlayer.h"
#include "match/Board.h"
#include "match/Level.h"
#include "match/Player.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/DebugTuningPageFactory.h"
#include "services/ads/AdvertisingManager.h"
#include "ui/navigation/Fader.h"
#include "ui/navigation/NavigationInput.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/navigation/ScreenTransition.h"
#include "ui/presentation/MusicManager.h"
#include "ui/widgets/LongPressDetector.h"
#include "ui/widgets/MultiTapDetector.h"

namespace Corvane {

namespace {

// The debug text switch lives as long as the runtime: every start begins with it off.
bool& ShowDebugFlag() {
    // Both statics are created on the first call, so the reset is registered once however often
    // the flag is read.
    static bool show = false;
    static const Engine::RuntimeScope::Token token =
        Engine::RuntimeScope::Register("MatchScreen showDebug", [] { show = false; });
    (void)token;
    return show;
}

bool TransitionOnScreen() {
    // While a transition is playing it is the cover, so SetState leaves the fader alone on
    // entering INITIAL and FADING_IN, and Update does not unpause the level.
    return ScreenTransition::instance && ScreenTransition::instance->animating();
}

bool FullScreenAdShowing() {
    return AdvertisingManager::instance && AdvertisingManager::instance->fullScreenAdShowing();
}

const char* ComplexityName(Board::Complexity complexity) {
    switch (complexity) {
        case Board::Complexity::EASY:
            return "easy";
        case Board::Complexity::NORMAL:
            return "normal";
        case Board::Complexity::HARD:
            return "hard";
    }
    // Reached just for a value outside the enumeration, so that the debug text still gets a valid
    // string.
    return "easy";
}

}  // namespace

// ---- types and constants -------------------------------------------------------------------------------------

bool MatchScreen::showDebug() {
    return ShowDebugFlag();
}

void MatchScreen::SetShowDebug(bool show) {
    ShowDebugFlag() = show;
}

Engine::Rect MatchScreen::GetGameAreaRect(const Engine::Vector3& topLeft, const Engine::Vector3& bottomRight) {
    // The corners may come in either order on both axes. (-3, 5) and (3, -4) give a rectangle at
    // (-3, -4) that is 6 wide and 9 high.
    return Engine::Rect(std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                        std::abs(topLeft.x - bottomRight.x), std::abs(topLeft.y - bottomRight.y));
}

Engine::Rect MatchScreen::GetGameAreaRect() const {
    // A missing locator counts as the origin; with both missing the rectangle is empty.
    const Engine::Vector3 topLeft = m_locatorTopLeft ? m_locatorTopLeft->position() : Engine::Vector3();
    const Engine::Vector3 bottomRight = m_locatorBottomRight ? m_locatorBottomRight->position() : Engine::Vector3();
    return GetGameAreaRect(topLeft, bottomRight);
}

// ---- screen callbacks ----------------------------------------------------------------------------------------

void MatchScreen::OnInit() {
    // Level.Init comes before any view is bound to the level.
    m_level = Engine::SceneManager::FindComponentOfType<Level>(true);
    if (m_level)
        m_level->Init();
    else
        Engine::Log::Warning("MatchScreen: the scene has no Level");
    BindHud();
    // Simulated batches play on this screen while it exists.
    SimulationMatchHost::SetCurrent(this, this);
}

void MatchScreen::BindHud() {
    // In the order the views expect: the level first (above), then each view with it.
    Level* level = m_level.get();
    m_matchStartOverlay = BindView<MatchStartOverlay>("MatchStartOverlay");
    if (m_matchStartOverlay && level) m_matchStartOverlay->Init(*level);
    m_bonus = Engine::SceneManager::FindComponentOfType<BonusItemsVisual>(true);
    if (m_bonus && level) m_bonus->Init(*level);
    m_combo = Engine::SceneManager::FindComponentOfType<ComboVisual>(true);
    if (m_combo && level) m_combo->Init(level->combo());
    Utils::BindObject(m_topBar, "TopBar", &node());
    Utils::BindObject(m_bottomBar, "BottomBar", &node());
    Utils::BindTransform(m_locatorTopLeft, "LocatorTopLeft", &transform());
    Utils::BindTransform(m_locatorBottomRight, "LocatorBottomRight", &transform());
    // Returns the view it was given, null included, so that binding, initialising and storing fit
    // in one expression.
    auto init = [level](auto* view) {
        if (view && level) view->Init(*level);
        return view;
    };
    m_boardOverlay = init(BindView<BoardOverlay>("BoardOverlay"));
    m_scoreboard = init(BindView<Scoreboard>("Scoreboard"));
    m_turnTimer = init(BindView<TurnTimer>("TurnTimer"));
    m_roundFeedback = init(BindView<RoundFeedback>("RoundFeedback"));
    m_turnFeedback = init(BindView<TurnFeedback>("TurnFeedback"));
    m_boardClearedFeedback = init(BindView<BoardClearedFeedback>("BoardClearedFeedback"));
    m_levelEndedFeedback = init(BindView<LevelEndedFeedback>("LevelEndedFeedback"));
    m_inputRestoredFeedback = init(BindView<InputRestoredFeedback>("InputRestoredFeedback"));
    m_emotePanel = BindView<EmotePanel>("EmotesSelectionContainer");
    for (int i = 0; i < 2; ++i) {
        // The cards are looked up inside the top bar, so without the bar there are none. Index 0
        // is the local player and 1 the opponent, the same indices the level uses.
        if (m_topBar) Utils::BindComponent(m_players[i], "Player" + std::to_string(i), m_topBar.get());
        if (!m_players[i]) continue;
        // Only the local player picks emotes.
        m_players[i]->Init(
            i, i == 0 ? m_emotePanel.get() : nullptr, [this](int index) { OnBoosterClicked(index); },
            [this](int index, const std::string& emoteID) { OnEmoteClicked(index, emoteID); });
    }
    for (int i = 0; i < 2; ++i) {
        Utils::BindComponent(m_boosterOverlays[i], "BoosterOverlays/Player" + std::to_string(i), &node());
        // Init gives the overlay no booster; that comes from OnLevelStarted, once the level has
        // its players.
        if (m_boosterOverlays[i]) m_boosterOverlays[i]->Init();
    }
    WireDebugGestures();
    m_pointerVisual = BindView<PointerVisual>("PointerVisual");
    if (m_pointerVisual && level) {
        // The pointer is set up for player 1 and gets the button on that player's card, or null
        // when there is no card or no button on it.
        Engine::Button* opponentButton =
            m_players[1] ? m_players[1]->GetComponentInChildren<Engine::Button>(false) : nullptr;
        m_pointerVisual->Init(*level, 1, opponentButton);
    }
    Utils::BindObject(m_debugTextContainer, "DebugTextContainer", &node());
    if (m_debugTextContainer) Utils::BindComponent(m_debugText, "DebugText", m_debugTextContainer.get());
}

// ---- debug gestures ------------------------------------------------------------------------------------------

namespace {

// The detector a template carries keeps its settings; one added here gets the defaults (a 1 s hold).
LongPressDetector* LongPressOn(Engine::Node& node) {
    if (auto* carried = node.GetComponentInChildren<LongPressDetector>(true)) return carried;
    return node.AddComponent<LongPressDetector>();
}

// A gesture needs something under the object that takes pointer hits: its first picture when nothing does.
void EnsureTouchTarget(Engine::Node& node) {
    std::vector<Engine::Image*> images;
    node.GetComponentsInChildren(images, true);
    // A picture that already takes hits is enough, and then nothing is changed. A node without
    // pictures is left as it is.
    for (Engine::Image* image : images)
        if (image->raycastTarget()) return;
    if (!images.empty()) images.front()->SetRaycastTarget(true);
}

MultiTapDetector* DoubleTapOn(Engine::Node& node) {
    // Adds a new detector at each call, so it is meant to be called once per node; a second would
    // make one double tap fire twice.
    auto* detector = node.AddComponent<MultiTapDetector>();
    detector->tapCount = 2;
    detector->maxInterval = 0.25f;
    return detector;
}

}  // namespace

void MatchScreen::WireDebugGestures() {
    Engine::Ref<MatchScreen> self = this;
    // The reference is tested before anything else, and DebugGesturesLive includes a check for the
    // level. The listeners below can therefore use m_level without testing it again.
    auto live = [self]() { return self && self->DebugGesturesLive(); };
    if (m_turnTimer) {
        EnsureTouchTarget(m_turnTimer->node());
        LongPressOn(m_turnTimer->node())->onLongPress.AddListener([this, live] {
            if (live()) m_level->CheatTimeUp();
        });
        DoubleTapOn(m_turnTimer->node())->onMultiTap.AddListener([this, live](int) {
            // A toggle: one double tap stops the turn clock and the next lets it run on.
            if (live()) m_level->timerTicking = !m_level->timerTicking;
        });
    }
    if (m_scoreboard) {
        // The scoreboard's background catches the taps for the scoreboard's detectors.
        Engine::Ref<Engine::Image> background;
        Utils::BindComponent(background, "Background", &m_scoreboard->node());
        if (background) background->SetRaycastTarget(true);
        DoubleTapOn(m_scoreboard->node())->onMultiTap.AddListener([this, live](int) {
            if (live()) OpenTuningPage();
        });
        // Added directly to the scoreboard without looking for one in its children, unlike the
        // LongPressOn gestures, since the hits of the background are meant for this node.
        m_scoreboard->node().AddComponent<LongPressDetector>()->onLongPress.AddListener([this, live] {
            if (live()) OpenDebugMenu();
        });
    }
    for (const auto& card : m_players)
        if (card) EnsureTouchTarget(card->node());
    if (m_players[0])
        LongPressOn(m_players[0]->node())->onLongPress.AddListener([this, live] {
            if (live()) m_level->CheatWin();
        });
    if (m_players[1])
        LongPressOn(m_players[1]->node())->onLongPress.AddListener([this, live] {
            if (live()) m_level->CheatLose();
        });
}

bool MatchScreen::DebugGesturesLive() const {
    // Outside IDLE the level may be unloaded or under the cover, so the cheats wait for that state
    // as well as for the debug lock.
    return m_state == State::IDLE && m_level && DebugLockProvider::IsOpen();
}

void MatchScreen::OpenDebugMenu() {
    ShowPopupPausingLevel(DEBUG_POPUP_ID, Params(),
                          [this](bool canceled, const Params& param) { OnDebugPopupClosed(canceled, param); });
}

void MatchScreen::OpenTuningPage() {
    DebugTuningPageFactory* factory = DebugTuningPageFactory::Current();
    if (!factory) return;  // no debug menu in this build
    ShowPopupPausingLevel(DEBUG_ENTRY_POPUP_ID, Params::Of("content", factory->CreateTuningPage()),
                          [this](bool canceled, const Params& param) { OnDebugPrototypePopupClosed(canceled, param); });
}

void MatchScreen::ShowPopupPausingLevel(const std::string& id, const Params& param,
                                        std::function<void(bool, const Params&)> closed) {
    if (!PopupManager::instance) return;
    // Show comes before the pause, because the manager's current popup name is what tells whether
    // the popup came up.
    PopupManager::instance->Show(id, std::move(closed), param, false);
    // An id that opened nothing (a build without the debug menu) pauses nothing.
    if (PopupManager::instance && PopupManager::instance->currentPopupName() == id && m_level) m_level->SetPaused(true);
}

void MatchScreen::OnDebugPopupClosed(bool canceled, const Params& param) {
    (void)canceled;
    (void)param;
    if (m_level) m_level->SetPaused(false);
}

void MatchScreen::OnDebugPrototypePopupClosed(bool canceled, const Params& param) {
    if (!m_level) return;
    // Unpaused before the answer is looked at, so closing the page without a restart also lets the
    // level run on.
    m_level->SetPaused(false);
    if (canceled || !GetParam(param, "restart", false)) return;
    // A restart reloads and plays at once: no fade, no opponent search, no change of music.
    const LevelProperties* properties = StageManager::instance ? StageManager::instance->GetLevelProperties() : nullptr;
    // Leaves the running match as it is: the unload comes after the properties are known to exist.
    if (!properties) return;
    m_level->Unload();
    // Counts how often the level was fitted to the game area since the last show. The first load
    // makes it 1, a moved locator 2 and a restart from the tuning page 3.
    ++m_gameAreaFits;
    m_level->Load(GetGameAreaRect(), properties, true);
    if (m_level->loaded()) m_level->Play();
}

void MatchScreen::OnShow(const Params& param) {
    // Nothing else keeps the display lit through a long turn; the hide clears it again.
    Engine::Application::SetKeepScreenAwake(true);
    // Kept for the first Update, where the level is loaded; a caller that passes nothing gets the
    // easing.
    m_applyEase = GetParam(param, "applyEase", true);
    if (m_debugTextContainer) m_debugTextContainer->SetActive(showDebug());
    if (ConnectivityManager::instance)
        ConnectivityManager::instance->SetConnectivityCheckInterval(
            ConnectivityManager::ConnectivityCheckInterval::HIGH_FREQUENCY);
    m_statesEntered.clear();
    m_gameAreaFits = 0;
    SetState(State::INITIAL);
}

void MatchScreen::OnHide() {
    if (ConnectivityManager::instance)
        ConnectivityManager::instance->SetConnectivityCheckInterval(
            ConnectivityManager::ConnectivityCheckInterval::LOW_FREQUENCY);
    Engine::Application::SetKeepScreenAwake(false);
}

void MatchScreen::OnEnable() {
    m_levelStarted = Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); });
    m_levelEnded = Level::OnEnded.Subscribe(this, [this](Level& level) { OnLevelEnded(level); });
}

void MatchScreen::OnDisable() {
    m_levelStarted.Reset();
    m_levelEnded.Reset();
}

void MatchScreen::OnButtonClicked(const std::string& name) {
    // The Escape route in Update also ends here, so both ways to the quit question meet the same
    // conditions, including the tutorial filter below.
    if (m_state != State::IDLE || !IsInputEnabled() || FullScreenAdShowing() || !LevelActive()) return;
    if (!TutorialButtonFilter::IsButtonAllowed(name)) return;
    if (name == "SettingsButton") {
        ShowPopupPausingPlayer(QUICK_SETTINGS_POPUP_ID, [this](bool canceled, const Params& param) {
            OnQuickSettingsPopupClosed(canceled, param);
        });
    } else if (name == "QuitButton") {
        ShowPopupPausingPlayer(QUIT_CONFIRMATION_POPUP_ID, [this](bool canceled, const Params& param) {
            OnLevelQuitConfirmationPopupClosed(canceled, param);
        });
    }
}

// ---- popups and HUD callbacks --------------------------------------------------------------------------------

void MatchScreen::OnQuickSettingsPopupClosed(bool canceled, const Params& param) {
    (void)param;
    // Cancelled means back to the match, while not cancelled means that quitting was chosen.
    if (canceled) {
        SetLocalPlayerPaused(false);
        return;
    }
    // The quick settings' quit button: the confirmation comes next, the player stays paused meanwhile.
    const bool opened =
        ShowPopupPausingPlayer(QUIT_CONFIRMATION_POPUP_ID, [this](bool confirmCanceled, const Params& confirmParam) {
            OnLevelQuitConfirmationPopupClosed(confirmCanceled, confirmParam);
        });
    // If the confirmation did not open, no closing callback will come to unpause the player, so it
    // is done here.
    if (!opened) SetLocalPlayerPaused(false);
}

void MatchScreen::OnLevelQuitConfirmationPopupClosed(bool canceled, const Params& param) {
    (void)param;
    // The pause is lifted for either answer and before the abort, so the player does not carry it
    // on.
    SetLocalPlayerPaused(false);
    if (!canceled && m_level) m_level->Abort();
}

void MatchScreen::OnBoosterClicked(int playerIndex) {
    (void)playerIndex;  // the level uses the current player's booster
    if (m_level) m_level->UseBooster();
}

void MatchScreen::OnEmoteClicked(int playerIndex, const std::string& emoteID) {
    if (m_level) m_level->SendEmote(playerIndex, emoteID);
}

void MatchScreen::OnMatchStartOverlayClosed(bool canceled) {
    if (canceled) {
        // The loaded level was never played, so no booster left the stock.
        LeaveFor("main");
        return;
    }
    if (m_matchStartOverlay) m_matchStartOverlay->Hide();
    if (m_level) m_level->Play();
    // A search that ends while the cover is still clearing leaves FADING_IN to unpause the level itself.
    if (m_state == State::FADING_IN) return;
    // When the search outlasts the cover, FADING_IN has already led to IDLE, so the history then
    // reads INITIAL, FADING_IN, IDLE, IDLE.
    m_state = State::IDLE;  // directly, without entry actions
    m_statesEntered.push_back(State::IDLE);
}

// ---- per frame -----------------------------------------------------------------------------------------------

void MatchScreen::Update() {
    switch (m_state) {
        case State::INITIAL:
            // SetState clears the flag on entering INITIAL, so the level is loaded once per
            // showing, in the first Update and not in OnShow itself.
            if (!m_initialFrameDone) {
                m_initialFrameDone = true;
                EnterInitialFrame();
            }
            break;
        case State::FADING_IN: {
            // The locators can still move while the cover clears, and the board has to follow them
            // then too.
            CheckGameArea();
            // The splash's transition frame covers the screen too: no turn may run under it.
            const bool fading = Fader::instance && Fader::instance->animating();
            if (!fading && !TransitionOnScreen()) {
                // Releases the pause set in EnterInitialFrame. With the opponent search still open
                // the level is unpaused but not yet played.
                if (m_level) m_level->SetPaused(false);
                SetState(State::IDLE);
            }
            break;
        }
        case State::IDLE:
            CheckGameArea();
            if (IsInputEnabled() && LevelActive() && !FullScreenAdShowing() &&
                NavigationInput::KeyDown(Engine::KeyCode::ESCAPE)) {
                // The back key is the quit button, without the screen-button event.
                OnButtonClicked("QuitButton");
            }
            break;
        case State::FADING_OUT:
            // Without a fader there is nothing to wait for, and the screen leaves on the next
            // Update.
            if (!Fader::instance || !Fader::instance->animating()) SetState(State::DONE);
            break;
        case State::DONE:
            break;
    }
    UpdateDebugText();
}

void MatchScreen::EnterInitialFrame() {
    // Recorded before the load, so that CheckGameArea later compares against the positions the
    // level was fitted to.
    if (m_locatorTopLeft) m_locatorTopLeftPos = m_locatorTopLeft->position();
    if (m_locatorBottomRight) m_locatorBottomRightPos = m_locatorBottomRight->position();
    if (!m_level) {
        LeaveFor("main");
        return;
    }
    // The level's node must be active for LevelActive, without which buttons and Escape are
    // refused.
    m_level->node().SetActive(true);
    AISimulationManager* simulation = AISimulationManager::instance.get();
    const bool simulating = simulation && simulation->active();
    const LevelProperties* properties = nullptr;
    bool loaded = false;
    if (simulating) {
        loaded = LoadSimulatedMatch(*simulation);
    } else {
        // Stays null for a simulated match, whose board comes from the batch manager; the warning
        // below tells the cases apart by this.
        properties = StageManager::instance ? StageManager::instance->GetLevelProperties() : nullptr;
        if (properties) {
            ++m_gameAreaFits;
            m_level->Load(GetGameAreaRect(), properties, m_applyEase);
            loaded = m_level->loaded();
        }
    }
    if (!loaded) {
        // Ends the batch, which would otherwise still count as active after the screen has left
        // for the main menu.
        if (simulating) simulation->EndSimulation();
        // Nothing to play on: back to the main screen, the level never played and the stock untouched.
        Engine::Log::Warning(properties || simulating
                                 ? "MatchScreen: the level did not load; leaving the match"
                                 : "MatchScreen: the stage has no board template; leaving the match");
        LeaveFor("main");
        return;
    }
    // Holds the game still under the cover until FADING_IN ends.
    m_level->SetPaused(true);
    // With the gate closed, or with no overlay in the template, the match starts without the
    // search.
    if (ProgressGateManager::IsOpen(ProgressGate::MATCH_START_UI) && m_matchStartOverlay) {
        // Loaded, not started: the match starts when the search has found the opponent.
        m_matchStartOverlay->Show([this](bool canceled) { OnMatchStartOverlayClosed(canceled); });
    } else {
        // Without the opponent search the match starts at once, still paused until the cover has cleared.
        if (MusicManager::instance) MusicManager::instance->CrossFade("gameplay", MUSIC_CROSS_FADE);
        m_level->Play();
        // Set again after Play, so that the pause holds whatever Play does to it.
        m_level->SetPaused(true);
    }
    SetState(State::FADING_IN);
}

void MatchScreen::CheckGameArea() {
    if (!m_locatorTopLeft || !m_locatorBottomRight || !m_level) return;
    const Engine::Vector3 topLeft = m_locatorTopLeft->position();
    const Engine::Vector3 bottomRight = m_locatorBottomRight->position();
    // Squared distances are compared with a squared limit, which saves the roots. The stored
    // positions change just when the level is refitted, so many small shifts add up until they
    // pass the limit and are not lost one by one.
    if ((topLeft - m_locatorTopLeftPos).sqrMagnitude() <= LOCATOR_MOVE_SQR &&
        (bottomRight - m_locatorBottomRightPos).sqrMagnitude() <= LOCATOR_MOVE_SQR)
        return;
    m_locatorTopLeftPos = topLeft;
    m_locatorBottomRightPos = bottomRight;
    ++m_gameAreaFits;
    m_level->SetGameArea(GetGameAreaRect());
}

void MatchScreen::UpdateDebugText() {
    const bool show = showDebug();
    // The flag can change at any moment, so the container is compared with it each frame and
    // switched just on a difference.
    if (m_debugTextContainer && m_debugTextContainer->activeSelf() != show) m_debugTextContainer->SetActive(show);
    if (!show || !m_debugText || !m_level || !m_level->board()) return;
    Profile& profile = Profile::instance();
    const Board& board = *m_level->board();
    // An opponent that is not an AIPlayer, or none at all, is shown with difficulty 0.
    const auto* opponent = dynamic_cast<const AIPlayer*>(m_level->player(1));
    m_debugText->SetText(TextFormat::Format(
        DEBUG_TEXT_FORMAT,
        {profile.player().level(), board.count(), opponent ? opponent->difficulty() : 0, profile.player().difficulty(),
         board.baseDifficulty(), ComplexityName(board.currentComplexity())}));
}

// ---- AI-against-AI batches ---------------------------------------------------------------------------------

void MatchScreen::BeginMatches(AISimulationManager& manager) {
    (void)manager;
    // The first match loads in this screen's first frame, as any match does.
    if (ScreenManager::instance) ScreenManager::instance->SetScreen("match", true);
}

void MatchScreen::OnMatchEnded(AISimulationManager& manager) {
    // Once the screen is leaving, a late callback must not load another match or queue a second
    // screen.
    if (m_state == State::FADING_OUT || m_state == State::DONE) return;
    if (manager.matchesLeft() > 0 && m_level) {
        // The finished match's end message is hidden before the board goes. The state does not
        // change here, so the next match begins without a fade.
        if (m_levelEndedFeedback) m_levelEndedFeedback->Hide();
        m_level->Unload();
        if (LoadSimulatedMatch(manager)) {
            m_level->Play();
            return;
        }
    }
    // Reached when no matches are left and also when the next one fails to load, so a batch cannot
    // stall on a bad board.
    manager.EndSimulation();
    LeaveFor("postMatch");
}

bool MatchScreen::LoadSimulatedMatch(AISimulationManager& manager) {
    if (!m_level) return false;
    const LevelProperties* board = manager.GenerateLevel();
    if (!board) return false;
    // Set after the board is known to exist, so a failed generation leaves the level's speed
    // alone.
    m_level->SetGameTimeScale(manager.data.speed);
    ++m_gameAreaFits;
    m_level->LoadSimualtion(GetGameAreaRect(), board, manager.setup());
    return m_level->loaded();
}

// ---- internals -----------------------------------------------------------------------------------------------

void MatchScreen::SetState(State state) {
    m_state = state;
    // Written before the entry action, so the order stays right whatever the action sets off.
    m_statesEntered.push_back(state);
    switch (state) {
        case State::INITIAL:
            m_initialFrameDone = false;
            if (!TransitionOnScreen() && Fader::instance) Fader::instance->Show();
            break;
        case State::FADING_IN:
            if (!TransitionOnScreen() && Fader::instance) Fader::instance->FadeIn(FADE_DURATION);
            break;
        case State::IDLE:
            break;
        case State::FADING_OUT:
            if (Fader::instance) Fader::instance->FadeOut(FADE_DURATION);
            if (MusicManager::instance) MusicManager::instance->CrossFade("map", MUSIC_CROSS_FADE);
            break;
        case State::DONE:
            // The unload waits for DONE, after the fade, so the board does not vanish while the
            // player can still see it.
            if (m_level) m_level->Unload();
            if (m_matchStartOverlay) m_matchStartOverlay->Hide();
            if (m_inputRestoredFeedback) m_inputRestoredFeedback->Reset();
            // Comes last, after the level and overlays are cleaned up, and moves on to the screen
            // that LeaveFor queued.
            if (ScreenManager::instance) ScreenManager::instance->Next();
            break;
    }
}

bool MatchScreen::ShowPopupPausingPlayer(const std::string& id, std::function<void(bool, const Params&)> closed) {
    if (!PopupManager::instance) return false;
    // The closing callback is handed over here and is what unpauses the player later. A true
    // result means the popup is up and the player paused; after false the caller must undo any
    // pause it took over.
    PopupManager::instance->Show(id, std::move(closed), Params(), false);
    // A popup that did not come up (an unregistered id) must not leave the player paused for good.
    if (!PopupManager::instance || PopupManager::instance->currentPopupName() != id) return false;
    SetLocalPlayerPaused(true);
    return true;
}

void MatchScreen::SetLocalPlayerPaused(bool paused) {
    if (!m_level) return;
    // Pauses player 0 alone; the opponent is not touched, unlike the debug popups, which pause the
    // whole level.
    if (Player* local = m_level->player(0)) local->SetPaused(paused);
}

bool MatchScreen::LevelActive() const {
    return m_level && m_level->node().activeInHierarchy();
}

void MatchScreen::LeaveFor(const std::string& screen) {
    // Queued before the fade begins, because DONE just asks for the next screen.
    if (ScreenManager::instance) ScreenManager::instance->PushNextScreen(screen, true, false);
    SetState(State::FADING_OUT);
}

void MatchScreen::OnLevelStarted(Level& level) {
    for (int i = 0; i < 2; ++i) {
        // A level may lack a player or the player a booster; the overlay then gets null.
        Player* player = level.player(i);
        if (m_boosterOverlays[i]) m_boosterOverlays[i]->Load(player ? player->booster.get() : nullptr);
    }
}

void MatchScreen::OnLevelEnded(Level& level) {
    // Events of another level are ignored, and so is an end that arrives while leaving, which
    // would otherwise queue a second screen and restart the fade.
    if (&level != m_level.get() || m_state == State::FADING_OUT || m_state == State::DONE) return;
    // A simulated match: the batch calls back a frame later, once every listener has read this one.
    if (AISimulationManager::instance && AISimulationManager::instance->active()) return;
    // The finished level keeps its statistics until the next load; the post-match screen reads them.
    LeaveFor("postMatch");
}

}  // namespace Corvane
