/*
 * Builds a page whose buttons and switches edit the emote lists of the player's profile. The
 * callbacks fetch those lists from the profile singleton when they run, so no control holds a
 * reference to them. The ids on offer come from the emote catalogue, while what is owned or
 * equipped is read from the profile.
 */
#include "debug/DebugEmotesPopup.h"

#include <algorithm>
#include <vector>

#include "debug/DebugButtonControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "foundation/Utils.h"
#include "match/content/EmoteManager.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

ProfileEmotes& emotes() {
    return Profile::instance().emotes();
}

// Ids in catalogue order. Without an EmoteManager the list is empty, and the page then shows its
// heading with no switches below.
std::vector<std::string> CatalogueIds() {
    std::vector<std::string> ids;
    if (const EmoteManager* catalogue = EmoteManager::instance.get())
        for (const EmoteProperties& emote : catalogue->properties()) ids.push_back(emote.id);
    return ids;
}

// Drops every copy of the id and keeps the order of the rest. `id` must not refer to an element of
// `list`, because std::remove moves elements while it still compares with it.
void Remove(std::vector<std::string>& list, const std::string& id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

}  // namespace

void DebugEmotesPopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            emotes().Reset();
            Profile::instance().Save();
            Refresh();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Add All",
        [this] {
            emotes().SetOwned(CatalogueIds());
            Profile::instance().Save();
            Refresh();
        },
        false, false);
    DebugButtonControl::Create(
        parent, "Equip Owned Emotes",
        [this] {
            // The match bar holds at most MAX_EQUIPPED emotes; more would be dropped or overflow it.
            const std::vector<std::string>& owned = emotes().owned();
            const std::size_t count = std::min<std::size_t>(owned.size(), ProfileEmotes::MAX_EQUIPPED);
            emotes().SetEquipped(std::vector<std::string>(owned.begin(), owned.begin() + count));
            Refresh();
        },
        false, true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Owned Emotes");
    const std::vector<std::string> ids = CatalogueIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Copied for each row, because the callbacks below outlive `ids`.
        const std::string id = ids[i];
        DebugToggleSwitchControl::Create(
            parent, Utils::ToTitleCase(id), [id] { return emotes().Owns(id); },
            [id](bool owned) {
                // The ownership test keeps a repeated switch-on from adding the id twice.
                if (owned && !emotes().Owns(id)) emotes().owned().push_back(id);
                if (!owned) {
                    Remove(emotes().owned(), id);
                    // An emote that is no longer owned must not stay equipped.
                    Remove(emotes().equipped(), id);
                }
                Profile::instance().Save();
            },
            i == 0, i + 1 == ids.size());
    }
}

}  // namespace Corvane
