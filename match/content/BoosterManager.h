#pragma once
// The booster catalogue ("JSON/Boosters.json"): one record per booster type in file order, read when the
// managers start. The HUD, the screens and the rewards read it; the boosters themselves never do.
//
// A start that fails part way (no file, text that is not JSON, a second record of a type) logs an error
// and stops there: the records read before it stay available, and GetProperties answers null for the
// rest. Like the other content catalogues of the match, the start leaves `initialized` false.
#include <map>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"
#include "foundation/types/BoosterRarity.h"
#include "foundation/types/BoosterType.h"
#include "match/content/BoosterProperties.h"

namespace Corvane {

class BoosterManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/Boosters.json";

    // The first catalogue that woke keeps the place.
    static inline Engine::InstanceSlot<BoosterManager> instance;

    void Init() override;
    // Reads a catalogue document ({"boosters": [record, ...]}) in place of the current records, as the
    // start does. `source` names it in log lines.
    void LoadCatalogue(const Json& document, const char* source);

    // The record of a type; null when the catalogue has none (or did not load).
    const BoosterProperties* GetProperties(BoosterType type) const;
    // Every record, in file order.
    const std::vector<BoosterProperties>& properties() const { return m_properties; }

    // The rarity of a type through the running catalogue; `fallback` without a catalogue or a record.
    static BoosterRarity RarityOf(BoosterType type, BoosterRarity fallback = BoosterRarity::BRONZE);

protected:
    void Awake() override;

private:
    std::vector<BoosterProperties> m_properties;
    std::map<BoosterType, std::size_t> m_byType;  // index into m_properties
};

}  // namespace Corvane
