#include "profile/ProfileSupport.h"

namespace Corvane {

ProfileSupport::ProfileSupport() {
    ProfileSupport::Reset();
}

void ProfileSupport::Reset() {
    m_data = Json::object();
}

void ProfileSupport::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileSupport::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
