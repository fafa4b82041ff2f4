#include "profile/ProfileProgressGates.h"

namespace Corvane {

ProfileProgressGates::ProfileProgressGates() {
    ProfileProgressGates::Reset();
}

void ProfileProgressGates::Reset() {
    m_data = Json::object();
}

void ProfileProgressGates::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileProgressGates::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
