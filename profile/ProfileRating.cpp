#include "profile/ProfileRating.h"

namespace Corvane {

ProfileRating::ProfileRating() {
    ProfileRating::Reset();
}

void ProfileRating::Reset() {
    m_data = Json::object();
}

void ProfileRating::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileRating::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
