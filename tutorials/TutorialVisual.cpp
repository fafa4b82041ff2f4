/*
 * Drives one visual's animator through triggers and keeps the visual placed on its target. Show
 * and Hide set a trigger and remember where the animator stood, and animating() compares against
 * that, so a caller polling it doesn't take a fresh request for a finished one. Tracking is
 * separate: the Track methods store target and offset, and Place applies them at once and in each
 * LateUpdate.
 */
#include "tutorials/TutorialVisual.h"

#include "engine/core/Fields.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

void TutorialVisual::Init() {
    m_animator = GetComponentInChildren<Engine::Animator>(true);
    if (!m_animator)
        Engine::Log::Warning("Tutorial visual '" + node().Path() + "' has no animator: it cannot appear or hide");
}

void TutorialVisual::Show() {
    // Must be read before SetActive, which can change the answer.
    const bool wasActive = node().activeInHierarchy();
    node().SetActive(true);
    if (Engine::Animator* animator = m_animator.get()) {
        // One resting shown has nowhere to go: the trigger moves nothing, so nothing waits for it.
        const bool resting =
            wasActive && !InState(STATE_HIDDEN) && !InState(STATE_APPEARING) && !InState(STATE_DISAPPEARING);
        // Withdraws a Hide the animator may not have taken yet, so the two requests don't stand
        // together.
        animator->ResetTrigger(TRIGGER_DISAPPEAR);
        animator->SetTrigger(TRIGGER_APPEAR);
        if (!resting) NoteTrigger();
    }
    if (m_type == Type::TEXT_BOX) {
        if (SoundEffectManager* sounds = SoundEffectManager::instance.get()) sounds->Play(APPEAR_SOUND);
    }
}

void TutorialVisual::Hide() {
    Engine::Animator* animator = m_animator.get();
    // From "Hidden" the trigger would have nothing to hide, and noting it would make the visual
    // count as animating.
    if (!animator || InState(STATE_HIDDEN)) return;
    animator->ResetTrigger(TRIGGER_APPEAR);
    animator->SetTrigger(TRIGGER_DISAPPEAR);
    NoteTrigger();
}

void TutorialVisual::NoteTrigger() {
    const Engine::AnimatorStateInfo info = m_animator->GetCurrentAnimatorStateInfo(0);
    m_triggerPending = true;
    // Name and time together mark the spot. Noted at "Hidden" 0.4, the visual stays pending while
    // the animator reports exactly that; "Hidden" 0.45 or "Appearing" 0.0 ends it.
    m_pendingState = info.name;
    m_pendingTime = info.normalizedTime;
}

bool TutorialVisual::InState(std::string_view state) const {
    const Engine::Animator* animator = m_animator.get();
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

bool TutorialVisual::visible() const {
    if (!m_animator) return node().activeInHierarchy();
    return !InState(STATE_HIDDEN);
}

bool TutorialVisual::animating() const {
    if (!m_animator) return false;
    const Engine::AnimatorStateInfo info = m_animator->GetCurrentAnimatorStateInfo(0);
    // Animators take their transitions after the frame's updates, so a trigger just set has not moved the
    // state yet: the visual counts as animating until its animator has advanced once.
    if (m_triggerPending) {
        // A disabled animator doesn't advance, so waiting for it could keep the step in APPEARING
        // or DISAPPEARING; the pending mark is dropped instead.
        if (m_animator->isActiveAndEnabled() && info.name == m_pendingState && info.normalizedTime == m_pendingTime)
            return true;
        m_triggerPending = false;
    }
    return info.IsName(STATE_APPEARING) || info.IsName(STATE_DISAPPEARING);
}

void TutorialVisual::TrackUI(Engine::Node* target, float offsetX, float offsetY) {
    Engine::Node* parent = node().parent();
    m_rectTransform = parent ? Engine::RectTransform::Of(*parent) : nullptr;
    m_targetMode = TargetMode::UI;
    m_target = target;
    m_targetOffset = {offsetX, offsetY, 0.0f};
    Place();
}

void TutorialVisual::TrackWorld(Engine::Node* target, float offsetX, float offsetY) {
    Engine::Node* parent = node().parent();
    m_rectTransform = parent ? Engine::RectTransform::Of(*parent) : nullptr;
    m_camera = Engine::Camera::main();
    m_targetMode = TargetMode::WORLD;
    m_target = target;
    m_targetOffset = {offsetX, offsetY, 0.0f};
    Place();
}

void TutorialVisual::StopTracking() {
    m_targetMode = TargetMode::NONE;
    m_target = nullptr;
}

void TutorialVisual::LateUpdate() {
    if (m_targetMode != TargetMode::NONE) Place();
}

void TutorialVisual::Place() {
    Engine::Node* target = m_target.get();
    if (!target || target->destroyed()) return;  // a target that went leaves the visual where it was
    if (m_targetMode == TargetMode::UI) {
        // The target's world position is turned into the parent's space, where the offset is
        // added. A target at local (100, 50) with offset (0, -20) puts the visual at (100, 30, 0).
        Engine::Vector3 local = target->transform().position();
        if (Engine::Node* parent = node().parent()) local = parent->transform().InverseTransformPoint(local);
        transform().SetLocalPosition({local.x + m_targetOffset.x, local.y + m_targetOffset.y, 0.0f});
    } else if (m_targetMode == TargetMode::WORLD) {
        Engine::Camera* camera = m_camera ? m_camera.get() : Engine::Camera::main();
        Engine::RectTransform* rect = m_rectTransform.get();
        if (!camera || !rect) return;
        const Engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().position());
        Engine::Vector3 world;
        // Without a point on the parent's rectangle the visual keeps its last position.
        if (!Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {screen.x, screen.y}, world))
            return;
        // Here the offset is added in world space, unlike in UI mode.
        transform().SetPosition(world + m_targetOffset);
    }
}

void TutorialVisual::LoadFields(const Engine::Fields& fields) {
    // In the order of Type's values, 0 to 4; keep the two in step.
    static const char* const TYPES[] = {"TEXT_BOX", "HAND", "ARROW", "OVERLAY", "FRAME"};
    // The second name is tried only when the first yields nothing.
    if (!fields.ReadEnum("visualType", m_type, TYPES)) fields.ReadEnum("m_type", m_type, TYPES);
}

}  // namespace Corvane
