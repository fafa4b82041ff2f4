/*
 * Keeps the owned avatar ids as one ordered list, read from and written to the section's "owned"
 * array.
 */
#include "profile/ProfileAvatars.h"

#include <algorithm>

namespace Corvane {

ProfileAvatars::ProfileAvatars() {
    ProfileAvatars::Reset();
}

void ProfileAvatars::Reset() {
    m_owned = {"avatar001", "avatar002", "avatar003", "avatar004"};
}

void ProfileAvatars::Load(JsonView data, int /*version*/) {
    if (!data) return;
    // Cleared only after the null check: an absent section keeps the current ids, while an empty
    // "owned" array leaves none.
    m_owned.clear();
    for (JsonView element : data["owned"].Elements()) m_owned.push_back(element.Text());
}

Json ProfileAvatars::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["owned"] = Json(m_owned);
    return out;
}

bool ProfileAvatars::Owns(std::string_view id) const {
    return std::find(m_owned.begin(), m_owned.end(), id) != m_owned.end();
}

}  // namespace Corvane
