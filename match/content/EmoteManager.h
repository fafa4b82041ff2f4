#pragma once
// The emote catalogue ("JSON/Emotes.json"): every emote a participant can send, in file order, read when
// the managers start. A start that fails part way (no file, text that is not JSON, an id read before)
// logs an error and stops there: the records read before it stay available. Like the other content
// catalogues of the match, the start leaves `initialized` false.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"
#include "match/content/EmoteProperties.h"

namespace Corvane {

class EmoteManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/Emotes.json";

    // The first catalogue that woke keeps the place.
    static inline Engine::InstanceSlot<EmoteManager> instance;

    void Init() override;
    // Reads a catalogue document ({"emotes": [record, ...]}) in place of the current records.
    void LoadCatalogue(const Json& document, const char* source);

    // The record of an id (exact); null for an empty or unknown id.
    const EmoteProperties* GetProperties(std::string_view id) const;
    const std::vector<EmoteProperties>& properties() const { return m_properties; }

protected:
    void Awake() override;

private:
    std::vector<EmoteProperties> m_properties;
    std::map<std::string, std::size_t, std::less<>> m_byId;  // index into m_properties
};

}  // namespace Corvane
