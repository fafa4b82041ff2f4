#include "profile/ProfileSegmentation.h"

namespace Corvane {

ProfileSegmentation::ProfileSegmentation() {
    ProfileSegmentation::Reset();
}

void ProfileSegmentation::Reset() {
    m_data = Json::object();
}

void ProfileSegmentation::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileSegmentation::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
