/*
 * Shows how a match ended and leads on to the next screen. OnShow copies the level's statistics
 * into the view and leaves the state at INITIAL; from there Update moves one state per call,
 * waiting for the fader and the result clip, while SetState runs each state's entry action. Clip
 * events come in through OnAnimationEvent between those polls and can open the buttons before the
 * clip is over. A button press names the next screen at once, but the change itself waits for the
 * DONE entry, after the fade out.
 */
#include "screens/PostMatchScreen.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "match/Player.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/PlayerAvatar.h"
#include "ui/navigation/Fader.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/presentation/AnimatorEventDispatcher.h"

namespace Corvane {

namespace {

constexpr const char* ELEMENT_NAMES[2] = {"PlayerElement", "OpponentElement"};

template <class T>
Engine::Node* NodeOf(const Engine::Ref<T>& ref) {
    return ref ? &ref->node() : nullptr;
}

}  // namespace

// ---- screen callbacks ----------------------------------------------------------------------------------------

void PostMatchScreen::OnInit() {
    // The level may be missing. Each later use checks for null and falls back to result NONE, zero
    // stars and a streak of 0.
    m_level = Engine::SceneManager::FindComponentOfType<Level>(true);
    Engine::Node* root = &node();
    Utils::BindObject(m_animationContainer, "AnimationContainer", root);
    // The result animator sits on the container itself, so without the container there is none,
    // and ANIMATING then passes straight on to IDLE.
    if (m_animationContainer) m_animator = m_animationContainer->GetComponent<Engine::Animator>();
    Utils::BindComponent(m_starsAnimator, "StarsContainer", root);
    Utils::BindObject(m_winBackground, "WinBackground", root);
    Utils::BindObject(m_loseBackground, "LoseBackground", root);
    Utils::BindObject(m_resultSpectacularWin, "ResultSpectacularWin", root);
    Utils::BindObject(m_resultYouWin, "ResultYouWin", root);
    Utils::BindObject(m_resultTechnicalWin, "ResultTechnicalWin", root);
    Utils::BindObject(m_resultYouLose, "ResultYouLose", root);
    Utils::BindObject(m_resultYouGaveUp, "ResultYouGaveUp", root);
    for (int i = 0; i < 2; ++i) {
        Utils::BindObject(m_playerElements[i], ELEMENT_NAMES[i], root);
        Engine::Node* element = m_playerElements[i].get();
        // A missing element skips this player only; the other index is still bound.
        if (!element) continue;
        Utils::BindComponent(m_playerAvatars[i], "Avatar", element);
        Utils::BindComponent(m_playerBoosters[i], "Booster", element);
        // The card is set up once here, ahead of the Show or Hide that ShowPlayers calls on it at
        // each showing.
        if (m_playerBoosters[i]) m_playerBoosters[i]->Init();
        Utils::BindObject(m_playerRisingStars[i], "RisingStar", element);
        if (m_playerRisingStars[i])
            m_playerRisingStarAnimators[i] = m_playerRisingStars[i]->GetComponentInChildren<Engine::Animator>(true);
    }
    Utils::BindObject(m_winScoresContainer, "WinScoresContainer", root);
    Utils::BindObject(m_loseScoresContainer, "LoseScoresContainer", root);
    Utils::BindObject(m_trophyContainer, "TrophyContainer", root);
    Utils::BindComponent(m_trophyCount, "TrophyCount", root);
    Utils::BindObject(m_lostBoosterContainer, "LostBoosterContainer", root);
    Utils::BindObject(m_lostBoosterCount, "LostBoosterCount", root);
    Utils::BindComponent(m_lostBooster, "LostBooster", root);
    if (m_lostBooster) m_lostBooster->Init();
    Utils::BindObject(m_backButton, "BackButton", root);
    // The label is looked up under the button because "Text" is too general a name to search for
    // from the root.
    if (Engine::Node* continueButton = Utils::FindObject(root, "ContinueButton"))
        Utils::BindComponent(m_continueButtonText, "Text", continueButton);
}

void PostMatchScreen::OnShow(const Params& param) {
    (void)param;
    // Without a level the result is NONE, which ShowResult handles in its default branch.
    const LevelStats* stats = m_level ? &m_level->stats() : nullptr;
    const LevelResult result = stats ? stats->result : LevelResult::NONE;
    // This must run before the scores and the name are filled in below: it points those three
    // references at the container that fits the result.
    ShowResult(result, stats ? stats->starsAwarded : 0);

    // OnButtonClicked asks the same question again, so the label and the action follow one rule.
    // With a rematch on offer the continue button starts it and the back button becomes the way
    // out; otherwise continue is the only way on and the back button is hidden.
    const bool rematch = CanRematch();
    Hud::SetActive(m_backButton.get(), rematch);
    if (m_continueButtonText)
        m_continueButtonText->SetText(Hud::Text(rematch ? "postMatchRematch" : "postMatchContinue"));

    ShowPlayers();

    // Index 0 is the local player and index 1 the opponent, here and in the arrays of this class.
    if (m_playerScore && stats) m_playerScore->SetText(Hud::N0(stats->players[0].score));
    if (m_opponentScore && stats) m_opponentScore->SetText(Hud::N0(stats->players[1].score));
    const Player* opponent = m_level ? m_level->player(1) : nullptr;
    Hud::SetPlainText(m_opponentName.get(), opponent ? opponent->nickname() : std::string());

    if (m_trophyCount) {
        // The counter runs from 0 to the trophies of this match; without statistics both ends are
        // 0.
        m_trophyCount->minValue = 0;
        m_trophyCount->maxValue = stats ? stats->trophiesDelta : 0;
    }

    // The spent booster: its card and its count show together, or neither does.
    const Player* local = m_level ? m_level->player(0) : nullptr;
    const BoosterType spent = local ? local->boosterType() : BoosterType::NONE;
    const bool showLost = spent != BoosterType::NONE && ProgressGateManager::IsOpen(ProgressGate::BOOSTERS);
    if (m_lostBooster) {
        if (showLost)
            m_lostBooster->Show(spent);
        else
            m_lostBooster->Hide();
    }
    // The card's own active flag is read after Show, so the count and the row follow what the card
    // really did, not what was asked of it.
    const bool cardShown = showLost && m_lostBooster && m_lostBooster->node().activeSelf();
    Hud::SetActive(m_lostBoosterCount.get(), cardShown);
    // Without a spent booster its caption would stand alone: the whole row goes.
    Hud::SetActive(m_lostBoosterContainer.get(), cardShown);

    // The dispatcher is shared by all animators, so OnAnimationEvent has to filter by sender. The
    // subscription lasts until OnHide resets it.
    m_animationEvents = AnimatorEventDispatcher::OnEventString.Subscribe(
        this, [this](Engine::Animator* animator, const std::string& value) { OnAnimationEvent(animator, value); });
    // The next Update leaves INITIAL and starts the fade in. The container stays off until the
    // ANIMATING entry, so nothing of the result clip is seen during the fade.
    m_state = State::INITIAL;
    Hud::SetActive(m_animationContainer.get(), false);
}

// Turns every banner off before turning one on, since an earlier showing may have left a different
// one active. The background, the score block and the clip are chosen separately, from the victory
// flag.
void PostMatchScreen::ShowResult(LevelResult result, int stars) {
    for (Engine::Node* banner : {m_resultSpectacularWin.get(), m_resultYouWin.get(), m_resultTechnicalWin.get(),
                                 m_resultYouLose.get(), m_resultYouGaveUp.get()})
        Hud::SetActive(banner, false);
    Engine::Node* banner = nullptr;
    switch (result) {
        // A tie shares the banners of a win: 3 stars give the spectacular one, 2 or fewer the
        // ordinary one. The star count plays no part in the other cases.
        case LevelResult::PLAYER_WON:
        case LevelResult::TIE:
            banner = stars == 3 ? m_resultSpectacularWin.get() : m_resultYouWin.get();
            break;
        case LevelResult::OPPONENT_QUIT:
        case LevelResult::OPPONENT_DISCONNECTED:
            banner = m_resultTechnicalWin.get();
            break;
        case LevelResult::PLAYER_QUIT:
        case LevelResult::PLAYER_DISCONNECTED:
            banner = m_resultYouGaveUp.get();
            break;
        default:
            // A lost match, and anything the table does not know, shows as a loss.
            banner = m_resultYouLose.get();
            break;
    }
    Hud::SetActive(banner, true);
    // This flag comes from Level::IsVictory and not from the switch above. A new result value has
    // to be handled in both places, or a winning banner could stand on the losing background.
    const bool victory = Level::IsVictory(result);
    Hud::SetActive(m_winBackground.get(), victory);
    Hud::SetActive(m_loseBackground.get(), !victory);
    Hud::SetActive(m_winScoresContainer.get(), victory);
    Hud::SetActive(m_loseScoresContainer.get(), !victory);
    Engine::Node* scores = victory ? m_winScoresContainer.get() : m_loseScoresContainer.get();
    // The references are cleared first, so that a missing container leaves them empty instead of
    // pointing at the texts of an earlier showing. Both containers use the same child names, which
    // is why the search starts at the chosen one.
    m_playerScore = nullptr;
    m_opponentScore = nullptr;
    m_opponentName = nullptr;
    if (scores) {
        Utils::BindComponent(m_playerScore, "PlayerScore", scores);
        Utils::BindComponent(m_opponentScore, "OpponentScore", scores);
        Utils::BindComponent(m_opponentName, "OpponentName", scores);
    }
    // Only the name is stored here; the clip is played by the ANIMATING entry.
    m_resultAnimation = victory ? WIN_ANIMATION : LOSE_ANIMATION;
}

// Fills both sides of the screen with the state at the start of the match. What the match changed
// about the badges is played later by ShowRisingStarChange.
void PostMatchScreen::ShowPlayers() {
    const int winsRequired = PlayerAvatar::WinsRequired();
    for (int i = 0; i < 2; ++i) {
        const Player* player = m_level ? m_level->player(i) : nullptr;
        Hud::SetTexture(m_playerAvatars[i].get(), player ? Hud::AvatarImage(player->avatar()) : std::string());
        if (BoosterCard* card = m_playerBoosters[i].get()) {
            const BoosterType type = player ? player->boosterType() : BoosterType::NONE;
            if (type != BoosterType::NONE)
                card->Show(type);
            else
                card->Hide();
        }
        // The starting streak is used on purpose: with 3 wins required, a player going from 2 to 3
        // has no badge here and gains it on the clip event. With the setting unset the requirement
        // is 0, so a streak of 0 already wears the badge.
        const int streakStart = m_level ? m_level->stats().players[i].winStreakStart : 0;
        const bool wearing = streakStart >= winsRequired;
        Hud::SetActive(m_playerRisingStars[i].get(), wearing);
        if (wearing && m_playerRisingStarAnimators[i]) m_playerRisingStarAnimators[i]->Play("Idle");
    }
}

void PostMatchScreen::OnHide() {
    // The callback holds a plain pointer to this screen, so it must not stay subscribed once the
    // screen is hidden.
    m_animationEvents.Reset();
}

bool PostMatchScreen::CanRematch() const {
    const LevelResult result = m_level ? m_level->stats().result : LevelResult::NONE;
    if (result != LevelResult::OPPONENT_WON && result != LevelResult::PLAYER_QUIT &&
        result != LevelResult::PLAYER_DISCONNECTED)
        return false;
    // Before boosters are open the stock is not looked at, and a lost or abandoned match can
    // always be replayed.
    if (!ProgressGateManager::IsOpen(ProgressGate::BOOSTERS)) return true;
    const ProfileBoosters& boosters = Profile::instance().boosters();
    const ProfileBoosters::Entry* entry = boosters.Find(boosters.selected());
    // Only an entry with a count of exactly 0 refuses the rematch: having used up the last of the
    // selected booster turns the button into a plain continue.
    return !entry || entry->count != 0;
}

void PostMatchScreen::OnButtonClicked(const std::string& name) {
    // The IDLE check also stops double presses: the first accepted one moves to FADING_OUT, so a
    // second cannot push another screen.
    if (m_state != State::IDLE || !IsInputEnabled() || !TutorialButtonFilter::IsButtonAllowed(name)) return;
    if (name == "ContinueButton") {
        if (CanRematch()) {
            // One physical button is reported under two names, so that statistics can tell a
            // rematch from moving on.
            ReportClick("RematchButton");
            if (ScreenManager::instance) ScreenManager::instance->PushNextScreen("match", true, false);
        } else {
            ReportClick("ContinueButton");
            NextClicked();
        }
        // Comes after CanRematch and the push. From here Update only waits for the fader and then
        // enters DONE, which calls Next.
        SetState(State::FADING_OUT);
    } else if (name == "BackButton") {
        ReportClick("BackButton");
        NextClicked();
        SetState(State::FADING_OUT);
    }
}

void PostMatchScreen::NextClicked() {
    // Without a screen manager nothing is queued, though the caller still starts the fade out.
    if (!ScreenManager::instance) return;
    ScreenManager::instance->PushNextScreen(ProgressGateManager::IsOpen(ProgressGate::MAIN_SCREEN) ? "main" : "match",
                                            true, false);
}

void PostMatchScreen::ReportClick(const char* name) {
    if (!AnalyticsManager::instance) return;
    AnalyticsManager::instance->ReportEvent("uiInteraction", "UIType", std::string("button"), "UIName",
                                            std::string(name), "UILocation", std::string("postMatch"));
}

// ---- clip events -----------------------------------------------------------------------------------------------

void PostMatchScreen::OnAnimationEvent(Engine::Animator* animator, const std::string& value) {
    // Another view's clip (the HUD under the match, an overlay) says nothing about this screen.
    if (!animator || !animator->transform().IsChildOf(transform())) return;
    if (value == "stars") {
        // With 0 stars, or a count outside 1 to 3, no clip matches and the stars animator is left
        // as it was.
        const int stars = m_level ? m_level->stats().starsAwarded : 0;
        if (!m_starsAnimator) return;
        if (stars == 3)
            m_starsAnimator->Play("PostMatchStarsAppearing3");
        else if (stars == 2)
            m_starsAnimator->Play("PostMatchStarsAppearing2");
        else if (stars == 1)
            m_starsAnimator->Play("PostMatchStarsAppearing1");
    } else if (value == "playerRisingStar") {
        ShowRisingStarChange(0);
    } else if (value == "opponentRisingStar") {
        ShowRisingStarChange(1);
    } else if (value == "buttonAppear") {
        m_state = State::IDLE;  // directly: the buttons work before the animation has ended
    }
}

// Compares the streak before and after the match with the threshold and acts only when it was
// crossed. With 3 required, 2 to 3 is a gain and 5 to 0 a loss, while 3 to 4 and 1 to 0 change
// nothing.
void PostMatchScreen::ShowRisingStarChange(int index) {
    if (!m_level) return;
    const int required = PlayerAvatar::WinsRequired();
    const PlayerStats& stats = m_level->stats().players[index];
    const bool gained = stats.winStreakEnd >= required && stats.winStreakStart < required;
    const bool lost = stats.winStreakEnd < required && stats.winStreakStart >= required;
    if (!gained && !lost) return;
    // A gained badge was hidden by ShowPlayers, so it is turned on before its clip is started.
    Hud::SetActive(m_playerRisingStars[index].get(), true);
    if (m_playerRisingStarAnimators[index]) m_playerRisingStarAnimators[index]->Play(gained ? "Gained" : "Lost");
    if (gained) Hud::PlaySound(RISING_STAR_SOUND_ID);
}

// ---- per frame -----------------------------------------------------------------------------------------------

void PostMatchScreen::Update() {
    // Each call makes at most one step, so a fade started in one frame is first polled in the
    // next.
    switch (m_state) {
        case State::INITIAL:
            SetState(State::FADING_IN);
            break;
        case State::FADING_IN:
            // A missing fader counts as a finished fade; otherwise the screen would wait here for
            // good.
            if (!Fader::instance || !Fader::instance->animating()) SetState(State::ANIMATING);
            break;
        case State::ANIMATING:
            // This is the fallback for a clip that sends no "buttonAppear": the buttons open when
            // it ends, or at once without an animator.
            if (!m_animator || Hud::Ended(m_animator.get())) m_state = State::IDLE;
            break;
        case State::IDLE:
            break;
        case State::FADING_OUT:
            if (!Fader::instance || !Fader::instance->animating()) SetState(State::DONE);
            break;
        case State::DONE:
            break;
    }
}

void PostMatchScreen::SetState(State state) {
    // The state is stored before the entry action, so code called from that action already sees
    // the new state.
    m_state = state;
    switch (state) {
        case State::INITIAL:
            Hud::SetActive(m_animationContainer.get(), false);
            break;
        case State::FADING_IN:
            if (Fader::instance) Fader::instance->FadeIn(0.0f);
            break;
        case State::ANIMATING:
            // The container holds the animator, so it is switched on before the clip is played.
            Hud::SetActive(m_animationContainer.get(), true);
            if (m_animator) m_animator->Play(m_resultAnimation, 0, 0.0f);
            break;
        case State::IDLE:
            break;
        case State::FADING_OUT:
            if (Fader::instance) Fader::instance->FadeOut(0.0f);
            break;
        case State::DONE:
            // Update does nothing in DONE, so Next runs once for each time the screen is left.
            if (ScreenManager::instance) ScreenManager::instance->Next();
            break;
    }
}

}  // namespace Corvane
