#include "profile/ProfileBonusFtue.h"

namespace Corvane {

ProfileBonusFtue::ProfileBonusFtue() {
    ProfileBonusFtue::Reset();
}

void ProfileBonusFtue::Reset() {
    m_data = Json::object();
}

void ProfileBonusFtue::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileBonusFtue::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
