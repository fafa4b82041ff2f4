/*
 * Runs the trophy bar as a small state machine. Show loads the profile's pending trophies into the
 * fill and counter animations and waits, Animate starts the filling, and Update moves on when an
 * animator state has ended. If the tier is still out of reach, the pending trophies are applied
 * and the bar rests in IDLE; otherwise FULL leads to REWARD_OVERLAY, where the reward is claimed
 * through the overlay's callbacks or, without an overlay, at once. Init has to come first, because
 * Update does nothing before it.
 */
#include "screens/TrophyProgressVisual.h"

#include <algorithm>
#include <exception>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/StringManager.h"
#include "foundation/TextFormat.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "progression/RewardManager.h"
#include "progression/TrophyProgressManager.h"
#include "screens/MenuAnimation.h"
#include "screens/RewardElement.h"
#include "screens/RewardOverlay.h"
#include "ui/navigation/Screen.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/AnimatedImageFill.h"

namespace Corvane {

namespace {

// Null without a manager or when the manager has no tier to give, so callers check it before use.
const TrophyProgressTier* CurrentTier() {
    return TrophyProgressManager::instance ? TrophyProgressManager::instance->GetCurrentTier() : nullptr;
}

// The current tier's requirement; 0 (an empty bar) without a tier.
int Required() {
    const TrophyProgressTier* tier = CurrentTier();
    return tier ? tier->trophiesRequired : 0;
}

// Share of the requirement reached, kept within 0..1: 30 of 50 gives 0.6, 60 of 50 gives 1. A
// requirement of zero or less gives 0 and avoids the division.
float Fraction(int value, int required) {
    return required > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(required), 0.0f, 1.0f) : 0.0f;
}

}  // namespace

std::optional<int> TrophyProgressVisual::WinsNeeded(int remaining, int perVictory) {
    // Tested before `remaining`, so a victory worth nothing gives no answer even when the tier is
    // already reached.
    if (perVictory <= 0) return std::nullopt;
    if (remaining <= 0) return 0;
    // Integer division rounded up: 25 trophies at 10 each give 34 / 10 = 3 wins, 20 give 29 / 10 =
    // 2.
    return (remaining + perVictory - 1) / perVictory;
}

// ---- setup ---------------------------------------------------------------------------------------------------

void TrophyProgressVisual::Init(Callback rewardClaimedCallback) {
    m_rewardClaimedCallback = std::move(rewardClaimedCallback);
    Utils::BindComponent(m_progressFill, PROGRESS_FILL, &node());
    Utils::BindComponent(m_progressText, PROGRESS_TEXT, &node());
    Utils::BindComponent(m_rewardElement, REWARD_ELEMENT, &node());
    Utils::BindComponent(m_winMoreCount, WIN_MORE_COUNT, &node());
    if (Screen* screen = GetComponentInParent<Screen>()) m_rewardOverlayParent = &screen->node();
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
    if (Engine::Node* fill = Utils::FindObject(&node(), PROGRESS_FILL))
        m_progressFillAnimation = fill->GetComponentInChildren<AnimatedImageFill>(true);
    if (Engine::Node* text = Utils::FindObject(&node(), PROGRESS_TEXT))
        m_progressTextAnimation = text->GetComponentInChildren<AnimatedCounter>(true);
    m_initialized = true;
}

// ---- what the screen calls -----------------------------------------------------------------------------------

void TrophyProgressVisual::Show() {
    const ProfileTrophyProgress& road = Profile::instance().trophyProgress();
    const int required = Required();
    // A road without a usable tier shows an empty bar and never fills.
    if (road.pending() == 0 || required <= 0) {
        SetState(State::IDLE);
        return;
    }
    Refresh();
    // The display stops at the requirement however many trophies wait: progress 40, pending 30 and
    // required 50 give a target of 50, so the counter runs from 40 to 50 and the fill from 0.8 to
    // 1. The profile itself is not changed here.
    const int target = std::min(road.progress() + road.pending(), required);
    if (AnimatedCounter* counter = m_progressTextAnimation.get()) {
        counter->minValue = road.progress();
        counter->maxValue = target;
        // Only the requirement is written in now; the first "{0}" stays in the text as the place
        // for the counter's running value, as in "{0}/50".
        counter->format = "{0}/" + TextFormat::Format("{0:N0}", {required});
        counter->progress = 0.0f;
    }
    if (AnimatedImageFill* fill = m_progressFillAnimation.get()) {
        fill->minFill = Fraction(road.progress(), required);
        fill->maxFill = Fraction(target, required);
        fill->progress = 0.0f;
    }
    // Switched on after the ranges and the zero progress are set, so that an earlier showing's
    // range is not played.
    SetAnimations(true);
    if (Engine::Text* hint = m_winMoreCount.get()) hint->node().SetActive(false);
    SetState(State::WAITING);
}

