/*
 * Plays a booster's overlay animations and gives the booster its starting point. Load creates the
 * overlays and leaves them hidden; a use event moves the state to APPEARING, where the board
 * animator's cue leads to Booster::Animate. Update then carries the state through VISIBLE and
 * DISAPPEARING back to HIDDEN, reading the booster's remaining time and the board animator. The
 * top and collector animators just follow SetState. Init has to run before Load, because it finds
 * the containers the overlays are placed in.
 */
#include "hud/BoosterOverlay.h"

// Sections: setup and loading · states · events · frame · lifecycle

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "match/boosters/Booster.h"
#include "match/content/BoosterManager.h"
#include "ui/presentation/AnimatorEventDispatcher.h"

namespace Corvane {

// ---------------------------------------------------------------------------------------------------------
// setup and loading

void BoosterOverlay::Init() {
    m_booster = nullptr;
    m_level = nullptr;
    // The match screen is the nearest ancestor holding the top bar.
    Engine::Node* screen = node().parent();
    while (screen && !Utils::FindObject(screen, "TopBar")) screen = screen->parent();
    // A container left null here makes Load skip the overlay meant for it.
    m_topContainer = screen ? Utils::FindTransform(&screen->transform(), "TopBar") : nullptr;
    m_collectorContainer = screen ? Utils::FindTransform(&screen->transform(), "BottomBar/Combo") : nullptr;
    m_boardContainer = &transform();
    SetState(State::HIDDEN);
}

// The stored pointer is compared with the seat's booster and not dereferenced before they match,
// so a booster its seat has dropped yields null instead of a dangling pointer.
Booster* BoosterOverlay::booster() const {
    const Level* level = m_level.get();
    const Player* player = level && m_booster ? level->player(m_playerIndex) : nullptr;
    return player && player->booster.get() == m_booster ? m_booster : nullptr;
}

void BoosterOverlay::Unload() {
    // Must precede the resets below: booster() needs m_level, m_booster and m_playerIndex to reach
    // the booster that is told its overlay view is gone.
    if (Booster* shown = booster()) shown->SetOverlayView(false);
    m_booster = nullptr;
    m_level = nullptr;
    m_playerIndex = -1;
    for (Engine::Ref<Engine::Node>* overlay : {&m_topOverlay, &m_boardOverlay, &m_collectorOverlay}) {
        if (Engine::Node* instance = overlay->get()) Engine::Destroy(instance);
        *overlay = nullptr;
    }
    m_topAnimator = nullptr;
    m_boardAnimator = nullptr;
    m_collectorAnimator = nullptr;
    m_boosterSource = nullptr;
}

void BoosterOverlay::Load(Booster* booster) {
    // Clearing first means that a null or NONE booster simply leaves the layer empty, and that the
    // new overlays start from null refs.
    Unload();
    if (booster && booster->type() != BoosterType::NONE) {
        m_booster = booster;
        m_level = &booster->level();
        m_playerIndex = booster->player().index();
        // Set even when the type has no properties or no overlay paths; once used, such a booster
        // is released by Update from the origin and is not left waiting.
        booster->SetOverlayView(true);
        const BoosterManager* boosters = BoosterManager::instance.get();
        const BoosterProperties* properties = boosters ? boosters->GetProperties(booster->type()) : nullptr;
        auto make = [](const std::string& path, Engine::Transform* container, Engine::Vector2 offset,
                       Engine::Ref<Engine::Node>& instance, Engine::Ref<Engine::Animator>& animator) {
            // An early return leaves both refs null, which the rest of the class treats as an
            // absent overlay.
            if (path.empty() || !container) return;
            Engine::Node* made = Engine::Resources::Instantiate(path, &container->node());
            if (!made) return;
            made->transform().SetLocalScale({1, 1, 1});
            if (auto* rect = made->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition(offset);
            instance = made;
            animator = made->GetComponentInChildren<Engine::Animator>(true);
        };
        if (properties) {
            make(properties->topOverlay, m_topContainer.get(), TOP_OVERLAY_OFFSET, m_topOverlay, m_topAnimator);
            make(properties->boardOverlay, m_boardContainer.get(), BOARD_OVERLAY_OFFSET, m_boardOverlay,
                 m_boardAnimator);
            if (Engine::Node* board = m_boardOverlay.get()) {
                // A board template anchored to stretch covers exactly the overlay layer.
                if (auto* rect = board->GetComponent<Engine::RectTransform>()) rect->SetSizeDelta({0, 0});
                if (Engine::Node* source = board->FindInSubtree("Source")) m_boosterSource = &source->transform();
            }
            make(properties->collectorOverlay, m_collectorContainer.get(), COLLECTOR_OVERLAY_OFFSET, m_collectorOverlay,
                 m_collectorAnimator);
        }
    }
    // Comes after the overlays are made so that the new animators start in "Hidden" too.
    SetState(State::HIDDEN);
}

// ---------------------------------------------------------------------------------------------------------
// states

void BoosterOverlay::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    // The enum value is the index into STATE_NAMES, so both must keep the same order: APPEARING is
    // 1 and plays "In".
    const char* name = STATE_NAMES[static_cast<std::size_t>(state)];
    for (const auto* animator : {&m_topAnimator, &m_boardAnimator, &m_collectorAnimator})
        Hud::PlayFromStart(animator->get(), name);
}

Engine::Vector3 BoosterOverlay::SourcePoint() const {
    const Engine::Transform* source = m_boosterSource.get();
    const Engine::Camera* camera = Engine::Camera::main();
    if (!source || !camera) return {0, 0, 0};
    // The source's position is used directly as a screen point, x and y only, which requires a
    // canvas whose world units are screen pixels.
    const Engine::Vector3 screen = source->position();
    const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    const Engine::Plane ground({0, 1, 0}, Engine::Vector3{0, 0, 0});
    float enter = 0.0f;
    if (!ground.Raycast(ray, enter)) return {0, 0, 0};
    return ray.GetPoint(enter);
}

void BoosterOverlay::AnimateBooster(const Engine::Vector3& point) {
    if (Booster* shown = booster()) shown->Animate(point);
}

// ---------------------------------------------------------------------------------------------------------
// events

void BoosterOverlay::OnBoosterUsed(Booster& used) {
    // The event is shared by all boosters, and a null booster() matches none of them.
    if (&used != booster()) return;
    // A use during the exit starts "In" afresh, while one during APPEARING or VISIBLE is ignored.
    if (m_state == State::HIDDEN || m_state == State::DISAPPEARING) SetState(State::APPEARING);
}

void BoosterOverlay::OnLevelCompleted(Level&) {
    // Only a fully shown overlay gets its exit animation; one still appearing or already leaving
    // is cut to HIDDEN.
    SetState(m_state == State::VISIBLE ? State::DISAPPEARING : State::HIDDEN);
}

void BoosterOverlay::OnAnimationEvent(Engine::Animator* animator) {
    // The event is not tied to one animator, so the cue counts just for this board animator and
    // just during APPEARING.
    if (m_state != State::APPEARING || !animator || animator != m_boardAnimator.get()) return;
    AnimateBooster(SourcePoint());
}

// ---------------------------------------------------------------------------------------------------------
// frame

void BoosterOverlay::Update() {
    m_timer += Engine::Time::deltaTime();
    Booster* shown = booster();
    switch (m_state) {
        case State::VISIBLE:
            // The exit starts while the booster is still running: with 0.4 s left it begins, with
            // exactly 0.5 s it does not yet. With no booster, this case leaves the state at
            // VISIBLE.
            if (shown && shown->timeRemaining() < DISAPPEAR_DURATION) SetState(State::DISAPPEARING);
            break;
        case State::APPEARING: {
            Engine::Animator* board = m_boardAnimator.get();
            // With no board animator there is nothing to wait for, so APPEARING lasts just until
            // the next Update.
            const bool inOver = !board || Hud::Ended(board, "In");
            if (!inOver) break;
            // "In" is over: a booster still waiting for its cue must not hang the turn.
            if (shown && shown->state() == Booster::State::OVERLAY) {
                Engine::Log::Warning(
                    "booster overlay: no cue from the board overlay's \"In\"; the booster starts at "
                    "the origin");
                shown->Animate({0, 0, 0});
            }
            SetState(State::VISIBLE);
            break;
        }
        case State::DISAPPEARING:
            // The board animator alone times the exit; a longer "Out" on the top or collector
            // overlay is cut short.
            if (!m_boardAnimator || Hud::Ended(m_boardAnimator.get(), "Out")) SetState(State::HIDDEN);
            break;
        case State::HIDDEN:
            break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// lifecycle

void BoosterOverlay::OnEnable() {
    m_subscriptions.Add(Level::OnCompleted.Subscribe(this, [this](Level& level) { OnLevelCompleted(level); }));
    m_subscriptions.Add(Booster::OnUsed.Subscribe(this, [this](Booster& b) { OnBoosterUsed(b); }));
    m_subscriptions.Add(
        AnimatorEventDispatcher::OnEvent.Subscribe(this, [this](Engine::Animator* a) { OnAnimationEvent(a); }));
}

void BoosterOverlay::OnDisable() {
    // The handlers capture this, so they must not outlive the component; a disabled overlay
    // therefore also misses use events.
    m_subscriptions.Clear();
}

}  // namespace Corvane
