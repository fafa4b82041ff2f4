/*
 * Asks for a layout rebuild when the element is turned on or off, and when a setter in the header
 * changes a value.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Fields.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(node());
}

void LayoutElement::OnEnable() {
    SetDirty();
}

void LayoutElement::OnDisable() {
    SetDirty();
}

// Writes the members directly and marks nothing; OnEnable asks for the rebuild.
void LayoutElement::LoadFields(const Fields& fields) {
    fields.Read("ignoreLayout", m_ignoreLayout);
    fields.Read("minWidth", m_minWidth);
    fields.Read("minHeight", m_minHeight);
    fields.Read("preferredWidth", m_preferredWidth);
    fields.Read("preferredHeight", m_preferredHeight);
    fields.Read("flexibleWidth", m_flexibleWidth);
    fields.Read("flexibleHeight", m_flexibleHeight);
}

}  // namespace Engine
