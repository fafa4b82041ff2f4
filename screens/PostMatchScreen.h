#pragma once
// The finished match ("postMatch"), read from the level's statistics: the result's banner and background,
// both players' avatars, boosters and rising-star badges, the scores and the opponent's name, the stars
// and trophies won and the booster the player spent. One result animation plays; its clip events start
// the stars and the rising-star changes and release the buttons. It then offers a rematch (after a lost
// or abandoned match, while the chosen booster is in stock) or the way on: the main screen, or the next
// match while the main screen is still locked. It writes nothing.
//
// A state machine polled every frame; entry actions run in SetState.
#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/types/LevelResult.h"
#include "hud/BoosterCard.h"
#include "ui/navigation/Screen.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/TextGroup.h"

namespace Corvane {

class Level;

class PostMatchScreen final : public Screen {
public:
    enum class State : int { INITIAL = 0, FADING_IN = 1, ANIMATING = 2, IDLE = 3, FADING_OUT = 4, DONE = 5 };

    static constexpr const char* WIN_ANIMATION = "PostMatchWin";
    static constexpr const char* LOSE_ANIMATION = "PostMatchLose";
    static constexpr const char* RISING_STAR_SOUND_ID = "risingStarGained";

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override;
    void OnButtonClicked(const std::string& name) override;
    // True in every state but IDLE (the post-match tutorials wait for false).
    bool animating() const override { return m_state != State::IDLE; }

    // A rematch follows a lost or abandoned match; with boosters open, also only while the chosen booster
    // is in stock (a booster without a stock entry does not stand in the way).
    bool CanRematch() const;
    // A clip's string event (any animator under this screen while it is subscribed).
    void OnAnimationEvent(Engine::Animator* animator, const std::string& value);

    State state() const { return m_state; }
    // The animation chosen by the last showing.
    const std::string& resultAnimation() const { return m_resultAnimation; }

protected:
    void Update() override;

private:
    void SetState(State state);
    void ShowResult(LevelResult result, int stars);
    void ShowPlayers();
    void ShowRisingStarChange(int index);
    void NextClicked();
    static void ReportClick(const char* name);

    State m_state = State::INITIAL;
    Engine::Ref<Level> m_level;
    Engine::Ref<Engine::Node> m_animationContainer;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Animator> m_starsAnimator;
    Engine::Ref<Engine::Node> m_winBackground;
    Engine::Ref<Engine::Node> m_loseBackground;
    Engine::Ref<Engine::Node> m_resultSpectacularWin;
    Engine::Ref<Engine::Node> m_resultYouWin;
    Engine::Ref<Engine::Node> m_resultTechnicalWin;
    Engine::Ref<Engine::Node> m_resultYouLose;
    Engine::Ref<Engine::Node> m_resultYouGaveUp;
    std::array<Engine::Ref<Engine::Node>, 2> m_playerElements;
    std::array<Engine::Ref<Engine::RawImage>, 2> m_playerAvatars;
    std::array<Engine::Ref<BoosterCard>, 2> m_playerBoosters;
    std::array<Engine::Ref<Engine::Node>, 2> m_playerRisingStars;
    std::array<Engine::Ref<Engine::Animator>, 2> m_playerRisingStarAnimators;
    Engine::Ref<Engine::Node> m_winScoresContainer;
    Engine::Ref<Engine::Node> m_loseScoresContainer;
    Engine::Ref<TextGroup> m_playerScore;
    Engine::Ref<TextGroup> m_opponentScore;
    Engine::Ref<Engine::Text> m_opponentName;
    Engine::Ref<Engine::Node> m_trophyContainer;
    Engine::Ref<AnimatedCounter> m_trophyCount;
    Engine::Ref<Engine::Node> m_lostBoosterContainer;
    Engine::Ref<Engine::Node> m_lostBoosterCount;
    Engine::Ref<BoosterCard> m_lostBooster;
    Engine::Ref<Engine::Node> m_backButton;
    Engine::Ref<Engine::Text> m_continueButtonText;
    std::string m_resultAnimation;
    Engine::Subscription m_animationEvents;
};

}  // namespace Corvane
