#include "profile/ProfileAdvertisement.h"

namespace Corvane {

ProfileAdvertisement::ProfileAdvertisement() {
    ProfileAdvertisement::Reset();
}

void ProfileAdvertisement::Reset() {
    m_data = Json::object();
}

void ProfileAdvertisement::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileAdvertisement::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
