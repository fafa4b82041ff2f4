/*
 * Turns the set of ids into a JSON array and back.
 */
#include "profile/ProfileTutorials.h"

namespace Corvane {

ProfileTutorials::ProfileTutorials() {
    ProfileTutorials::Reset();
}

void ProfileTutorials::Reset() {
    m_completed.clear();
}

void ProfileTutorials::Load(JsonView data, int /*version*/) {
    if (!data) return;
    // Clearing comes after the test above, so an absent section keeps the current ids while a
    // present one replaces them.
    m_completed.clear();
    for (JsonView id : data["completed"].Elements()) m_completed.insert(id.Text());
}

Json ProfileTutorials::Save(const Engine::DateTime& /*timestamp*/) {
    Json completed = Json::array();
    for (const std::string& id : m_completed) completed.push_back(id);
    Json out = Json::object();
    out["completed"] = std::move(completed);
    return out;
}

}  // namespace Corvane
