#include "profile/ProfileVersionUpdate.h"

namespace Corvane {

ProfileVersionUpdate::ProfileVersionUpdate() {
    ProfileVersionUpdate::Reset();
}

void ProfileVersionUpdate::Reset() {
    m_data = Json::object();
}

void ProfileVersionUpdate::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileVersionUpdate::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
