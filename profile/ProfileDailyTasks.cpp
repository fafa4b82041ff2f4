#include "profile/ProfileDailyTasks.h"

namespace Corvane {

ProfileDailyTasks::ProfileDailyTasks() {
    ProfileDailyTasks::Reset();
}

void ProfileDailyTasks::Reset() {
    m_data = Json::object();
}

void ProfileDailyTasks::Load(JsonView data, int /*version*/) {
    if (!data.IsObject()) return;
    m_data = *data.node();
}

Json ProfileDailyTasks::Save(const Engine::DateTime& /*timestamp*/) {
    return m_data;
}

}  // namespace Corvane
