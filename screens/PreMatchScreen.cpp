/*
 * Lets the player pick a booster and start the match, buying the booster first when there is none
 * in stock. OnInit creates one tile per catalogue entry and gives each two callbacks into this
 * class; OnShow refreshes everything from the profile and sets INITIAL. Update then fades in,
 * waits in IDLE for input and fades out, with SetState running the entry actions. The profile is
 * the shared state: selection and purchase are written and saved there, and the views read from it
 * again.
 */
#include "screens/PreMatchScreen.h"

#include "foundation/AnalyticsManager.h"
#include "foundation/JSONUtils.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/boosters/Booster.h"
#include "match/content/BoosterManager.h"
#include "profile/Profile.h"
#include "screens/PlayerAvatar.h"
#include "ui/navigation/Fader.h"
#include "ui/navigation/NavigationInput.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"

namespace Corvane {

// ---- screen callbacks ----------------------------------------------------------------------------------------

void PreMatchScreen::OnInit() {
    Engine::Node* root = &node();
    Utils::BindComponent(m_coinCounter, "CoinCounter", root);
    Utils::BindComponent(m_trophyCounter, "TrophyCounter", root);
    Utils::BindTransform(m_boosterContainer, "BoosterContainer", &transform());
    Utils::BindComponent(m_avatar, "Avatar", root);
    Utils::BindObject(m_risingStar, "RisingStar", root);
    Utils::BindComponent(m_nickname, "Nickname", root);
    Utils::BindComponent(m_currentWinStreak, "CurrentWinStreak", root);
    Utils::BindComponent(m_longestWinStreak, "LongestWinStreak", root);
    if (m_coinCounter) m_coinCounter->Init();
    if (m_trophyCounter) m_trophyCounter->Init();
    const BoosterManager* catalogue = BoosterManager::instance.get();
    // The tiles are built last, so a missing catalogue or container costs only them; the rest of
    // the screen is already bound.
    if (!catalogue || !m_boosterContainer) return;
    int index = 0;
    for (const BoosterProperties& properties : catalogue->properties()) {
        PreMatchBoosterElement* tile = PreMatchBoosterElement::Create(
            m_boosterContainer->node(), properties, [this](PreMatchBoosterElement* t) { OnBoosterPlayClicked(t); },
            [this](PreMatchBoosterElement* t) { OnBoosterSelected(t); });
        // The index advances only for tiles that were really made, so a failed one leaves no gap
        // in the sibling order.
        if (!tile) continue;
        tile->transform().SetSiblingIndex(index++);
        m_boosters.emplace_back(tile);
    }
}

void PreMatchScreen::OnShow(const Params& param) {
    (void)param;
    if (m_coinCounter) m_coinCounter->Refresh();
    if (m_trophyCounter) m_trophyCounter->Refresh();
    ShowAvatar();
    const ProfilePlayer& player = Profile::instance().player();
    // Reaching the required streak is enough: with 3 required, a streak of 3 shows the badge and 2
    // does not.
    Hud::SetActive(m_risingStar.get(), player.stats().currentWinStreak >= PlayerAvatar::WinsRequired());
    ShowNickname();
    if (m_currentWinStreak) m_currentWinStreak->SetText(Hud::N0(player.stats().currentWinStreak));
    if (m_longestWinStreak) m_longestWinStreak->SetText(Hud::N0(player.stats().longestWinStreak));
    // Refresh shows the play buttons by stock alone. The FADING_IN entry follows with SetSelected
    // and takes them off the unselected tiles, so this order matters.
    for (const auto& tile : m_boosters)
        if (tile) tile->Refresh();
    m_state = State::INITIAL;
}

void PreMatchScreen::ShowAvatar() {
    Hud::SetTexture(m_avatar.get(), Hud::AvatarImage(Profile::instance().player().avatar()));
}

void PreMatchScreen::ShowNickname() {
    const std::string& nickname = Profile::instance().player().nickname();
    // An empty nickname means none was chosen: the text for "nicknameYou" stands in for it, while
    // a chosen name is shown as it is.
    if (nickname.empty()) {
        if (m_nickname) m_nickname->SetText(Hud::Text("nicknameYou"));
    } else {
        Hud::SetPlainText(m_nickname.get(), nickname);
    }
}

void PreMatchScreen::OnButtonClicked(const std::string& name) {
    if (m_state != State::IDLE || !IsInputEnabled() || !TutorialButtonFilter::IsButtonAllowed(name)) return;
    // The two popups leave the state at IDLE, since the player stays on this screen; only the back
    // button starts the fade out.
    if (name == "AvatarContainer") {
        if (PopupManager::instance)
            PopupManager::instance->Show(AVATAR_POPUP_ID, [this](bool canceled, const Params& back) {
                OnAvatarSelectionPopupClosed(canceled, back);
            });
    } else if (name == "NicknameContainer") {
        if (PopupManager::instance)
            PopupManager::instance->Show(NICKNAME_POPUP_ID, [this](bool canceled, const Params& back) {
                OnNicknameSelectionPopupClosed(canceled, back);
            });
    } else if (name == "BackButton") {
        if (ScreenManager::instance) ScreenManager::instance->PushNextScreen("main", true, false);
        SetState(State::FADING_OUT);
    }
}

void PreMatchScreen::OnAvatarSelectionPopupClosed(bool canceled, const Params& param) {
    (void)param;
    // The picture is read from the profile again and not from the popup's parameters, so a
    // confirmed choice must be stored there before this call.
    if (!canceled) ShowAvatar();
}

void PreMatchScreen::OnNicknameSelectionPopupClosed(bool canceled, const Params& param) {
    (void)param;
    if (!canceled) ShowNickname();
}

// ---- tiles -----------------------------------------------------------------------------------------------------

void PreMatchScreen::OnBoosterSelected(PreMatchBoosterElement* tile) {
    if (!TilesLive()) return;
    // One pass selects the clicked tile and releases the others, so two tiles are never left
    // selected. A null tile would release them all and store NONE below.
    for (const auto& each : m_boosters)
        if (each) each->SetSelected(each.get() == tile, true);
    Hud::PlaySound(SELECT_SOUND_ID);
    Profile::instance().boosters().SetSelected(tile ? tile->booster().type : BoosterType::NONE);
    // Saved at once, whether or not a match follows. The stored selection is also what the next
    // fade in shows and what the post-match screen checks for a rematch.
    Profile::instance().Save();
}

// With stock the match starts straight away. Without it one booster is bought first, and a
// purchase that cannot be paid for ends the call before anything has changed.
void PreMatchScreen::OnBoosterPlayClicked(PreMatchBoosterElement* tile) {
    if (!TilesLive()) return;
    if (!tile || tile->booster().type == BoosterType::NONE) return;
    const BoosterType type = tile->booster().type;
    Profile& profile = Profile::instance();
    if (profile.boosters().Count(type) <= 0) {
        // Having exactly the price is enough: with a price of 50, 50 coins buy the booster and
        // leave 0, while 49 do not.
        const int price = Booster::GetPrice(tile->booster().rarity);
        if (profile.player().coins() < price) return;  // silently: no message, no sound, the screen stays
        // The profile may hold an entry with nothing left or no entry at all. The count is set and
        // not raised, so the stock is exactly 1 afterwards in both cases.
        ProfileBoosters::Entry* entry = profile.boosters().Find(type);
        if (entry)
            entry->count = 1;
        else
            profile.boosters().Add(type, 1);
        profile.player().SetCoins(profile.player().coins() - price);
        // Booster and coins are both changed before this single save, so neither is saved without
        // the other.
        profile.Save();
        if (AnalyticsManager::instance)
            AnalyticsManager::instance->ReportTransaction("boosterEmpty", "currency", "coins", price, "booster",
                                                          JSONUtils::EnumToKey(type), 1);
    }
    // The level takes the booster from the stock when the match starts.
    if (ScreenManager::instance) ScreenManager::instance->PushNextScreen("match", true, false);
    SetState(State::FADING_OUT);
}

// ---- per frame -----------------------------------------------------------------------------------------------

void PreMatchScreen::Update() {
    switch (m_state) {
        case State::INITIAL:
            SetState(State::FADING_IN);
            break;
        case State::FADING_IN:
            // Assigned directly, as IDLE has no entry action. Without a fader the screen is ready
            // at once.
            if (!Fader::instance || !Fader::instance->animating()) m_state = State::IDLE;
            break;
        case State::IDLE:
            // The back key is the back button, through the same checks but without the screen-button event.
            if (NavigationInput::KeyDown(Engine::KeyCode::ESCAPE)) OnButtonClicked("BackButton");
            break;
        case State::FADING_OUT:
            // Polled from the frame after the fade began; only when it is over does DONE change
            // the screen.
            if (!Fader::instance || !Fader::instance->animating()) SetState(State::DONE);
            break;
        case State::DONE:
            break;
    }
}

void PreMatchScreen::SetState(State state) {
    m_state = state;
    switch (state) {
        case State::INITIAL:
        case State::IDLE:
            break;
        // The stored selection is applied without animation, so the tiles are already in their
        // final look as the screen fades in. If no tile matches the stored type, all of them are
        // shown unselected.
        case State::FADING_IN: {
            if (Fader::instance) Fader::instance->FadeIn(0.0f);
            const BoosterType selected = Profile::instance().boosters().selected();
            for (const auto& tile : m_boosters)
                if (tile) tile->SetSelected(tile->booster().type == selected, false);
            break;
        }
        case State::FADING_OUT:
            if (Fader::instance) Fader::instance->FadeOut(0.0f);
            break;
        case State::DONE:
            // The destination was pushed by the back button or by a tile's play button before the
            // fade out began; this call makes the change.
            if (ScreenManager::instance) ScreenManager::instance->Next();
            break;
    }
}

}  // namespace Corvane
