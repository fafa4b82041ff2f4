/*
 * Binds the hand's parts once in Awake, then moves the node to the mouse and swaps the two hands
 * in every LateUpdate. Visibility and size are not stored here: both are read back from the
 * container, so without one the hand reports hidden and size 0.
 */
#include "ui/widgets/HandCursor.h"

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/Utils.h"

namespace Corvane {

void HandCursor::Awake() {
    Utils::BindObject(m_handUp, "Up", &node());
    Utils::BindObject(m_handDown, "Down", &node());
    Utils::BindObject(m_container, "Container", &node());
    m_rectTransform = Engine::RectTransform::Of(node());
    m_canvas = GetComponent<Engine::Canvas>();
    transform().SetLocalScale({1, 1, 1});
    if (m_container) m_container->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    SetStyle(0);
    SetVisible(false);
}

bool HandCursor::visible() const {
    return m_container && m_container->activeSelf();
}

void HandCursor::SetVisible(bool value) {
    if (m_container) m_container->SetActive(value);
    Engine::Input::SetCursorVisible(!value);
    if (m_canvas) m_canvas->SetOverrideSorting(value);
}

void HandCursor::SetStyle(int value) {
    // Values past the last style wrap round: 4 shows style 1.
    m_style = value % STYLE_COUNT;
    for (Engine::Node* hand : {m_handUp.get(), m_handDown.get()}) {
        if (!hand) continue;
        // Both limits matter: children after the third keep their state, and a hand with fewer
        // children is not indexed past its end.
        for (int i = 0; i < STYLE_COUNT && i < hand->childCount(); ++i) hand->GetChild(i)->SetActive(i == m_style);
    }
}

float HandCursor::scale() const {
    return m_container ? m_container->transform().localScale().x : 0.0f;
}

void HandCursor::SetScale(float value) {
    const float s = Engine::Mathf::Clamp(value, 0.05f, 1.0f);
    if (m_container) m_container->transform().SetLocalScale({s, s, s});
}

void HandCursor::LateUpdate() {
    if (m_rectTransform) {
        Engine::Vector3 world;
        // When the mouse cannot be projected onto the rectangle, the hand stays at its last
        // position.
        if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*m_rectTransform,
                                                                             Engine::Input::mousePosition(), world))
            transform().SetPosition(world);
    }
    const bool held = Engine::Input::GetMouseButton(0);
    // SetVisible switches the container and not this node, so the hands keep following the button
    // while hidden and the right one shows at once.
    if (m_handUp) m_handUp->SetActive(!held);
    if (m_handDown) m_handDown->SetActive(held);
}

}  // namespace Corvane
