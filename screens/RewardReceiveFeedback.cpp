/*
 * Fills a prefab's reward slots, plays the animator state for the reward count and reports
 * progress through two callbacks. Create makes the node and runs Init, which binds the animator
 * that the other methods read. Animate stores the callbacks and starts the state; Update then
 * polls the animator's normalized time until EndAnimation hides the node. m_state gates Update and
 * the pause handler, so neither acts on a hidden feedback.
 */
#include "screens/RewardReceiveFeedback.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/TextFormat.h"
#include "foundation/Utils.h"
#include "screens/RewardElement.h"
#include "ui/presentation/AnimatorEventDispatcher.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

RewardReceiveFeedback* RewardReceiveFeedback::Create(Engine::Node& parent) {
    Engine::Node* made = Engine::Resources::Instantiate(PREFAB_PATH, &parent);
    if (!made) {
        Engine::Log::Warning(std::string("The reward feedback '") + PREFAB_PATH + "' could not be made");
        return nullptr;
    }
    made->transform().SetLocalScale({1, 1, 1});
    made->transform().SetLocalPosition({0, 0, 0});
    RewardReceiveFeedback* feedback = made->GetComponent<RewardReceiveFeedback>();
    // A prefab that lacks the component gets one here, so Init runs on either path.
    if (!feedback) feedback = made->AddComponent<RewardReceiveFeedback>();
    feedback->Init();
    return feedback;
}

void RewardReceiveFeedback::Init() {
    m_mainAnimator = node().GetComponentInChildren<Engine::Animator>(true);
    Utils::BindObject(m_rewardsObject, REWARDS_CONTAINER, &node());
    // For as long as the feedback exists (the subscription is a member).
    m_onEvent = AnimatorEventDispatcher::OnEvent.Subscribe(this, [this](Engine::Animator* animator) {
        // The event is static and carries its animator, so without this comparison another
        // animator's clip event would play this sound too.
        if (animator && animator == m_mainAnimator.get() && SoundEffectManager::instance)
            SoundEffectManager::instance->Play(EVENT_SOUND);
    });
    SetState(State::HIDDEN);
}

void RewardReceiveFeedback::Animate(const std::vector<Reward>& rewards, Callback endCallback, Callback earlierCallback,
                                    float normalizedTimeToBackEarlier) {
    SetState(State::ANIMATING);
    m_timer = 0.0f;
    m_endCallback = std::move(endCallback);
    m_earlierAnimationCallback = std::move(earlierCallback);
    m_normalizedTimeToBackEarlier = normalizedTimeToBackEarlier;
    m_forceNotAnimating = false;
    // Ten rewards give count 8 and drop the last two. Three give count 3: slots 1 to 3 take
    // rewards[0] to rewards[2], slots 4 to 8 get null, and the state is
    // RewardReceiveFeedbackPrize03.
    const int count = std::min(static_cast<int>(rewards.size()), MAX_REWARDS);
    m_shownCount = count;
    for (int slot = 1; slot <= MAX_REWARDS; ++slot) {
        Engine::Node* slotNode = Utils::FindObject(&node(), TextFormat::Format(SLOT_FORMAT, {slot}));
        RewardElement* element = slotNode ? slotNode->GetComponent<RewardElement>() : nullptr;
        if (!element) continue;
        // Slots past the count are hidden, so a short list never shows an earlier feedback's rewards.
        element->Init(slot <= count ? &rewards[static_cast<std::size_t>(slot - 1)] : nullptr);
    }
    transform().SetAsLastSibling();
    if (count == 0) {
        // Nothing to show: the feedback is over before it starts.
        EndAnimation();
        return;
    }
    if (Engine::Animator* animator = m_mainAnimator.get())
        animator->Play(TextFormat::Format(STATE_FORMAT, {count}), 0, 0.0f);
}

void RewardReceiveFeedback::EndAnimation() {
    SetState(State::HIDDEN);
    if (m_endCallback) {
        // The callback is moved out before it runs because it may destroy this object or call
        // Animate, which stores a new one. No member may be touched after end().
        Callback end = std::move(m_endCallback);
        m_endCallback = nullptr;
        end();
    }
}

void RewardReceiveFeedback::SetState(State state) {
    m_state = state;
    if (state == State::ANIMATING) {
        node().SetActive(true);
        if (Engine::Animator* animator = m_mainAnimator.get()) animator->SetEnabled(true);
    } else {
        node().SetActive(false);
    }
}

void RewardReceiveFeedback::Update() {
    if (m_state != State::ANIMATING) return;
    m_timer += Engine::Time::unscaledDeltaTime();
    const Engine::Animator* animator = m_mainAnimator.get();
    // Without an animator the time counts as 1, so the first Update ends the feedback instead of
    // leaving it up forever.
    const float time = animator ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : 1.0f;
    if (m_earlierAnimationCallback && time >= m_normalizedTimeToBackEarlier) {
        Callback earlier = std::move(m_earlierAnimationCallback);
        m_earlierAnimationCallback = nullptr;
        // Set before the callback, so isAnimating() is already false inside it while the clip
        // plays on in state ANIMATING.
        m_forceNotAnimating = true;
        earlier();
        // The callback may itself have ended the animation; going on would call EndAnimation
        // twice.
        if (m_state != State::ANIMATING) return;
    }
    if (time >= 1.0f) EndAnimation();
}

void RewardReceiveFeedback::OnApplicationPause(bool paused) {
    if (paused && m_state == State::ANIMATING) EndAnimation();
}

}  // namespace Corvane
