#pragma once
// One visual of a tutorial step: a text box, a pointing hand, an arrow, an overlay band or a highlight
// frame. Its looks and its appear and hide animations are the template's; the animation state machine
// (the first among the visual's own node and descendants) has the states "Hidden", "Appearing" and
// "Disappearing" on its first layer plus a resting state of the template's, and the triggers "Appear" and
// "Disappear". A visual can follow a target on screen: a UI element (UI mode) or an object of the 3D match
// scene seen through the main camera (WORLD mode); it is placed at once and again after every frame's
// updates while its target lives.
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

class TutorialVisual final : public Engine::Component {
public:
    enum class Type : int { TEXT_BOX = 0, HAND = 1, ARROW = 2, OVERLAY = 3, FRAME = 4 };
    enum class TargetMode : int { NONE = 0, UI = 1, WORLD = 2 };

    static constexpr const char* STATE_HIDDEN = "Hidden";
    static constexpr const char* STATE_APPEARING = "Appearing";
    static constexpr const char* STATE_DISAPPEARING = "Disappearing";
    static constexpr const char* TRIGGER_APPEAR = "Appear";
    static constexpr const char* TRIGGER_DISAPPEAR = "Disappear";
    static constexpr const char* APPEAR_SOUND = "tutorialAppear";

    // Binds the animation state machine.
    void Init();
    // Activates the visual's object and starts its appear animation; a text box also plays its sound.
    void Show();
    // Starts the hide animation unless the visual already rests hidden; the object stays active.
    void Hide();
    // Not resting in "Hidden".
    bool visible() const;
    // Appearing or disappearing (also in the frame of a Show or Hide, before the animator has moved on).
    bool animating() const;
    Type type() const { return m_type; }

    // Follows a UI element, `offset` units from it in the parent's rectangle.
    void TrackUI(Engine::Node* target, float offsetX, float offsetY);
    // Follows an object of the 3D scene through the main camera.
    void TrackWorld(Engine::Node* target, float offsetX, float offsetY);
    // Stays where it was last placed.
    void StopTracking();

    TargetMode targetMode() const { return m_targetMode; }
    Engine::Node* target() const { return m_target.get(); }
    Engine::Vector3 targetOffset() const { return m_targetOffset; }

    // Field: "visualType" (TEXT_BOX, HAND, ARROW, OVERLAY, FRAME; also read as "m_type"): the entry's "type"
    // already names the component.
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    void Place();
    bool InState(std::string_view state) const;

    Type m_type = Type::TEXT_BOX;
    Engine::Ref<Engine::Animator> m_animator;
    TargetMode m_targetMode = TargetMode::NONE;
    Engine::Ref<Engine::Node> m_target;
    Engine::Vector3 m_targetOffset;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    // A trigger set by Show or Hide counts as animating until the animator has advanced past where it stood.
    void NoteTrigger();
    mutable bool m_triggerPending = false;
    std::string m_pendingState;
    float m_pendingTime = 0.0f;
};

}  // namespace Corvane
