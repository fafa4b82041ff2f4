/*
 * Drives the daily-tasks bar as a state machine in which SetState does the entry work and Update
 * moves on when an animation ends or the manager's answers change. INITIAL is passed through at
 * once: it picks HIDE, CLAIM, WAITING, FULL or IDLE. From WAITING, Animate starts FILLING, which
 * leads to CLAIM_IN and CLAIM if a tier was reached, otherwise to IDLE. TryClaim leaves through
 * CLAIM_OUT, or through FULL_IN to FULL once the day is complete. Progress and pending wins live
 * in the profile and rewards in the manager; the bar keeps only its state, a timer and the tooltip
 * flag.
 */
#include "screens/DailyTasksVisual.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "foundation/TextFormat.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/DailyTasksManager.h"
#include "screens/DailyTasksRewardElement.h"
#include "screens/MenuAnimation.h"
#include "ui/widgets/AnimatedImageFill.h"

namespace Corvane {

namespace {

DailyTasksManager* Tasks() {
    return DailyTasksManager::instance.get();
}

bool Pending() {
    return Tasks() && Tasks()->rewardsPending();
}

bool Completed() {
    return Tasks() && Tasks()->IsCompleted();
}

int Max() {
    // The last target is the full length of the bar and the divisor of every fill value here.
    return DailyTasksManager::TARGETS.back();
}

// A button's click handled by `handler` alone: whatever the screen attached goes.
void TakeOver(Engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

}  // namespace

const char* DailyTasksVisual::AnimationOf(State state) {
    switch (state) {
        case State::IDLE:
            return "Idle";
        case State::FILLING:
            return "Filling";
        case State::CLAIM_IN:
            return "Claim";
        case State::CLAIM:
            return "ClaimIdle";
        case State::CLAIM_OUT:
            return "ClaimOut";
        case State::FULL_IN:
            return "Complete";
        case State::FULL:
            return "CompleteIdle";
        // INITIAL, HIDE and WAITING have no animation; SetState returns from them before it would
        // play one.
        default:
            return nullptr;
    }
}

// ---- setup ---------------------------------------------------------------------------------------------------

void DailyTasksVisual::Init(Callback onClaimClicked) {
    m_onClaimClicked = std::move(onClaimClicked);
    Utils::BindComponent(m_progressFill, PROGRESS_FILL, &node());
    m_element.clear();
    Engine::Ref<DailyTasksVisual> self = this;
    for (int tier = 1; tier <= static_cast<int>(DailyTasksManager::TARGETS.size()); ++tier) {
        Engine::Node* container = Utils::FindObject(&node(), TextFormat::Format(TASK_CONTAINER_FORMAT, {tier}));
        DailyTasksRewardElement* element =
            container ? container->GetComponentInChildren<DailyTasksRewardElement>(true) : nullptr;
        if (!element) {
            Engine::Log::Warning("The daily-tasks bar has no element for tier " + std::to_string(tier));
            // A missing tier is skipped, so positions in m_element need not match tier numbers;
            // element() searches by tier for that reason.
            continue;
        }
        element->Init(tier);
        m_element.emplace_back(element);
        Engine::Ref<DailyTasksRewardElement> tierRef = element;
        // Both the bar and the tier are held as Refs, so a tap that outlives the bar does nothing
        // and a lost tier arrives as null, which TryShowTooltip ignores.
        TakeOver(element->GetComponent<Engine::Button>(), [self, tierRef] {
            if (DailyTasksVisual* alive = self.get()) alive->TryShowTooltip(tierRef.get());
        });
    }
    Engine::Ref<Engine::Button> claim;
    Utils::BindComponent(claim, CLAIM_BUTTON, &node());
    TakeOver(claim.get(), [self] {
        if (DailyTasksVisual* alive = self.get()) alive->OnClaimClicked();
    });
    if (Engine::Node* fill = Utils::FindObject(&node(), PROGRESS_FILL))
        m_progressFillAnimation = fill->GetComponentInChildren<AnimatedImageFill>(true);
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
    if (Engine::Animator* animator = m_animator.get()) animator->SetKeepAnimatorStateOnDisable(true);
    m_initialized = true;
    // Picks the real start state straight away, so a first showing does not depend on Show.
    SetState(State::INITIAL);
}

// ---- what the screen calls -----------------------------------------------------------------------------------

void DailyTasksVisual::Show() {
    if (m_initialized) SetState(State::INITIAL);
}

void DailyTasksVisual::Animate() {
    if (m_state == State::WAITING) SetState(State::FILLING);
}

void DailyTasksVisual::Refresh() {
    // A disabled bar has dropped its gate subscription, so the gate is asked again here.
    if (m_state == State::HIDE && ProgressGateManager::IsOpen(ProgressGate::DAILY_TASKS)) SetState(State::IDLE);
    // The cast avoids integer division. If the last target were 8, a progress of 2 would give 0.25
    // and a progress of 9 would be clamped to 1.
    const float fill = std::clamp(static_cast<float>(Profile::instance().dailyTasks().progress()) / Max(), 0.0f, 1.0f);
    if (Engine::Image* image = m_progressFill.get()) image->SetFillAmount(fill);
    if (AnimatedImageFill* animation = m_progressFillAnimation.get()) {
        // Both ends get the same value, so the fill animation has no leftover range from an
        // earlier filling.
        animation->minFill = fill;
        animation->maxFill = fill;
    }
    // A hidden or undecided bar leaves its tiers alone; they are refreshed once SetState has
    // settled on a visible state.
    if (m_state == State::INITIAL || m_state == State::HIDE) return;
    for (auto& ref : m_element)
        if (DailyTasksRewardElement* element = ref.get()) element->Refresh();
}

bool DailyTasksVisual::TryClaim() {
    if (!Pending()) return false;
    // The tiers are listed and their feedbacks started before Claim(), while they still count as
    // unclaimed.
    const std::vector<int> tiers = Tasks()->GetTiersToClaim();
    for (auto& ref : m_element) {
        DailyTasksRewardElement* element = ref.get();
        if (element && std::find(tiers.begin(), tiers.end(), element->tier()) != tiers.end()) element->PlayCollect();
    }
    Tasks()->Claim();
    // Asked after the claim. A claim that completes the day also books the automatic tooltip; one
    // that leaves targets open returns to IDLE by way of CLAIM_OUT.
    m_showAutoTooltip = Completed();
    SetState(m_showAutoTooltip ? State::FULL_IN : State::CLAIM_OUT);
    return true;
}

void DailyTasksVisual::TryShowTooltip(DailyTasksRewardElement* element) {
    if (!element || !Completed()) return;
    // Closing all tiers first leaves at most one tooltip open. The tier itself then decides
    // whether it has been claimed and may show its own.
    for (auto& ref : m_element)
        if (DailyTasksRewardElement* other = ref.get()) other->HideTooltip();
    element->TryShowTooltip();
}

void DailyTasksVisual::OnClaimClicked() {
    // A click claims nothing by itself: it goes to the screen's callback, and the claim happens
    // when TryClaim is called.
    if (m_onClaimClicked) m_onClaimClicked();
}

DailyTasksRewardElement* DailyTasksVisual::element(int tier) const {
    for (const auto& ref : m_element)
        if (DailyTasksRewardElement* e = ref.get(); e && e->tier() == tier) return e;
    return nullptr;
}

// ---- per frame -----------------------------------------------------------------------------------------------

void DailyTasksVisual::OnEnable() {
    m_onReset = DailyTasksManager::OnReset.Subscribe(this, [this] { Refresh(); });
    m_onGateChanged = ProgressGateManager::OnProgressGateChanged.Subscribe(this, [this](ProgressGate gate) {
        if (gate != ProgressGate::DAILY_TASKS) return;
        // Events for other gates are dropped above; this one shows or hides the bar at once,
        // whatever state it was in.
        SetState(ProgressGateManager::IsOpen(gate) ? State::IDLE : State::HIDE);
    });
}

void DailyTasksVisual::OnDisable() {
    m_onReset = {};
    m_onGateChanged = {};
}

void DailyTasksVisual::Update() {
    // The timer and the states stand still until Init has bound the bar.
    if (!m_initialized) return;
    m_timer += Engine::Time::deltaTime();
    switch (m_state) {
        case State::IDLE:
            // Unclaimed rewards come before completion, so a finished day with something left to
            // claim shows CLAIM and not FULL.
            if (Pending())
                SetState(State::CLAIM);
            else if (Completed())
                SetState(State::FULL);
            break;
        case State::FILLING:
            if (Ended(AnimationOf(State::FILLING))) {
                // The pending wins are applied only now, because the fill range was built from
                // progress and pending as separate numbers. Whether a reward waits is asked
                // afterwards, as the new wins may have reached a tier.
                if (Tasks()) Tasks()->ApplyPending();
                SetState(Pending() ? State::CLAIM_IN : State::IDLE);
            }
            break;
        case State::CLAIM_IN:
            if (Ended(AnimationOf(State::CLAIM_IN))) {
                // The tiers start their own entrance when the bar's has ended; each one checks for
                // itself whether it is claimable.
                for (auto& ref : m_element)
                    if (DailyTasksRewardElement* element = ref.get()) element->Animate();
                SetState(State::CLAIM);
            }
            break;
        case State::CLAIM:
            // TryClaim changes the state itself, so this catches rewards that stop being pending
            // in some other way.
            if (!Pending()) SetState(State::CLAIM_OUT);
            break;
        case State::CLAIM_OUT:
            if (Ended(AnimationOf(State::CLAIM_OUT))) SetState(State::IDLE);
            break;
        case State::FULL_IN:
            if (Ended(AnimationOf(State::FULL_IN))) SetState(State::FULL);
            break;
        case State::FULL:
            // The timer restarted on entering FULL, so the last tier's tooltip opens 1.2 seconds
            // later. Clearing the flag first makes it open once per completing claim.
            if (m_timer >= AUTO_TOOLTIP_DELAY && m_showAutoTooltip) {
                m_showAutoTooltip = false;
                if (!m_element.empty()) TryShowTooltip(m_element.back().get());
            }
            // Leaves FULL as soon as the manager no longer reports the day as complete.
            if (!Completed()) SetState(State::IDLE);
            break;
        case State::INITIAL:
        case State::HIDE:
        // These states do not end by themselves: WAITING needs Animate, and HIDE needs an open
        // gate or a new showing.
        case State::WAITING:
            break;
    }
}

// ---- internals -----------------------------------------------------------------------------------------------

bool DailyTasksVisual::Ended(const char* stateName) const {
    return MenuAnimation::Ended(m_animator.get(), stateName);
}

void DailyTasksVisual::SetFillAnimation(bool on) {
    if (AnimatedImageFill* animation = m_progressFillAnimation.get()) animation->SetEnabled(on);
}

// The one place where m_state changes. The timer restarts on every entry, even into the same
// state, and without an animator the state still changes.
void DailyTasksVisual::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    // The object is switched on before any animation is played on it; INITIAL leaves it as it is
    // until the outcome is known.
    if (state != State::INITIAL && state != State::HIDE) node().SetActive(true);
    // The fill animation may run during FILLING only, so leaving that state by any route stops it.
    if (state != State::FILLING) SetFillAnimation(false);
    Engine::Animator* animator = m_animator.get();
    const char* animation = AnimationOf(state);
    switch (state) {
        case State::INITIAL: {
            DailyTasksManager* tasks = Tasks();
            if (!tasks || !tasks->isUnlocked()) {
                SetState(State::HIDE);
            } else if (tasks->rewardsPending()) {
                tasks->ApplyPending();
                SetState(State::CLAIM);
            } else if (Profile::instance().dailyTasks().pending() >= 1) {
                SetState(State::WAITING);
            } else {
                tasks->ApplyPending();
                SetState(tasks->IsCompleted() ? State::FULL : State::IDLE);
            }
            // Runs after the nested SetState has replaced INITIAL, since Refresh would otherwise
            // skip the tiers.
            Refresh();
            return;
        }
        case State::HIDE:
            node().SetActive(false);
            return;
        case State::WAITING:
            return;
        case State::FILLING: {
            const ProfileDailyTasks& tasks = Profile::instance().dailyTasks();
            const int max = Max();
            if (AnimatedImageFill* fill = m_progressFillAnimation.get()) {
                fill->minFill = static_cast<float>(tasks.progress()) / max;
                // The end is capped at the last target. If that were 8, with 3 wins counted and 7
                // pending, the fill would run from 0.375 to 1, because min(10, 8) is 8.
                fill->maxFill = static_cast<float>(std::min(tasks.progress() + tasks.pending(), max)) / max;
                fill->progress = 0.0f;
            }
            // Switched on only after the range is set and the progress is back at 0, so the sweep
            // starts from the current fill.
            SetFillAnimation(true);
            if (animator) animator->Play(animation, 0, 0.0f);
            return;
        }
        case State::CLAIM_IN:
        case State::CLAIM_OUT:
        case State::FULL_IN:
            // Update waits for these animations to end, so they are played from the beginning on
            // each entry.
            if (animator) animator->Play(animation, 0, 0.0f);
            return;
        case State::IDLE:
        case State::CLAIM:
        case State::FULL:
            // Resting animations pass KEEP_TIME in place of a start time, so entering them does
            // not ask for a rewind.
            if (animator) animator->Play(animation, 0, Engine::Animator::KEEP_TIME);
            return;
    }
}

}  // namespace Corvane
