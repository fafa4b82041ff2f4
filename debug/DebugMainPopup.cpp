/*
 * Builds the menu from a fixed table and filters it. CreateControls makes every entry's page up
 * front, because the search needs titles and keywords before a page is opened, and pairs it with a
 * row whose tap shows that page through PopupManager. Maps keyed by row pointer link each row to
 * its page and to its own top and bottom marks, which ApplyFilter overwrites during a search and
 * restores afterwards. A page closed as cancelled calls the menu's own close callback, so that the
 * whole menu closes with it.
 */
#include "debug/DebugMainPopup.h"

#include "debug/DebugAISimulationPopup.h"
#include "debug/DebugAdvertisingPopup.h"
#include "debug/DebugAvatarsPopup.h"
#include "debug/DebugBonusFtuePopup.h"
#include "debug/DebugBoostersPopup.h"
#include "debug/DebugCloudSave.h"
#include "debug/DebugConfigPopup.h"
#include "debug/DebugDailyTasksPopup.h"
#include "debug/DebugEmotesPopup.h"
#include "debug/DebugFreeBoosterBoxPopup.h"
#include "debug/DebugGeneralPopup.h"
#include "debug/DebugNotificationsPopup.h"
#include "debug/DebugPlayerStatsPopup.h"
#include "debug/DebugProfilePopup.h"
#include "debug/DebugProgressGatesPopup.h"
#include "debug/DebugPurchasesPopup.h"
#include "debug/DebugRatingPopup.h"
#include "debug/DebugRemoteDataPopup.h"
#include "debug/DebugSearchControl.h"
#include "debug/DebugSegmentationPopup.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugStagesPopup.h"
#include "debug/DebugTimePopup.h"
#include "debug/DebugTrophyProgressPopup.h"
#include "debug/DebugTutorialsPopup.h"
#include "debug/DebugVersionUpdatePopup.h"
#include "engine/platform/TextCase.h"
#include "foundation/NumberText.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {

namespace {

// A new page of a built page class, as the entries' makers return them.
template <class P>
std::shared_ptr<DebugPopupBase> Make() {
    return std::make_shared<P>();
}

}  // namespace

// ---- the entries --------------------------------------------------------------------------------------------

const std::vector<DebugMainPopup::Entry>& DebugMainPopup::Entries() {
    using C = DebugEntryControl::Color;
    // Glyphs are code points of the icon font (Fonts/DebugIcons), one picture each.
    static const std::vector<Entry> entries = {
        {[] { return Make<DebugProfilePopup>(); }, "\uF007", C::INDIGO, true, false, false},
        {[] { return Make<DebugPlayerStatsPopup>(); }, "\uF200", C::PURPLE, false, false, false},
        {[] { return Make<DebugTrophyProgressPopup>(); }, "\uF091", C::ORANGE, false, false, false},
        {[] { return Make<DebugBoostersPopup>(); }, "\uF0E7", C::GREEN, false, false, false},
        {[] { return Make<DebugStagesPopup>(); }, "\uF008", C::RED, false, false, false},
        {[] { return Make<DebugAvatarsPopup>(); }, "\uF3E0", C::MINT, false, false, false},
        {[] { return Make<DebugEmotesPopup>(); }, "\uF58C", C::YELLOW, false, true, true},
        {[] { return Make<DebugFreeBoosterBoxPopup>(); }, "\uF06B", C::CYAN, true, false, false},
        {[] { return Make<DebugBonusFtuePopup>(); }, "\uF022", C::BLUE, false, false, false},
        {[] { return Make<DebugDailyTasksPopup>(); }, "\uF274", C::PURPLE, false, true, true},
        {[] { return Make<DebugTutorialsPopup>(); }, "\uF02D", C::GREEN, true, false, false},
        {[] { return Make<DebugProgressGatesPopup>(); }, "\uF3C1", C::YELLOW, false, false, false},
        {[] { return Make<DebugNotificationsPopup>(); }, "\uF0F3", C::ORANGE, false, false, false},
        {[] { return Make<DebugRatingPopup>(); }, "\uF118", C::RED, false, false, false},
        {[] { return Make<DebugPurchasesPopup>(); }, "\uF07A", C::PURPLE, false, false, false},
        {[] { return Make<DebugSegmentationPopup>(); }, "\uF0C0", C::BLUE, false, true, true},
        {[] { return Make<DebugAdvertisingPopup>(); }, "\uF155", C::GREEN, true, false, false},
        {[] { return Make<DebugTimePopup>(); }, "\uF017", C::RED, false, false, false},
        {[] { return Make<DebugRemoteDataPopup>(); }, "\uF471", C::BLUE, false, false, false},
        {[] { return Make<DebugVersionUpdatePopup>(); }, "\uF35B", C::PURPLE, false, false, false},
        {[] { return Make<DebugConfigPopup>(); }, "\uF0AD", C::ORANGE, false, false, false},
        {[] { return Make<DebugCloudSave>(); }, "\uF0C2", C::YELLOW, false, false, false},
        {[] { return Make<DebugAISimulationPopup>(); }, "\uF544", C::CYAN, false, false, false},
        {[] { return Make<DebugGeneralPopup>(); }, "\uF013", C::GRAY, false, true, false},
    };
    // The three flags that end each line are top, bottom and spacerAfter. The groups have 7, 3, 6
    // and 8 entries; each starts with top and ends with bottom, and the last has no spacer after
    // it. The table is built on the first call and kept, so references to its entries stay valid.
    // ENTRY_COUNT is a separate constant and has to change along with the table.
    return entries;
}

