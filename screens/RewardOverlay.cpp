/*
 * Builds a reward overlay from a template and runs it through entering, idle, exiting and done.
 * Show picks the template and calls Init, which stores the callbacks, wires the buttons, lets the
 * subclass fill in its details and starts the enter animation. From then on two inputs move the
 * state: Update, when an animation has run out, and OnTap. Both end in Finish, which calls the
 * close callback. The animator event only permits a tap during the entrance to claim directly.
 */
#include "screens/RewardOverlay.h"

#include <exception>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "foundation/StringManager.h"
#include "foundation/TextFormat.h"
#include "foundation/Utils.h"
#include "hud/BoosterCard.h"
#include "match/content/BoosterManager.h"
#include "progression/RewardManager.h"
#include "ui/presentation/AnimatorEventDispatcher.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/widgets/TextGroup.h"

namespace Corvane {

namespace {

void PlaySound(const char* id) {
    // The manager may be absent; the overlay then runs silently.
    if (SoundEffectManager::instance) SoundEffectManager::instance->Play(id);
}

}  // namespace

// ---- types and templates -----------------------------------------------------------------------------------

const char* RewardOverlay::PrefabFor(Reward::Type type) {
    switch (type) {
        case Reward::Type::COIN:
            return COIN_PREFAB;
        case Reward::Type::BOOSTER:
            return BOOSTER_PREFAB;
        case Reward::Type::STAGE:
            return STAGE_PREFAB;
        case Reward::Type::FREE_BOOSTER_BOX:
            return FREE_BOOSTER_BOX_PREFAB;
        default:
            // Types without a template give null, and Show turns that into no overlay.
            return nullptr;
    }
}

// ---- creation ----------------------------------------------------------------------------------------------

RewardOverlay* RewardOverlay::Show(Engine::Node* parent, const std::vector<Reward>& rewards, Callback claimCallback,
                                   Callback closeCallback) {
    // Tested before front() is read. Wherever this function returns null, neither callback has
    // been called, so the caller must carry on by itself.
    if (rewards.empty()) return nullptr;
    const char* prefab = PrefabFor(rewards.front().type());
    if (!prefab) return nullptr;
    Engine::Node* made = Engine::Resources::Instantiate(prefab, parent);
    if (!made) {
        Engine::Log::Warning(std::string("The reward overlay '") + prefab + "' could not be made");
        return nullptr;
    }
    made->transform().SetLocalPosition({0, 0, 0});
    made->transform().SetLocalScale({1, 1, 1});
    if (auto* rect = made->GetComponent<Engine::RectTransform>()) {
        // Zero offsets on both corners make the rectangle coincide with its anchors, whatever the
        // template stored.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    RewardOverlay* overlay = made->GetComponent<RewardOverlay>();
    if (!overlay) {
        Engine::Log::Warning(std::string("The reward overlay '") + prefab + "' has no overlay component");
        // The node is already under the parent, so it is removed again rather than left there with
        // nothing to drive it.
        Engine::Destroy(made);
        return nullptr;
    }
    overlay->Init(rewards, std::move(claimCallback), std::move(closeCallback));
    return overlay;
}

RewardOverlay* RewardOverlay::Show(Engine::Node* parent, const std::string& rewardID, Callback claimCallback,
                                   Callback closeCallback) {
    if (!RewardManager::instance) return nullptr;
    std::vector<Reward> rewards;
    try {
        // The draw happens here, once; the list passed on is the one the overlay keeps.
        rewards = RewardManager::instance->GetRewards(rewardID);
    } catch (const std::exception& e) {
        Engine::Log::Warning("No reward overlay for '" + rewardID + "': " + e.what());
        return nullptr;
    }
    return Show(parent, rewards, std::move(claimCallback), std::move(closeCallback));
}

void RewardOverlay::Init(std::vector<Reward> rewards, Callback claimCallback, Callback closeCallback) {
    m_rewards = std::move(rewards);
    m_claimCallback = std::move(claimCallback);
    m_closeCallback = std::move(closeCallback);
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
    // The listeners hold a Ref instead of a bare pointer, so a click arriving after the overlay is
    // gone finds null and does nothing.
    Engine::Ref<RewardOverlay> self = this;
    for (Engine::Button* button : node().GetComponentsInChildren<Engine::Button>(true))
        button->onClick.AddListener([self] {
            if (RewardOverlay* alive = self.get()) alive->OnTap();
        });
    // Update does nothing until this is set, so no animation end is acted on before the rewards
    // and callbacks are stored.
    m_initialized = true;
    // Runs after m_rewards is filled, because the subclasses read rewards() here.
    OnInit();
    SetState(State::ENTERING);
}

void RewardOverlay::OnTap() {
    switch (m_state) {
        case State::ENTERING:
            // Without the clip event the tap only cuts the entrance short, and claiming takes a
            // second tap. With it, this case falls through and the same tap claims.
            if (!m_canSkip) {
                SetState(State::IDLE);
                break;
            }
            [[fallthrough]];
        case State::IDLE: {
            // The claim callback may destroy this overlay, so self is tested before any member is
            // touched again.
            Engine::Ref<RewardOverlay> self = this;
            if (m_claimCallback) {
                // Called once: forgotten before it runs, so a tap it causes cannot claim again.
                Callback claim = std::move(m_claimCallback);
                m_claimCallback = nullptr;
                claim();
            }
            // The claim may also have brought the overlay to DONE; starting the exit then would
            // revive it and replay the claim sound.
            if (self && m_state != State::DONE) SetState(State::EXITING);
            break;
        }
        case State::EXITING:
            Finish();
            break;
        case State::DONE:
            break;
    }
}

// ---- per frame ---------------------------------------------------------------------------------------------

void RewardOverlay::OnEnable() {
    m_onEvent = AnimatorEventDispatcher::OnEvent.Subscribe(this, [this](Engine::Animator* animator) {
        // The event is shared by all animators, so it is narrowed to this overlay's own and to the
        // entrance.
        if (animator && animator == m_animator.get() && m_state == State::ENTERING) m_canSkip = true;
    });
}

void RewardOverlay::OnDisable() {
    // Replacing the subscription with an empty one ends it; OnEnable makes a new one.
    m_onEvent = {};
}

void RewardOverlay::Update() {
    if (!m_initialized) return;
    const Engine::Animator* animator = m_animator.get();
    if (m_state == State::ENTERING) {
        // Without an animator there is nothing to wait for.
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) SetState(State::IDLE);
    } else if (m_state == State::EXITING) {
        if (!animator) {
            Finish();
            return;
        }
        const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // A normalised time of 1 is one full pass of the clip. The name is checked too, so a
        // finished time reported for another state, such as Idle, does not end the exit early.
        if (info.normalizedTime >= 1.0f && info.IsName(EXIT_STATE)) Finish();
    }
}

// ---- internals ---------------------------------------------------------------------------------------------

void RewardOverlay::SetState(State state) {
    // Recorded before the animation and sound start; without an animator the state still changes
    // and Update moves it on.
    m_state = state;
    Engine::Animator* animator = m_animator.get();
    switch (state) {
        case State::ENTERING:
            if (animator) animator->Play(ENTER_STATE);
            PlaySound(IN_SOUND);
            break;
        case State::IDLE:
            if (animator) animator->Play(IDLE_STATE);
            break;
        case State::EXITING:
            if (animator) animator->Play(EXIT_STATE);
            PlaySound(CLAIM_SOUND);
            break;
        case State::DONE:
            break;
    }
}

void RewardOverlay::Finish() {
    // A tap and the end of the animation can both lead here; the second arrival stops at this
    // line.
    if (m_state == State::DONE) return;
    SetState(State::DONE);
    if (m_closeCallback) {
        // Moved to a local because the callback normally removes the overlay: the function being
        // run must not live in the object it destroys, and no member is used after the call.
        Callback close = std::move(m_closeCallback);
        m_closeCallback = nullptr;
        close();
    }
}

// ---- the two kinds that fill in their reward -----------------------------------------------------------------

void CoinRewardOverlay::OnInit() {
    if (rewards().empty()) return;
    Engine::Ref<Engine::Text> counter;
    Utils::BindComponent(counter, COIN_COUNTER, &node());
    // The amount is written with grouped thousands.
    if (Engine::Text* text = counter.get()) text->SetText(TextFormat::Format("{0:N0}", {rewards().front().amount()}));
}

void BoosterRewardOverlay::OnInit() {
    if (rewards().empty()) return;
    // NONE stays in place when the id cannot be parsed; props is then null, which leaves the title
    // empty and hides the card.
    BoosterType type = BoosterType::NONE;
    try {
        type = JSONUtils::StringToEnum<BoosterType>(rewards().front().id());
    } catch (const DataError&) {
        Engine::Log::Warning("The booster reward '" + rewards().front().id() + "' names no booster: no card shown");
    }
    const BoosterProperties* props =
        BoosterManager::instance && type != BoosterType::NONE ? BoosterManager::instance->GetProperties(type) : nullptr;
    Engine::Ref<TextGroup> title;
    Utils::BindComponent(title, TITLE, &node());
    if (TextGroup* group = title.get()) {
        std::string name;
        // The catalogue name is a string key, and the key itself is shown when it has no
        // translation.
        if (props && StringManager::instance)
            name = StringManager::instance->GetString(props->name).value_or(props->name);
        // Written even when empty, so text stored in the template does not remain visible.
        group->SetText(name);
    }
    if (BoosterCard* card = node().GetComponentInChildren<BoosterCard>(true)) {
        // The card is initialised before Show or Hide is called on it, as RewardElement does when
        // binding.
        card->Init();
        if (props)
            card->Show(type);
        else
            card->Hide();
    }
}

}  // namespace Corvane
