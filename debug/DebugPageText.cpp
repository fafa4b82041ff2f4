/*
 * Makes display strings from dates, enumeration names, JSON values and parameter names, without
 * any state of its own. RemoteMarker relies on RemoteConfigKey for the key it looks up in Config.
 */
#include "debug/DebugPageText.h"

#include <algorithm>
#include <cstdio>

#include "foundation/Config.h"
#include "foundation/NumberText.h"
#include "foundation/Utils.h"
#include "services/notifications/LocalNotificationsManager.h"

namespace Corvane {

namespace {

// Works in one pass from left to right and never looks again at what it inserted, so eight blanks
// replaced four by one become two, not one. `from` must not be empty, or the search would find the
// same place forever.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::string DebugPageText::FormatSeconds(const Engine::DateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d, %02d:%02d:%02d", date.Year(), date.Month(), date.Day(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

std::string DebugPageText::EnumTitle(std::string_view name) {
    std::string spaced(name);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    return Utils::ToTitleCase(spaced);
}

std::string DebugPageText::RemoteValueText(const Json* value) {
    std::string text;
    if (value && !value->is_null()) {
        if (value->is_string())
            text = value->get<std::string>();
        else if (value->is_structured())
            text = value->dump(4);
        else
            text = value->dump();
    }
    text = std::string(NumberText::Trim(text));
    // The pair goes before its single characters; otherwise "\r\n" would become two blanks.
    ReplaceAll(text, "\r\n", " ");
    ReplaceAll(text, "\n", " ");
    ReplaceAll(text, "\r", " ");
    ReplaceAll(text, "\t", " ");
    // Comes last because breaks and tabs have just added blanks. A break followed by a four-blank
    // indent is five blanks by now and ends up as two.
    ReplaceAll(text, "    ", " ");
    return text;
}

std::string DebugPageText::RemoteConfigKey(std::string_view name) {
    static constexpr std::string_view PREFIX = "config";
    // The prefix and one separator must fit, seven characters in all. "config_ads_interval" loses
    // those seven and gives "ads.interval".
    if (name.substr(0, PREFIX.size()) != PREFIX || name.size() < PREFIX.size() + 1) return {};
    std::string key(name.substr(PREFIX.size() + 1));
    std::replace(key.begin(), key.end(), '_', '.');
    return key;
}

std::string DebugPageText::RemoteMarker(std::string_view name) {
    static constexpr std::string_view PREFIX = "config";
    if (name.substr(0, PREFIX.size()) != PREFIX) return {};
    return Config::instance().ContainsKey(RemoteConfigKey(name)) ? std::string() : std::string(MISSING_MARKER);
}

std::vector<std::string> DebugPageText::NotificationNames() {
    std::vector<std::string> names;
    for (const auto& [name, properties] : LocalNotificationsManager::NOTIFICATION_PROPERTIES()) names.push_back(name);
    // The page lays out its buttons in this order, so it must not depend on that of the property
    // table. The comparison is by character code, which puts capitals before small letters.
    std::sort(names.begin(), names.end());
    return names;
}

std::string DebugPageText::NotificationButtonTitle(std::string_view name) {
    return "Send \"" + Utils::ToTitleCase(name) + "\"";
}

}  // namespace Corvane