// ---- page ---------------------------------------------------------------------------------------------------

void DebugMainPopup::CreateControls(Engine::Transform* parent) {
    // Records of an earlier build go first, since their keys are addresses of rows that may no
    // longer exist. m_orderedEntries is kept beside the maps because they sort by address, not by
    // place on the screen.
    m_entries.clear();
    m_orderedEntries.clear();
    m_spacers.clear();
    m_top.clear();
    m_bottom.clear();

    // Filtering hangs on the first callback; the second does nothing. ApplyFilter trims and lowers
    // its text itself too, so it can also be called directly with raw text.
    DebugSearchControl::Create(
        parent, [this](const std::string& text) { ApplyFilter(Engine::TextCase::ToLowerInvariant(text)); },
        [](const std::string&) {});

    // The closing of the whole menu must outlive this page: opening an entry hides this popup, and the
    // page goes with it.
    const CloseCallback closeMenu = m_closeCallback;
    // The close callback is copied at this point, so m_closeCallback has to be set before
    // CreateControls runs; one assigned later would not reach the rows.
    for (const Entry& entry : Entries()) {
        // The row's tap handler and m_entries share this one page object, so the search tests the
        // same page that the tap opens, and opening an entry again reuses it.
        std::shared_ptr<DebugPopupBase> page = entry.make();
        DebugEntryControl* row = DebugEntryControl::Create(
            parent, page->title(), entry.glyph, entry.color,
            [page, closeMenu] {
                // The handler captures the page and the callback by value and not this, so it
                // needs nothing from the menu page. The manager is looked up at the tap, and
                // without one the tap does nothing.
                if (!PopupManager::instance) return;
                PopupManager::instance->Show(
                    "debugEntry",
                    [closeMenu](bool canceled, const Params&) {
                        // A close that is not cancelled passes by here without touching the menu's
                        // callback, which may also be empty.
                        if (canceled && closeMenu) closeMenu(true, Params());
                    },
                    "content", DebugPopupBase::Content(page));
            },
            entry.top, entry.bottom);
        // A row that could not be built is left out of all four records, so the search never meets
        // it; its group's spacer is still made.
        if (row) {
            m_entries[row] = page;
            m_orderedEntries.emplace_back(row);
            m_top[row] = entry.top;
            m_bottom[row] = entry.bottom;
        }
        if (entry.spacerAfter)
            if (Engine::Node* spacer = DebugSpacerControl::Create(parent)) m_spacers.emplace_back(spacer);
    }
}

void DebugMainPopup::OnPopupClosed(bool canceled, const Params& param) {
    (void)param;
    if (canceled) Close(true);
}

std::shared_ptr<DebugPopupBase> DebugMainPopup::PageOf(const DebugEntryControl* entry) const {
    // Uses find rather than the index operator, which would add an empty page for an unknown row.
    auto it = m_entries.find(entry);
    return it == m_entries.end() ? nullptr : it->second;
}

// ---- search -------------------------------------------------------------------------------------------------

void DebugMainPopup::ApplyFilter(const std::string& s) {
    // Trimming comes before the empty test below, so a search of blanks alone counts as no search
    // and brings the full menu back.
    const std::string needle = Engine::TextCase::ToLowerInvariant(NumberText::Trim(s));
    DebugEntryControl* first = nullptr;
    DebugEntryControl* last = nullptr;
    for (const Engine::Ref<DebugEntryControl>& ref : m_orderedEntries) {
        DebugEntryControl* entry = ref.get();
        // A row destroyed since the build leaves an empty reference and is passed over.
        if (!entry) continue;
        if (needle.empty()) {
            // An earlier search may have hidden the row and changed its marks, so all three are
            // set again, the marks from the values saved at the build.
            entry->node().SetActive(true);
            entry->SetIsTop(m_top[entry]);
            entry->SetIsBottom(m_bottom[entry]);
            continue;
        }
        bool match = false;
        if (std::shared_ptr<DebugPopupBase> page = PageOf(entry)) {
            // The needle may sit anywhere in the text: "cation" finds the title "Notifications".
            // One hit in the title or in any keyword is enough.
            match = Engine::TextCase::ToLowerInvariant(page->title()).find(needle) != std::string::npos;
            for (const std::string& keyword : page->keywords())
                match = match || Engine::TextCase::ToLowerInvariant(keyword).find(needle) != std::string::npos;
        }
        entry->node().SetActive(match);
        if (match) {
            // Marks from the table or from the last search are cleared on each match, because the
            // visible rows now form a single group. If the second, fifth and ninth rows match, the
            // second becomes top, the ninth bottom, and the fifth has neither.
            entry->SetIsTop(false);
            entry->SetIsBottom(false);
            if (!first) first = entry;
            last = entry;
        }
    }
    // Set after the loop, since the last match is known only then. A single match gets both marks;
    // with no match or an empty needle both pointers are null and nothing is set.
    if (first) first->SetIsTop(true);
    if (last) last->SetIsBottom(true);
    for (const Engine::Ref<Engine::Node>& spacer : m_spacers)
        if (Engine::Node* node = spacer.get()) node->SetActive(needle.empty());
}

}  // namespace Corvane
