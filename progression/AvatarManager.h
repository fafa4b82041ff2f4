#pragma once
// The avatar catalogue ("JSON/Avatars.json"): every player portrait with its kind, gender and picture, in
// file order, read when the managers start. Profiles, rewards and players name avatars by id; the screens
// and the HUD load the picture found here; only NORMAL avatars are offered to players and the opponent.
//
// The catalogue installs itself as the AvatarCatalogueProvider when it wakes, so the AI and the HUD below
// progression read the same records. A missing or unreadable file leaves it empty (with an error line);
// an entry that is not an object, or repeats an id read before, is skipped with a warning and the load
// goes on, so one slip in the file never hides the avatars after it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "foundation/AvatarCatalogueProvider.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"
#include "progression/AvatarProperties.h"

namespace Corvane {

class AvatarManager final : public ManagerBase, public AvatarCatalogueProvider {
public:
    static constexpr const char* PATH = "JSON/Avatars.json";

    // The first catalogue that woke keeps the place (and the provider slot).
    static inline Engine::InstanceSlot<AvatarManager> instance;

    // Creates the map and reads the resource into it; `initialized` afterwards, whatever was found.
    void Init() override;
    // Reads a document of the resource's form in place of the current records.
    void LoadCatalogue(const Json& document, std::string_view source);

    // The record of an id (exact, case-sensitive); null before the load, for an empty or unknown id.
    const AvatarProperties* GetProperties(std::string_view id) const override;
    std::vector<const AvatarRecord*> records() const override;
    // Every avatar in file order (empty until loaded); readers filter by type.
    const std::vector<AvatarProperties>& properties() const { return m_properties; }
    bool loaded() const { return m_loaded; }

protected:
    void Awake() override;

private:
    std::vector<AvatarProperties> m_properties;
    std::map<std::string, std::size_t, std::less<>> m_propertiesByID;  // index into m_properties
    bool m_loaded = false;
};

}  // namespace Corvane
