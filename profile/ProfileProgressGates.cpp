/*
 * Keeps a map from gate to open flag, of which only the open gates reach the profile, as a list of
 * keys. Reset gives each enum member a false entry and Load then only switches entries to true, so
 * exactly the stored state results only when Load follows a Reset.
 */
#include "profile/ProfileProgressGates.h"

#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"

namespace Corvane {

ProfileProgressGates::ProfileProgressGates() {
    ProfileProgressGates::Reset();
}

void ProfileProgressGates::Reset() {
    m_gates.clear();
    for (const EnumMember& member : MembersOf<ProgressGate>()) m_gates[static_cast<ProgressGate>(member.value)] = false;
}

void ProfileProgressGates::Load(JsonView data, int /*version*/) {
    if (!data) return;
    for (JsonView element : data["open"].Elements()) {
        const std::string name = element.Text();
        try {
            // The throw lands in the catch below, so an empty name is skipped like an unknown one
            // and the loop goes on.
            if (name.empty()) throw DataError("empty gate name");
            m_gates[JSONUtils::StringToEnum<ProgressGate>(name)] = true;
        } catch (const DataError&) {
            Skipped("Profile: skipped the open gate \"" + name + "\", which names no progress gate");
        }
    }
}

Json ProfileProgressGates::Save(const Engine::DateTime& /*timestamp*/) {
    Json open = Json::array();
    for (const auto& [gate, isOpen] : m_gates) {
        if (isOpen) open.push_back(JSONUtils::EnumToKey(gate));
    }
    Json out = Json::object();
    out["open"] = std::move(open);
    return out;
}

bool ProfileProgressGates::IsOpen(ProgressGate gate) const {
    const auto it = m_gates.find(gate);
    // SetGates can install a table with gaps, and find reads a gap without adding an entry.
    return it != m_gates.end() && it->second;
}

}  // namespace Corvane
