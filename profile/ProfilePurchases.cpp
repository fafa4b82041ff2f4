#include "profile/ProfilePurchases.h"

namespace Corvane {

ProfilePurchases::ProfilePurchases() {
    ProfilePurchases::Reset();
}

void ProfilePurchases::Reset() {
    m_data = Json::object();
}

void ProfilePurchases::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfilePurchases::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
