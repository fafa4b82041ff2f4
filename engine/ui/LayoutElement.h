#pragma once
// Overrides the sizes a node reports to the layout (any value below 0 leaves the content's own), or
// takes the node out of its parent's layout altogether.
//
// File fields ("LayoutElement"): "ignoreLayout", "minWidth", "minHeight", "preferredWidth",
// "preferredHeight", "flexibleWidth", "flexibleHeight" (-1 = not set).
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class LayoutElement final : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value) { Change(m_ignoreLayout, value); }
    float minWidth() const override { return m_minWidth; }
    float minHeight() const override { return m_minHeight; }
    float preferredWidth() const override { return m_preferredWidth; }
    float preferredHeight() const override { return m_preferredHeight; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetMinWidth(float v) { Change(m_minWidth, v); }
    void SetMinHeight(float v) { Change(m_minHeight, v); }
    void SetPreferredWidth(float v) { Change(m_preferredWidth, v); }
    void SetPreferredHeight(float v) { Change(m_preferredHeight, v); }
    void SetFlexibleWidth(float v) { Change(m_flexibleWidth, v); }
    void SetFlexibleHeight(float v) { Change(m_flexibleHeight, v); }

    void LoadFields(const Fields& fields) override;

protected:
    // A changed value, or turning on or off, marks the layout above for the next canvas pass.
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool m_ignoreLayout = false;
    float m_minWidth = -1, m_minHeight = -1;
    float m_preferredWidth = -1, m_preferredHeight = -1;
    float m_flexibleWidth = -1, m_flexibleHeight = -1;
};

}  // namespace Engine
