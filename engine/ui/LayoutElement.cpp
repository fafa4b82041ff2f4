#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiJson.h"

namespace Engine {

void LayoutElement::LoadFields(const nlohmann::ordered_json& fields) {
    UiJson::Read(fields, "ignoreLayout", m_ignoreLayout);
    UiJson::Read(fields, "minWidth", m_minWidth);
    UiJson::Read(fields, "minHeight", m_minHeight);
    UiJson::Read(fields, "preferredWidth", m_preferredWidth);
    UiJson::Read(fields, "preferredHeight", m_preferredHeight);
    UiJson::Read(fields, "flexibleWidth", m_flexibleWidth);
    UiJson::Read(fields, "flexibleHeight", m_flexibleHeight);
}

}  // namespace Engine
