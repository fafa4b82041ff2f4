/*
 * Keeps owned and equipped emotes as two independent id lists, searched linearly. Load stops at
 * the equipped limit, Save writes no more than it and Grant does not equip past it. Reset and
 * SetEquipped do not apply it, so the list in memory can be longer.
 */
#include "profile/ProfileEmotes.h"

#include <algorithm>

#include "foundation/Config.h"

namespace Corvane {
namespace {

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

ProfileEmotes::ProfileEmotes() {
    // Reset reads the configuration, so the initial emotes must be configured before the section
    // is built.
    ProfileEmotes::Reset();
}

void ProfileEmotes::Reset() {
    const Config::ArrayPtr<std::string> initial = Config::instance().GetArray<std::string>("profile.initialEmotes");
    if (initial) {
        m_owned = *initial;
        m_equipped = *initial;
    } else {
        m_owned.clear();
        m_equipped.clear();
    }
}

void ProfileEmotes::Load(JsonView data, int /*version*/) {
    if (!data) return;
    m_owned.clear();
    for (JsonView element : data["owned"].Elements()) m_owned.push_back(element.Text());
    m_equipped.clear();
    for (JsonView element : data["equipped"].Elements()) {
        if (m_equipped.size() >= static_cast<std::size_t>(MAX_EQUIPPED)) break;
        m_equipped.push_back(element.Text());
    }
}

Json ProfileEmotes::Save(const Engine::DateTime& /*timestamp*/) {
    // The smaller of the two sizes keeps the iterator range below inside the list when fewer
    // emotes are equipped.
    const std::size_t equipped = std::min(m_equipped.size(), static_cast<std::size_t>(MAX_EQUIPPED));
    Json out = Json::object();
    out["owned"] = Json(m_owned);
    out["equipped"] = Json(std::vector<std::string>(m_equipped.begin(), m_equipped.begin() + equipped));
    return out;
}

bool ProfileEmotes::Grant(const std::string& id) {
    if (Owns(id)) return false;
    m_owned.push_back(id);
    // An id can be equipped without being owned, so without the second test it could appear in the
    // picker twice.
    if (m_equipped.size() < static_cast<std::size_t>(MAX_EQUIPPED) && !IsEquipped(id)) m_equipped.push_back(id);
    return true;
}

bool ProfileEmotes::Owns(std::string_view id) const {
    return Contains(m_owned, id);
}

bool ProfileEmotes::IsEquipped(std::string_view id) const {
    return Contains(m_equipped, id);
}

}  // namespace Corvane
