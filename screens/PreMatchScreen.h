#pragma once
// Before a match ("preMatch"): the player's card (avatar, nickname, rising-star badge, current and best
// win streak, coins and trophies) and one tile per booster of the catalogue. A tile selects the booster
// taken into the next match; the selected tile starts the match, buying one booster first when the stock
// is empty and the coins suffice. The avatar and the nickname open their popups; back returns to "main".
//
// A state machine polled every frame; entry actions run in SetState.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "screens/PreMatchBoosterElement.h"
#include "screens/ProfileCounter.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

class PreMatchScreen final : public Screen {
public:
    enum class State : int { INITIAL = 0, FADING_IN = 1, IDLE = 2, FADING_OUT = 3, DONE = 4 };

    static constexpr const char* AVATAR_POPUP_ID = "avatarSelection";
    static constexpr const char* NICKNAME_POPUP_ID = "nicknameSelection";
    static constexpr const char* SELECT_SOUND_ID = "selectButton";

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnButtonClicked(const std::string& name) override;
    // True in every state but IDLE (the booster tutorial waits for false).
    bool animating() const override { return m_state != State::IDLE; }

    void OnAvatarSelectionPopupClosed(bool canceled, const Params& param);
    void OnNicknameSelectionPopupClosed(bool canceled, const Params& param);
    void OnBoosterSelected(PreMatchBoosterElement* tile);
    void OnBoosterPlayClicked(PreMatchBoosterElement* tile);

    State state() const { return m_state; }
    const std::vector<Engine::Ref<PreMatchBoosterElement>>& boosters() const { return m_boosters; }

protected:
    void Update() override;

private:
    void SetState(State state);
    void ShowAvatar();
    void ShowNickname();
    // Tiles are no screen buttons, but they too wait for the screen to be idle and free of popups: a
    // second tap while the screen leaves must not buy or queue the match again.
    bool TilesLive() const { return m_state == State::IDLE && IsInputEnabled(); }

    State m_state = State::INITIAL;
    Engine::Ref<CoinCounter> m_coinCounter;
    Engine::Ref<TrophyCounter> m_trophyCounter;
    Engine::Ref<Engine::Transform> m_boosterContainer;
    Engine::Ref<Engine::RawImage> m_avatar;
    Engine::Ref<Engine::Node> m_risingStar;
    Engine::Ref<Engine::Text> m_nickname;
    Engine::Ref<Engine::Text> m_currentWinStreak;
    Engine::Ref<Engine::Text> m_longestWinStreak;
    std::vector<Engine::Ref<PreMatchBoosterElement>> m_boosters;
};

}  // namespace Corvane
