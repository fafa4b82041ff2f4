#include "profile/ProfileSettings.h"

namespace Corvane {

ProfileSettings::ProfileSettings() {
    ProfileSettings::Reset();
}

void ProfileSettings::Reset() {
    m_data = Json::object();
}

void ProfileSettings::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileSettings::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
