#include "profile/ProfileRemoteLevels.h"

namespace Corvane {

ProfileRemoteLevels::ProfileRemoteLevels() {
    ProfileRemoteLevels::Reset();
}

void ProfileRemoteLevels::Reset() {
    m_data = Json::object();
}

void ProfileRemoteLevels::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileRemoteLevels::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
