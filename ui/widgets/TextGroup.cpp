/*
 * Loading only stores paths; the labels are looked up at the first call that needs them. Reading
 * and writing the text both go through texts(), so either one triggers that lookup, and both then
 * work on the same kept list.
 */
#include "ui/widgets/TextGroup.h"

#include <nlohmann/json.hpp>
#include "engine/core/Fields.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReference.h"

namespace Corvane {

const std::vector<Engine::Ref<Engine::Text>>& TextGroup::texts() {
    if (m_collected) return m_texts;
    // Set before the search, so even an empty result counts as collected and the search is not
    // repeated.
    m_collected = true;
    for (const std::string& path : m_paths)
        if (auto* t = Engine::UiReference::ResolveComponent<Engine::Text>(node(), path)) m_texts.emplace_back(t);
    // This fallback also runs when paths were given but none of them led to a label.
    if (m_texts.empty())
        for (Engine::Text* t : node().GetComponentsInChildren<Engine::Text>(true)) m_texts.emplace_back(t);
    return m_texts;
}

void TextGroup::SetTexts(std::vector<Engine::Ref<Engine::Text>> texts) {
    m_texts = std::move(texts);
    m_collected = true;
}

std::optional<std::string> TextGroup::text() {
    const auto& labels = texts();
    if (labels.empty() || !labels.front()) return std::nullopt;
    return labels.front()->text();
}

void TextGroup::SetText(const std::string& value) {
    for (const auto& label : texts())
        if (label) label->SetText(value);
}

void TextGroup::LoadFields(const Engine::Fields& fields) {
    const auto* it = fields.Find("texts");
    if (!it || !it->is_array()) return;
    for (const auto& path : *it)
        if (path.is_string()) m_paths.push_back(path.get<std::string>());
}

}  // namespace Corvane
