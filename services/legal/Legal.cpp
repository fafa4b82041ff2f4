#include "services/legal/Legal.h"

#include <map>

#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/TextCase.h"

namespace Corvane {

namespace {

struct Pages {
    std::string defaultUrl;
    std::map<std::string, std::string> byCountry;  // lower-case country code -> address
};

// Japan has an entry of its own, for now with the same page as everyone else.
Pages MakePages(const char* setting) {
    Pages pages;
    pages.defaultUrl = Engine::BuildSettings::Get(setting);
    pages.byCountry["jp"] = pages.defaultUrl;
    return pages;
}

// Read at each use: the settings may be overridden (by the environment, or a test) after the start.
Pages TermsPages() {
    return MakePages(Legal::TERMS_SETTING);
}

Pages PrivacyPages() {
    return MakePages(Legal::PRIVACY_SETTING);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string PageFor(const Pages& pages, std::string_view countryCode) {
    if (countryCode.empty()) return {};
    while (!countryCode.empty() && IsBlank(countryCode.front())) countryCode.remove_prefix(1);
    while (!countryCode.empty() && IsBlank(countryCode.back())) countryCode.remove_suffix(1);
    std::string key;
    for (char c : countryCode) key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    const auto found = pages.byCountry.find(key);
    return found != pages.byCountry.end() ? found->second : pages.defaultUrl;
}

void Open(const std::string& url) {
    if (url.empty()) return;
    // Only a secure web page opens; a setting naming anything else (a plain http page, a mail address, a
    // file) is a broken build and opens nothing.
    if (Engine::TextCase::ToLowerInvariant(url.substr(0, 6)) != "https:") {
        Engine::Log::Warning("Legal: only https pages are opened");
        return;
    }
    if (!Engine::Application::OpenURL(url)) Engine::Log::Warning("Legal: the page could not be opened: " + url);
}

}  // namespace

std::string Legal::TermsOfServiceUrl(std::string_view countryCode) {
    return PageFor(TermsPages(), countryCode);
}
std::string Legal::PrivacyPolicyUrl(std::string_view countryCode) {
    return PageFor(PrivacyPages(), countryCode);
}
void Legal::OpenTermsOfService(std::string_view countryCode) {
    Open(TermsOfServiceUrl(countryCode));
}
void Legal::OpenPrivacyPolicy(std::string_view countryCode) {
    Open(PrivacyPolicyUrl(countryCode));
}

}  // namespace Corvane
