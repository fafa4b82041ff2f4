/*
 * Fetches a manifest that maps version conditions to update actions and keeps the action for the
 * running app version in the profile. Init chooses between a new request and the stored result.
 * Update then waits for the reply, hands it to ParseResponse and ends in DONE, or in ERROR, from
 * which it retries after RETRY_INTERVAL. HandleMandatoryUpdate and HandleSuggestedUpdate answer
 * from the profile section and accept its result only if it was stored for the version now
 * running.
 */
#include "services/versionupdate/VersionUpdateManager.h"

#include <charconv>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSpan.h"
#include "foundation/Config.h"
#include "foundation/Json.h"
#include "profile/Profile.h"

namespace Corvane {

using Engine::Http;

std::string VersionUpdateManager::URL() {
    const std::string host = Engine::BuildSettings::Get(HOST_SETTING);
    if (host.empty()) return {};
    if (host.find("://") != std::string::npos) return host + MANIFEST_PATH;
    return "https://" + host + MANIFEST_PATH;
}

VersionUpdateManager::Action VersionUpdateManager::ParseAction(std::string_view text) {
    return ParseUpdateAction(text);
}

// Accepts two to four non-negative whole numbers separated by dots: "1.2.3" gives {1, 2, 3}. "5",
// "1..2", "1.2." and "1.2b" are all refused.
std::optional<std::vector<long long>> VersionUpdateManager::ParseVersion(std::string_view text) {
    std::vector<long long> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        if (part.empty()) return std::nullopt;
        long long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it can't use, so the end has to be compared to
        // catch "2b"; a number too large for long long comes back as an error.
        if (error != std::errc{} || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

bool VersionUpdateManager::CheckMatch(std::string_view condition, std::string_view appVersion) {
    // Two-character operators come before their one-character beginnings. Otherwise "<=2.0" would
    // match "<" and leave "=2.0", which is no version.
    static constexpr std::string_view PREFIXES[] = {"<=", "<", ">=", ">", "="};
    for (const std::string_view prefix : PREFIXES) {
        if (!condition.starts_with(prefix)) continue;
        // Parts are compared as numbers, so "<1.10" matches a running 1.9, which a text comparison
        // would reject. If either side can't be parsed, the condition doesn't match.
        const auto wanted = ParseVersion(condition.substr(prefix.size()));
        const auto running = ParseVersion(appVersion);
        if (!wanted || !running) return false;
        // Part by part from the left; an absent part is lower than any present one (1.2 < 1.2.0).
        const auto order = *running <=> *wanted;
        if (prefix == "<=") return order <= 0;
        if (prefix == "<") return order < 0;
        if (prefix == ">=") return order >= 0;
        if (prefix == ">") return order > 0;
        return order == 0;
    }
    // Without an operator the texts must be identical: "1.2" does not match a running "1.2.0", nor
    // does "1.02" match "1.2".
    return condition == appVersion;
}

void VersionUpdateManager::Awake() {
    if (!instance) instance = this;
}

void VersionUpdateManager::Init() {
    ProfileVersionUpdate& section = Profile::instance().versionUpdate();
    const std::string& appVersion = Engine::Application::version();
    // A result stored for another app version is dropped before the check time is read below.
    if (section.version() != appVersion) section.Reset();
    const Engine::DateTime now = Engine::DeviceClock::Current().LocalNow();
    if ((now - section.checkTime()).TotalHours() >= VERSION_CHECK_INTERVAL_HOURS) {
        SetState(State::RETRIEVING);
    } else {
        SetState(State::DONE);
    }
    m_initialized = true;
}

// The state is not consulted, so a stored mandatory result holds even while a new request is
// running or has failed.
bool VersionUpdateManager::HandleMandatoryUpdate() const {
    const ProfileVersionUpdate& section = Profile::instance().versionUpdate();
    return section.result() == Action::MANDATORY_UPDATE && section.version() == Engine::Application::version();
}

// True tells the caller to show the message now. The time is recorded before returning, so a
// second call within the interval gets false.
bool VersionUpdateManager::HandleSuggestedUpdate() {
    if (m_state != State::DONE) return false;
    ProfileVersionUpdate& section = Profile::instance().versionUpdate();
    if (section.result() != Action::SUGGESTED_UPDATE || section.version() != Engine::Application::version()) {
        return false;
    }
    const Engine::DateTime now = Engine::DeviceClock::Current().LocalNow();
    const int interval = Config::instance().GetValue<int>(SUGGESTED_INTERVAL_KEY, 0);
    // With an interval of 24, a message shown 23.5 hours ago still blocks the next one. The
    // default of 0 sets no waiting time.
    if ((now - section.messageShownTime()).TotalHours() < static_cast<double>(interval)) return false;
    section.SetMessageShownTime(now);
    Profile::instance().Save();
    return true;
}

// False leaves the profile untouched and makes Update enter ERROR; true means that a result was
// stored, even if it is NONE.
bool VersionUpdateManager::ParseResponse(std::string_view body) {
    if (body.empty()) return false;
    Action action = Action::NONE;
    try {
        const Json document = Json::parse(body);
        const std::string& appVersion = Engine::Application::version();
        // A document without "versions" is a valid answer that asks for no update.
        if (document.is_object() && document.contains("versions")) {
            const Json& versions = document.at("versions");
            if (!versions.is_object()) return false;
            // Any platform other than iOS reads the "android" entry.
            const char* platformKey = Engine::Application::platform() == "iOS" ? "ios" : "android";
            for (const auto& [condition, entry] : versions.items()) {
                // The first matching condition decides and ends the search, even if its entry
                // lacks the platform key and so yields "none".
                if (!CheckMatch(condition, appVersion)) continue;
                std::string text = "none";
                // A value that isn't a string throws here, and the catch below turns that into a
                // failed parse.
                if (entry.is_object() && entry.contains(platformKey)) text = entry.at(platformKey).get<std::string>();
                action = ParseAction(text);
                break;
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    ProfileVersionUpdate& section = Profile::instance().versionUpdate();
    section.SetResult(action);
    section.SetCheckTime(Engine::DeviceClock::Current().LocalNow());
    section.SetVersion(Engine::Application::version());
    Profile::instance().Save();
    return true;
}

void VersionUpdateManager::SimulateSuggested() {
    ProfileVersionUpdate& section = Profile::instance().versionUpdate();
    section.SetResult(Action::SUGGESTED_UPDATE);
    section.SetVersion(Engine::Application::version());
    // The minimum date makes the waiting interval count as over, and DONE is the state
    // HandleSuggestedUpdate requires.
    section.SetMessageShownTime(Engine::DateTime::MinValue);
    Profile::instance().Save();
    SetState(State::DONE);
}

void VersionUpdateManager::SimulateMandatory() {
    ProfileVersionUpdate& section = Profile::instance().versionUpdate();
    section.SetResult(Action::MANDATORY_UPDATE);
    section.SetVersion(Engine::Application::version());
    Profile::instance().Save();
    SetState(State::DONE);
}

// Resetting the timer here makes RETRY_INTERVAL count from the moment of failure.
void VersionUpdateManager::SetState(State state) {
    m_state = state;
    m_timer = 0.0;
    if (state == State::RETRIEVING) SendRequest();
}

void VersionUpdateManager::SendRequest() {
    ReleaseRequest();
    Http::Request request;
    request.method = Http::Method::GET;
    request.url = URL();
    request.timeoutSeconds = REQUEST_TIMEOUT;
    // Raised for each request, so a late answer to an earlier one no longer matches and is
    // ignored.
    const std::uint64_t attempt = ++m_attempt;
    Engine::Ref<VersionUpdateManager> self(this);
    m_request = Http::Send(std::move(request), [self, attempt](const Http::Response& response) {
        VersionUpdateManager* manager = self.get();
        if (!manager || manager->m_attempt != attempt) return;
        manager->m_response = response;
    });
}

void VersionUpdateManager::ReleaseRequest() {
    if (m_request != 0) Http::Abort(m_request);
    m_request = 0;
    m_response.reset();
}

void VersionUpdateManager::Update() {
    m_timer += Engine::Time::unscaledDeltaTime();
    switch (m_state) {
        case State::ERROR:
            if (m_timer >= RETRY_INTERVAL) SetState(State::RETRIEVING);
            break;
        case State::RETRIEVING: {
            if (!m_response) break;
            const Http::Response response = std::move(*m_response);
            ReleaseRequest();
            // An unset host also ends up here if its empty address makes the request fail, and is
            // then retried like other failures.
            if (response.result != Engine::HttpResult::SUCCESS) {
                SetState(State::ERROR);
                break;
            }
            SetState(ParseResponse(response.body) ? State::DONE : State::ERROR);
            break;
        }
        case State::INITIAL:
        case State::DONE:
            break;
    }
}

void VersionUpdateManager::OnDestroy() {
    ReleaseRequest();
}

}  // namespace Corvane