// Ignored outside WAITING, so a repeated call cannot restart a running fill and a showing with
// nothing pending stays in IDLE.
void TrophyProgressVisual::Animate() {
    if (m_state == State::WAITING) SetState(State::FILLING);
}

void TrophyProgressVisual::Refresh() {
    const ProfileTrophyProgress& road = Profile::instance().trophyProgress();
    const int required = Required();
    if (Engine::Image* fill = m_progressFill.get()) fill->SetFillAmount(Fraction(road.progress(), required));
    if (Engine::Text* text = m_progressText.get())
        text->SetText(TextFormat::Format("{0:N0}/{1:N0}", {road.progress(), required}));
    DrawTierRewards();
    if (RewardElement* element = m_rewardElement.get())
        element->Init(m_tierRewards.empty() ? nullptr : &m_tierRewards.front());
    if (Engine::Text* hint = m_winMoreCount.get()) {
        const int perVictory = Config::instance().GetValue<int>(TROPHIES_PER_VICTORY_KEY, 0);
        const std::optional<int> wins = WinsNeeded(required - road.progress(), perVictory);
        // Refresh can hide the hint but does not show it again; entering IDLE does that.
        if (!wins) {
            hint->node().SetActive(false);
        } else {
            const char* id = *wins == 1 ? WIN_MORE_SINGLE_ID : WIN_MORE_PLURAL_ID;
            std::optional<std::string> value =
                StringManager::instance ? StringManager::instance->FormatString(id, {*wins}) : std::nullopt;
            // Without a string the bare number is shown, such as "3".
            hint->SetText(value.value_or(std::to_string(*wins)));
        }
    }
}

// The order matters: the claim uses the old tier's draw, then the draw is forgotten and the
// pending trophies are applied, and only then does Refresh read the profile and draw for the tier
// that is now current.
void TrophyProgressVisual::OnRewardClaimed() {
    // Exactly the rewards shown: the one draw of this tier.
    const std::vector<Reward> rewards = m_tierRewards;
    RewardManager::Claim(rewards, CLAIM_SOURCE);
    // Forces a new draw in Refresh even if the tier number has stayed the same.
    m_drawnTier = -1;
    m_tierRewards.clear();
    if (TrophyProgressManager::instance) TrophyProgressManager::instance->ApplyPending();
    Refresh();
    SetAnimations(false);
    // Comes last because the callback may destroy this component; nothing here touches a member
    // afterwards.
    if (m_rewardClaimedCallback) m_rewardClaimedCallback();
}

void TrophyProgressVisual::OnRewardOverlayClosed() {
    // The overlay calls this from its own tap: it goes at the end of the frame.
    if (RewardOverlay* overlay = m_rewardOverlay.get()) Engine::Destroy(&overlay->node());
    m_rewardOverlay = nullptr;
    SetState(State::IDLE);
}

// ---- per frame -----------------------------------------------------------------------------------------------

void TrophyProgressVisual::OnDisable() {
    SoundEffect::Clear(m_soundEffect);
}

void TrophyProgressVisual::Update() {
    if (!m_initialized) return;
    m_timer += Engine::Time::deltaTime();
    if (m_state == State::FILLING && Ended("Filling")) {
        const ProfileTrophyProgress& road = Profile::instance().trophyProgress();
        // With 50 required, 40 plus 5 pending is applied at once and rests, while 40 plus 10
        // counts as complete.
        if (road.progress() + road.pending() < Required()) {
            if (TrophyProgressManager::instance) TrophyProgressManager::instance->ApplyPending();
            SetState(State::IDLE);
        } else {
            // The pending trophies stay pending until the claim.
            SetState(State::FULL);
        }
    } else if (m_state == State::FULL && Ended("Full")) {
        SetState(State::REWARD_OVERLAY);
    }
}

