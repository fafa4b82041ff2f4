#pragma once
// A fade group: its alpha multiplies the look of everything below it, and it can make its subtree
// non-interactable or let pointer hits pass through it. Groups combine down the tree (alphas multiply,
// the flags must all allow) up to a group that ignores its parent groups.
//
// File fields ("CanvasGroup"): "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup final : public Component {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float value);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

    // The combined effect of the enabled groups at and above `node`.
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);

    void LoadFields(const Fields& fields) override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace Engine
