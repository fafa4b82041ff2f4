#pragma once
// "Configuration": every raw entry of the configuration store, one row per dotted key in key order, each
// with its JSON text to edit, filtered by a search row. An edited value replaces the raw entry (dropping
// every typed value and in-memory override, those of the in-match page included). The rows are read once,
// when the page is shown.
#include <string>
#include <vector>

#include "debug/DebugPopupBase.h"
#include "engine/core/Ref.h"

namespace Corvane {

class DebugConfigPopupElement;

class DebugConfigPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Configuration"; }

    void CreateControls(Engine::Transform* parent) override;

    // Shows the rows whose key, lower-cased, contains `s` (every row for an empty `s`), the first shown
    // with the rounded top and the last with the rounded bottom. `s` is lower-case already.
    void ApplyFilter(const std::string& s);
    const std::vector<Engine::Ref<DebugConfigPopupElement>>& elements() const { return m_elements; }

private:
    std::vector<Engine::Ref<DebugConfigPopupElement>> m_elements;
};

}  // namespace Corvane
