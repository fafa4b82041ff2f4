#pragma once
// The main debug page: a search row and 24 entries in four groups, each opening one page in the popup
// "debugEntry". Typing filters the entries by the pages' titles and keywords (a plain substring test on
// lower-case text); the groups' spacers show only while the search is empty.
//
// Sections: the entries · page · search
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "debug/DebugEntryControl.h"
#include "debug/DebugPopupBase.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Corvane {

class DebugMainPopup final : public DebugPopupBase {
public:
    // ---- the entries
    struct Entry {
        // A new page object for the entry.
        std::shared_ptr<DebugPopupBase> (*make)();
        const char* glyph;  // UTF-8 of a private-use code point of the icon font
        DebugEntryControl::Color color;
        bool top;
        bool bottom;
        bool spacerAfter;
    };
    static const std::vector<Entry>& Entries();
    static constexpr int ENTRY_COUNT = 24;

    // ---- page
    std::string title() const override { return "Debug"; }
    bool showBackButton() const override { return false; }
    void CreateControls(Engine::Transform* parent) override;

    // The closed callback of every page opened from here: cancelled (Close, a tap beside the popup) closes
    // the whole menu, not cancelled (Back, Escape) has the popup manager show this popup again.
    void OnPopupClosed(bool canceled, const Params& param);

    // ---- search
    void ApplyFilter(const std::string& s);

    const std::vector<Engine::Ref<DebugEntryControl>>& orderedEntries() const { return m_orderedEntries; }
    const std::vector<Engine::Ref<Engine::Node>>& spacers() const { return m_spacers; }
    // The page an entry opens; null for a row that is not one of this page's entries.
    std::shared_ptr<DebugPopupBase> PageOf(const DebugEntryControl* entry) const;

private:
    std::map<const DebugEntryControl*, std::shared_ptr<DebugPopupBase>> m_entries;
    std::vector<Engine::Ref<DebugEntryControl>> m_orderedEntries;
    std::vector<Engine::Ref<Engine::Node>> m_spacers;
    std::map<const DebugEntryControl*, bool> m_top;
    std::map<const DebugEntryControl*, bool> m_bottom;
};

}  // namespace Corvane
