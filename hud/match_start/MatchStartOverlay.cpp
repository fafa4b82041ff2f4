/*
 * Stages the opponent search as a small state machine. Init binds the widgets and must come before
 * Show, which fills both cards, draws the kind of search and enters SEARCHING or, for a scripted
 * opponent, OPPONENT_FOUND. SetState applies what a state looks and sounds like and restarts
 * m_timer; Update decides when to leave it. A found opponent and a cancel by the player both lead
 * to DONE, while a cancel by the opponent leads to a fresh search. DONE hands m_canceled to the
 * callback given to Show.
 */
#include "hud/match_start/MatchStartOverlay.h"

// Sections: the draw · setup · showing · states · frame · buttons

#include "engine/core/Node.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "foundation/AvatarCatalogueProvider.h"
#include "foundation/Config.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "ui/presentation/MusicManager.h"

namespace Corvane {
namespace {

void CrossFadeMusic(std::string_view track, float duration) {
    if (MusicManager* music = MusicManager::instance.get()) music->CrossFade(track, duration);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// the draw

MatchStartOverlay::Search MatchStartOverlay::ChooseSearch(float v) {
    // v falls into one of three bands: below the first chance a normal search, in the next band a
    // slow one, and in whatever remains a search of normal length that ends with the opponent
    // canceling. Raising either chance therefore shrinks the share of canceled searches.
    if (v < SEARCHING_DURATION_NORMAL_CHANCE)
        return {SEARCHING_DURATION_NORMAL_MIN, SEARCHING_DURATION_NORMAL_MAX, CANCEL_WINDOW_NORMAL, false};
    if (v < SEARCHING_DURATION_NORMAL_CHANCE + SEARCHING_DURATION_SLOW_CHANCE)
        return {SEARCHING_DURATION_SLOW_MIN, SEARCHING_DURATION_SLOW_MAX, CANCEL_WINDOW_SLOW, false};
    return {SEARCHING_DURATION_NORMAL_MIN, SEARCHING_DURATION_NORMAL_MAX, CANCEL_WINDOW_NORMAL, true};
}

// ---------------------------------------------------------------------------------------------------------
// setup

void MatchStartOverlay::Init(Level& level) {
    m_level = &level;
    Engine::Node* root = &node();
    if (Engine::Node* container = Utils::FindObject(root, "AnimationContainer"))
        m_animator = container->GetComponent<Engine::Animator>();
    Utils::BindObject(m_captionLooking, "CaptionLooking", root);
    Utils::BindObject(m_captionFound, "CaptionFound", root);
    Utils::BindObject(m_captionCanceled, "CaptionCanceled", root);
    Utils::BindComponent(m_cancelButton, "CancelButton", root);
    Utils::BindComponent(m_debugSkipButton, "DebugSkipButton", root);
    Utils::BindComponent(m_debugOpponentCancelButton, "DebugOpponentCancelButton", root);
    auto listen = [this](Engine::Button* button, void (MatchStartOverlay::*handler)()) {
        if (!button) return;
        // Clearing first keeps a second Init from stacking handlers, which would run one click
        // twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    listen(m_cancelButton.get(), &MatchStartOverlay::OnCancelClicked);
    listen(m_debugSkipButton.get(), &MatchStartOverlay::OnDebugSkip);
    listen(m_debugOpponentCancelButton.get(), &MatchStartOverlay::OnDebugOpponentCancel);
    // The order matters: index 0 is the local player and 1 the opponent, as in level->player(i).
    const char* elements[] = {"PlayerElement", "OpponentElement"};
    for (std::size_t i = 0; i < 2; ++i) {
        Utils::BindObject(m_playerElements[i], elements[i], root);
        Engine::Node* element = m_playerElements[i].get();
        if (!element) continue;
        Utils::BindComponent(m_playerNames[i], "Name", element);
        Utils::BindComponent(m_playerAvatars[i], "Avatar", element);
        Utils::BindObject(m_playerRisingStars[i], "RisingStar", element);
        Utils::BindComponent(m_playerTrophyCounts[i], "TrophyCount", element);
    }
    Utils::BindComponent(m_opponentSpinner, "OpponentSpinner", root);
    if (MatchStartOpponentSpinner* spinner = m_opponentSpinner.get()) spinner->Init();
    m_state = State::INITIAL;
    m_timer = 0.0f;
    node().SetActive(false);
}

// ---------------------------------------------------------------------------------------------------------
// showing

bool MatchStartOverlay::OpponentIsFtue() const {
    // A missing level, player or avatar record counts as an ordinary opponent.
    const Level* level = m_level.get();
    const Player* opponent = level ? level->player(1) : nullptr;
    const AvatarRecord* record = opponent ? AvatarCatalogueProvider::Find(opponent->avatar()) : nullptr;
    return record && record->type == AvatarKind::FTUE;
}

void MatchStartOverlay::Show(ClosedCallback closedCallback) {
    m_closedCallback = std::move(closedCallback);
    m_canceled = false;
    Level* level = m_level.get();
    const int winsRequired = Config::instance().GetValue<int>("risingStar.winsRequired", 0);
    for (int i = 0; i < 2; ++i) {
        const Player* player = level ? level->player(i) : nullptr;
        if (!player) continue;
        const auto k = static_cast<std::size_t>(i);
        if (i == 0) {
            if (Engine::Text* name = m_playerNames[k].get()) name->SetText(Hud::Text("nicknameYou"));
        } else {
            Hud::SetPlainText(m_playerNames[k].get(), player->nickname());
        }
        Hud::SetTexture(m_playerAvatars[k].get(), Hud::AvatarImage(player->avatar()));
        if (Engine::Text* trophies = m_playerTrophyCounts[k].get()) trophies->SetText(Hud::N0(player->trophies()));
        Hud::SetActive(m_playerRisingStars[k].get(), player->winStreak() >= winsRequired);
    }

    // One draw picks the kind of search, a second one its length within that kind's range.
    const Search search = ChooseSearch(Engine::Random::value());
    m_searchingDuration = Engine::Random::Range(search.minDuration, search.maxDuration);
    m_cancelButtonEnabledThreshold = search.cancelWindow;
    m_simulateOpponentCancel = search.opponentCancels;

    const Player* opponent = level ? level->player(1) : nullptr;
    MatchStartOpponentSpinner* spinner = m_opponentSpinner.get();
    // The spinner gets the overlay's own duration and both count unscaled time, so the column
    // comes to rest as the search ends.
    if (spinner && opponent) spinner->Show(*opponent, m_searchingDuration);

    const bool debug = DebugLockProvider::IsOpen();
    if (m_debugSkipButton) m_debugSkipButton->node().SetActive(debug);
    if (m_debugOpponentCancelButton) m_debugOpponentCancelButton->node().SetActive(debug);

    if (OpponentIsFtue()) {
        // Skip acts only on a running spinner, so the spinner's Show above has to come first; this
        // then puts the opponent's picture in place at once.
        if (spinner) spinner->Skip();
        m_simulateOpponentCancel = false;
        if (m_cancelButton) m_cancelButton->node().SetActive(false);
        SetState(State::OPPONENT_FOUND);
    } else {
        // Another opponent after a scripted one: the cancel button the scripted one hid is back.
        if (m_cancelButton) m_cancelButton->node().SetActive(true);
        SetState(State::SEARCHING);
    }
}

void MatchStartOverlay::Hide() {
    // DONE does not hide the overlay; it stays up until this is called or INITIAL is set.
    node().SetActive(false);
}

// ---------------------------------------------------------------------------------------------------------
// states

void MatchStartOverlay::SetCancelUsable(bool usable) {
    if (m_cancelButton) m_cancelButton->SetInteractable(usable);
}

void MatchStartOverlay::SetState(State state) {
    m_state = state;
    // Each wait in Update is measured from the entry into the state, so entering a state again
    // restarts its wait.
    m_timer = 0.0f;
    switch (state) {
        case State::INITIAL:
            node().SetActive(false);
            break;
        case State::SEARCHING:
            node().SetActive(true);
            Hud::SetActive(m_captionLooking.get(), true);
            Hud::SetActive(m_captionCanceled.get(), false);
            Hud::SetActive(m_captionFound.get(), false);
            SetCancelUsable(true);
            CrossFadeMusic("", 0.5f);
            break;
        // Both cancels look the same here and part ways in Update: one closes the overlay's run,
        // the other searches again.
        case State::PLAYER_CANCELED:
        case State::OPPONENT_CANCELED:
            Hud::SetActive(m_captionLooking.get(), false);
            Hud::SetActive(m_captionCanceled.get(), true);
            Hud::SetActive(m_captionFound.get(), false);
            SetCancelUsable(false);
            // Freezes the column and silences its loop; the spinner's Show lifts the pause on the
            // retry.
            if (MatchStartOpponentSpinner* spinner = m_opponentSpinner.get()) spinner->SetPaused(true);
            break;
        case State::OPPONENT_FOUND:
            node().SetActive(true);
            Hud::SetActive(m_captionLooking.get(), false);
            Hud::SetActive(m_captionCanceled.get(), false);
            // A scripted opponent was not searched for, so the found caption stays hidden.
            Hud::SetActive(m_captionFound.get(), !OpponentIsFtue());
            SetCancelUsable(false);
            if (Engine::Animator* animator = m_animator.get()) {
                Hud::PlayFromStart(animator, "OpponentFound");
            }
            Hud::PlaySound("opponentFound");
            CrossFadeMusic("gameplay", 1.5f);
            break;
        case State::DONE:
            if (m_closedCallback) {
                // The callback may call Show and so replace m_closedCallback; the local copy keeps
                // the running one alive. m_state was set before the switch, so a state entered
                // from inside the callback stands.
                ClosedCallback callback = m_closedCallback;
                callback(m_canceled);
            }
            break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// frame

void MatchStartOverlay::Update() {
    m_timer += Engine::Time::unscaledDeltaTime();
    switch (m_state) {
        case State::SEARCHING:
            // With a window of 2 s the button goes dead at 2 s while the search may run on. This
            // comes before the state change below, which then has the last word on the button.
            SetCancelUsable(m_timer < m_cancelButtonEnabledThreshold);
            if (m_timer >= m_searchingDuration)
                SetState(m_simulateOpponentCancel ? State::OPPONENT_CANCELED : State::OPPONENT_FOUND);
            break;
        case State::PLAYER_CANCELED:
            if (m_timer >= PLAYER_CANCELED_DURATION) {
                CrossFadeMusic("map", 1.5f);
                SetState(State::DONE);
            }
            break;
        case State::OPPONENT_CANCELED:
            if (m_timer >= OPPONENT_CANCELED_DURATION) {
                m_searchingDuration = Engine::Random::Range(SEARCHING_DURATION_RETRY_MIN, SEARCHING_DURATION_RETRY_MAX);
                // The retry ends with the opponent found unless someone presses a button, so one
                // Show simulates at most one cancel.
                m_simulateOpponentCancel = false;
                m_cancelButtonEnabledThreshold = CANCEL_WINDOW_RETRY;
                const Level* level = m_level.get();
                const Player* opponent = level ? level->player(1) : nullptr;
                // Rebuilds the column for the new length and restarts its timer; SetState restarts
                // the overlay's right after, so the two run together.
                if (MatchStartOpponentSpinner* spinner = m_opponentSpinner.get(); spinner && opponent)
                    spinner->Show(*opponent, m_searchingDuration);
                SetState(State::SEARCHING);
            }
            break;
        case State::OPPONENT_FOUND:
            // There is no fixed duration here: the end of the found animation closes the state.
            if (Hud::Ended(m_animator.get())) SetState(State::DONE);
            break;
        case State::INITIAL:
        case State::DONE:
            break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// buttons

void MatchStartOverlay::OnCancelClicked() {
    // A click that comes after the search is dropped, so m_canceled cannot turn true once an
    // opponent is found.
    if (m_state != State::SEARCHING) return;
    m_canceled = true;
    SetState(State::PLAYER_CANCELED);
}

void MatchStartOverlay::OnDebugSkip() {
    if (Level* level = m_level.get()) level->CheatSetLocalPlayerStart();
    if (MatchStartOpponentSpinner* spinner = m_opponentSpinner.get()) spinner->Skip();
    // Going straight to DONE bypasses OPPONENT_FOUND, which would have started this track, so it
    // is started here. During a search m_canceled is still false, so the callback is told of a
    // normal start.
    CrossFadeMusic("gameplay", 1.5f);
    SetState(State::DONE);
}

void MatchStartOverlay::OnDebugOpponentCancel() {
    // Takes the same path as a simulated cancel, retry included.
    if (m_state == State::SEARCHING) SetState(State::OPPONENT_CANCELED);
}

}  // namespace Corvane
