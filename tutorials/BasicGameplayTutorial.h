#pragma once
// The first lesson, in the match that starts at the basic gameplay tutorial level (the build setting
// "basicTutorialLevel"): the clock stops, every item of the pile darkens but three identical items on top,
// a hand points at them one after another until the player has picked all three and they have merged, then
// the round banner plays and the match runs. Winning or tying that match completes the lesson and opens the
// main screen; any other result re-arms it for the next match.
//
// Steps: INITIAL (empty; waits for the first turn) -> WELCOME (tap; skipped at once for a player who has
// finished a match before) -> COLLECT_THREE_ITEMS (the three targets; moves on 0.5 s after a trio) ->
// ROUND_START_FEEDBACK (the round banner, 1.5 s) -> WAITING_FOR_MATCH_END (empty; not counted as running).
// The level's end is watched from the activation on, so a match that ends early is judged all the same.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "match/Item.h"
#include "tutorials/TutorialSequence.h"
#include "tutorials/TutorialVisual.h"

namespace Corvane {

class RoundFeedback;

class BasicGameplayTutorial final : public TutorialSequence {
public:
    enum class Step : int {
        INITIAL = 0,
        WELCOME = 1,
        COLLECT_THREE_ITEMS = 2,
        ROUND_START_FEEDBACK = 3,
        WAITING_FOR_MATCH_END = 4,
    };

    static constexpr Engine::Color NON_INTERACTABLE_ITEM_COLOR_START{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr Engine::Color NON_INTERACTABLE_ITEM_COLOR_END{0.0f, 0.0f, 0.0f, 0.35f};
    static constexpr float COLOR_SMOOTHING_DURATION = 0.25f;
    static constexpr float SELECTION_RADIUS_FACTOR = 2.0f;
    static constexpr float MATCH_TO_NEXT_STEP_DELAY = 0.5f;
    static constexpr float ROUND_FEEDBACK_DURATION = 1.5f;
    static constexpr const char* LEVEL_SETTING = "basicTutorialLevel";

    // The player level the lesson runs at: the build setting, 0 when it is missing or not a number.
    static int BasicTutorialLevel();

    bool IsButtonAllowed(std::string_view buttonName) const override;
    bool active() const override;
    void Reset() override;

    // The items still to pick in COLLECT_THREE_ITEMS, the one the hand points at first.
    std::vector<Item*> targets() const;
    float darkening() const { return m_colorCurrent; }
    TutorialVisual* hand() const { return m_hand.get(); }

    // The three items to collect, picked from the pile as the lesson does (the lifted ones included).
    std::vector<Item*> FindTargetItems();
    // Whether a finger straight above the item would reach it.
    bool IsSelectable(const Item& item) const;
    // Puts the item on top of whatever lies at its place, never lower than it was.
    void LiftItem(Item& item, const Engine::Vector3& position) const;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnActivated() override;
    void OnCompleted() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override;
    void Update() override;

private:
    Step current() const { return static_cast<Step>(m_currentStep); }
    void OnLevelStarted(Level& level);
    void OnVictory(Level& level);
    void OnLevelEnded(Level& level);
    static bool CompletesLesson(Level::Result result);
    static void OpenGates();
    void OnItemSelected(Item& item);
    void ShowCollectThreeItems();
    void HideCollectThreeItems();
    void UpdateDarkening();
    void RemoveDarkening();
    // Clock, items, tint and outlines back as a match without a lesson has them.
    void RestoreMatch();

    Engine::Ref<RoundFeedback> m_roundFeedback;
    Engine::Ref<TutorialVisual> m_textBox;
    Engine::Ref<TutorialVisual> m_hand;
    Engine::Ref<TutorialVisual> m_overlay;
    Engine::Ref<Engine::Node> m_turnTimer;
    Engine::Ref<Engine::Node> m_opponentAvatarContainer;
    Engine::Ref<Engine::Graphic> m_opponentAvatar;
    Engine::Ref<Engine::Node> m_opponentName;
    std::vector<Engine::Ref<Item>> m_items;
    int m_itemLayer = -1;
    float m_colorTarget = 0.0f;
    float m_colorVelocity = 0.0f;
    float m_colorCurrent = 0.0f;

    Engine::Subscription m_onLevelStarted;
    Engine::Subscription m_onVictory;
    Engine::Subscription m_onLevelEnded;
    Engine::Subscription m_onTurnStarted;
    Engine::Subscription m_onItemSelected;
    Engine::Subscription m_onMatch;
};

template <>
struct EnumMembers<BasicGameplayTutorial::Step> {
    using Step = BasicGameplayTutorial::Step;
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(Step, INITIAL),
        CORVANE_ENUM_MEMBER(Step, WELCOME),
        CORVANE_ENUM_MEMBER(Step, COLLECT_THREE_ITEMS),
        CORVANE_ENUM_MEMBER(Step, ROUND_START_FEEDBACK),
        CORVANE_ENUM_MEMBER(Step, WAITING_FOR_MATCH_END),
    };
};

}  // namespace Corvane
