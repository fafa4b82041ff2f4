#include "profile/ProfileFreeBoosterBox.h"

namespace Corvane {

ProfileFreeBoosterBox::ProfileFreeBoosterBox() {
    ProfileFreeBoosterBox::Reset();
}

void ProfileFreeBoosterBox::Reset() {
    m_data = Json::object();
}

void ProfileFreeBoosterBox::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileFreeBoosterBox::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
