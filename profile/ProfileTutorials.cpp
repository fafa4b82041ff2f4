#include "profile/ProfileTutorials.h"

namespace Corvane {

ProfileTutorials::ProfileTutorials() {
    ProfileTutorials::Reset();
}

void ProfileTutorials::Reset() {
    m_data = Json::object();
}

void ProfileTutorials::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileTutorials::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
