/*
 * Moves a version check's outcome and two dates between memory and JSON. Both dates pass through
 * ProfileDate on reset, load and set, so the saved values are local ones.
 */
#include "profile/ProfileVersionUpdate.h"

#include "foundation/JSONUtils.h"
#include "profile/ProfileDate.h"

namespace Corvane {

ProfileVersionUpdate::ProfileVersionUpdate() {
    ProfileVersionUpdate::Reset();
}

void ProfileVersionUpdate::Reset() {
    m_checkTime = ProfileDate::AsLocal(Engine::DateTime::MinValue);
    m_result = UpdateAction::NONE;
    m_version.clear();
    m_messageShownTime = ProfileDate::AsLocal(Engine::DateTime::MinValue);
}

void ProfileVersionUpdate::Load(JsonView data, int /*version*/) {
    // An empty view changes none of the four values; a present section overwrites all of them.
    if (!data) return;
    m_checkTime = ProfileDate::DecodeLocal(data["checkTime"]);
    m_result = ParseUpdateAction(data["result"].Text());
    m_version = data["version"].Text();
    m_messageShownTime = ProfileDate::DecodeLocal(data["messageShownTime"]);
}

Json ProfileVersionUpdate::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["checkTime"] = JSONUtils::EncodeDate(m_checkTime);
    // The action is stored as a word, which ParseUpdateAction reads back on load, so saved data
    // does not depend on the enumeration's numbers.
    out["result"] = std::string(UpdateActionToText(m_result));
    out["version"] = m_version;
    out["messageShownTime"] = JSONUtils::EncodeDate(m_messageShownTime);
    return out;
}

void ProfileVersionUpdate::SetCheckTime(const Engine::DateTime& value) {
    m_checkTime = ProfileDate::AsLocal(value);
}

void ProfileVersionUpdate::SetMessageShownTime(const Engine::DateTime& value) {
    m_messageShownTime = ProfileDate::AsLocal(value);
}

}  // namespace Corvane