// ---- internals -----------------------------------------------------------------------------------------------

bool TrophyProgressVisual::Ended(const char* stateName) const {
    // The state just requested is the one whose end counts.
    return MenuAnimation::Ended(m_animator.get(), stateName);
}

void TrophyProgressVisual::SetAnimations(bool on) {
    if (AnimatedImageFill* fill = m_progressFillAnimation.get()) fill->SetEnabled(on);
    if (AnimatedCounter* counter = m_progressTextAnimation.get()) counter->SetEnabled(on);
}

// Keeps one draw per tier: later calls for the same tier return early, so a reward with a random
// part cannot change between display and grant.
void TrophyProgressVisual::DrawTierRewards() {
    const int tier = Profile::instance().trophyProgress().currentTier();
    if (tier == m_drawnTier) return;
    // Marked before the draw, so a draw that throws is not repeated and logged on each Refresh;
    // the list then stays empty until the tier changes or is claimed.
    m_drawnTier = tier;
    m_tierRewards.clear();
    const TrophyProgressTier* current = CurrentTier();
    if (!current || !RewardManager::instance) return;
    try {
        m_tierRewards = RewardManager::instance->GetRewards(current->reward);
    } catch (const std::exception& e) {
        Engine::Log::Warning("The trophy road's reward '" + current->reward + "' cannot be drawn: " + e.what());
    }
}

// Does the entry work of a state. Entering REWARD_OVERLAY may run on into IDLE through a nested
// call, so m_state can differ from the argument on return.
void TrophyProgressVisual::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    Engine::Animator* animator = m_animator.get();
    switch (state) {
        case State::WAITING:
            break;
        case State::IDLE:
            SetAnimations(false);
            if (Engine::Text* hint = m_winMoreCount.get()) hint->node().SetActive(true);
            Refresh();  // hides the hint again when a victory brings no trophies
            if (animator) animator->Play("Idle");
            SoundEffect::Clear(m_soundEffect);
            break;
        case State::FILLING:
            if (animator) animator->Play("Filling", 0, 0.0f);
            // The old loop is cleared before its handle is overwritten, since m_soundEffect is the
            // one handle by which OnDisable and the later states stop it.
            SoundEffect::Clear(m_soundEffect);
            if (SoundEffectManager::instance) m_soundEffect = SoundEffectManager::instance->Play(LOOP_SOUND, true);
            break;
        case State::FULL:
            if (animator) animator->Play("Full", 0, 0.0f);
            SoundEffect::Clear(m_soundEffect);
            if (SoundEffectManager::instance) SoundEffectManager::instance->Play(REWARD_SOUND);
            break;
        case State::REWARD_OVERLAY: {
            DrawTierRewards();
            const std::vector<Reward> rewards = m_tierRewards;
            // The overlay can outlive this component, so its callbacks hold a reference they check
            // instead of a bare `this`.
            Engine::Ref<TrophyProgressVisual> self = this;
            if (!rewards.empty() && rewards.front().type() != Reward::Type::BONUS_FTUE) {
                m_rewardOverlay = RewardOverlay::Show(
                    m_rewardOverlayParent.get(), rewards,
                    [self] {
                        if (TrophyProgressVisual* alive = self.get()) alive->OnRewardClaimed();
                    },
                    [self] {
                        if (TrophyProgressVisual* alive = self.get()) alive->OnRewardOverlayClosed();
                    });
                // An overlay that could not be opened falls through to the immediate grant, so the
                // player still gets the reward.
                if (m_rewardOverlay) break;
            }
            // The seven-day bonus (it opens its own popup later) and rewards without an overlay are granted
            // at once.
            OnRewardClaimed();
            // OnRewardClaimed has just run the screen's callback, so the component may be gone by
            // now.
            if (self) OnRewardOverlayClosed();
            break;
        }
    }
}

}  // namespace Corvane
