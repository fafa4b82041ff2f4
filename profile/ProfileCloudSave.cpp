#include "profile/ProfileCloudSave.h"

namespace Corvane {

ProfileCloudSave::ProfileCloudSave() {
    ProfileCloudSave::Reset();
}

void ProfileCloudSave::Reset() {
    m_data = Json::object();
}

void ProfileCloudSave::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileCloudSave::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
