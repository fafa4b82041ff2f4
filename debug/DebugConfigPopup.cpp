/*
 * Builds the configuration page as a search row followed by one row per raw entry, and filters by
 * switching row nodes on and off. Rows are created once and kept in m_elements; each filter pass
 * also moves the rounded ends.
 */
#include "debug/DebugConfigPopup.h"

#include "debug/DebugConfigPopupElement.h"
#include "debug/DebugSearchControl.h"
#include "engine/core/Node.h"
#include "engine/platform/TextCase.h"
#include "foundation/Config.h"

namespace Corvane {

void DebugConfigPopup::CreateControls(Engine::Transform* parent) {
    m_elements.clear();
    DebugSearchControl::Create(
        parent, [this](const std::string& text) { ApplyFilter(Engine::TextCase::ToLowerInvariant(text)); }, nullptr);
    // The store keeps its raw entries sorted by key, ordinally (upper case before lower case), which is the
    // order of the rows.
    for (const auto& [key, value] : Config::instance().rawEntries()) {
        (void)value;
        if (DebugConfigPopupElement* row = DebugConfigPopupElement::Create(parent, key, false, false))
            m_elements.emplace_back(row);
    }
    // The rows were created with flat ends; this pass rounds the first and the last.
    ApplyFilter("");
}

void DebugConfigPopup::ApplyFilter(const std::string& s) {
    DebugConfigPopupElement* first = nullptr;
    DebugConfigPopupElement* last = nullptr;
    for (const auto& ref : m_elements) {
        DebugConfigPopupElement* row = ref.get();
        if (!row) continue;
        const bool shown = s.empty() || Engine::TextCase::ToLowerInvariant(row->key()).find(s) != std::string::npos;
        row->node().SetActive(shown);
        if (!shown) continue;
        // Both ends are cleared first, because a row rounded by an earlier filter may now be in
        // the middle.
        row->SetIsTop(false);
        row->SetIsBottom(false);
        if (!first) first = row;
        last = row;
    }
    // With a single match, first and last are the same row, which gets both ends rounded.
    if (first) first->SetIsTop(true);
    if (last) last->SetIsBottom(true);
}

}  // namespace Corvane
