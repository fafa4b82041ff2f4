/*
 * GetCountry only stores the callback and enters DELAY; the lookup then runs as a state machine
 * that Update steps once per frame. DELAY reads the cached preference and either finishes or
 * enters RETRIEVING, which sends the request. The HTTP handler just leaves the reply in
 * m_response, and a later Update turns it into a country, stores it and passes it to Finish.
 * Cached value, reply and locale all go through NormalizeCountry, so an empty string is the single
 * sign of an unknown country.
 */
#include "services/segmentation/UserCountryFinder.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "sdk/nativebridge/NativeBridge.h"

namespace Corvane {

using Engine::Http;

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Normalised on reading as well, so a malformed preference counts as no cache and leads to a new
// request.
std::string StoredCountry() {
    return UserCountryFinder::NormalizeCountry(Engine::Preferences::GetString(UserCountryFinder::PLAYER_PREFS_KEY));
}

// An empty country is stored too. It reads back as no cache, so the next lookup asks the service
// again.
void StoreCountry(const std::string& country) {
    Engine::Preferences::SetString(UserCountryFinder::PLAYER_PREFS_KEY, country);
    Engine::Preferences::Save();
}

}  // namespace

std::string UserCountryFinder::URL() {
    const std::string host = Engine::BuildSettings::Get(HOST_SETTING);
    if (host.empty()) return {};
    std::string url = host.find("://") != std::string::npos ? host : "https://" + host;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + PATH;
}

std::string UserCountryFinder::NormalizeCountry(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // The size is taken after trimming: " us\n" goes on as "us" and becomes "US", while "USA" and
    // blank text end here.
    if (text.size() != 2) return {};
    std::string code;
    for (char c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return {};
        code += c;
    }
    return code;
}

std::string UserCountryFinder::GetLocaleCountry() {
    const std::optional<std::string> country = Sdk::NativeBridge::Current().LocaleCountry();
    return country ? NormalizeCountry(*country) : std::string();
}

void UserCountryFinder::ResetCountry() {
    Engine::Preferences::DeleteKey(PLAYER_PREFS_KEY);
    Engine::Preferences::Save();
    Engine::Log::Info("Removed cached user country");
}

void UserCountryFinder::LoadFields(const Engine::Fields& fields) {
    // Both spellings are accepted; if both are present, the one with the prefix is read last.
    for (const char* key : {"useDeviceLocaleWhenOffline", "m_useDeviceLocaleWhenOffline"}) {
        if (fields.Has(key)) fields.Read(key, m_useDeviceLocaleWhenOffline);
    }
}

bool UserCountryFinder::GetCountry(Callback callback) {
    // DONE is not refused, so a finished finder can be asked again and starts over from the cache.
    if (!callback || m_state == State::RETRIEVING) return false;
    m_callback = std::move(callback);
    SetState(State::DELAY);
    return true;
}

void UserCountryFinder::SetState(State state) {
    m_state = state;
    m_timer = 0.0;
    if (state == State::RETRIEVING) SendRequest();
}

void UserCountryFinder::SendRequest() {
    ReleaseRequest();
    Http::Request request;
    request.method = Http::Method::GET;
    request.url = URL();
    request.headers.emplace_back(AUTH_HEADER, Engine::BuildSettings::Get(TOKEN_SETTING));
    request.timeoutSeconds = REQUEST_TIMEOUT;
    // The handler keeps the number of its own attempt. If the answer to attempt 1 comes after
    // attempt 2 has begun, 1 != 2 and it is dropped.
    const std::uint64_t attempt = ++m_attempt;
    Engine::Ref<UserCountryFinder> self(this);
    m_request = Http::Send(std::move(request), [self, attempt](const Http::Response& response) {
        UserCountryFinder* finder = self.get();
        if (!finder || finder->m_attempt != attempt) return;
        finder->m_response = response;
    });
}

void UserCountryFinder::ReleaseRequest() {
    // An id of 0 means no request. This also runs after a reply has arrived, so Abort can be given
    // the id of a request that has already answered.
    if (m_request != 0) Http::Abort(m_request);
    m_request = 0;
    m_response.reset();
}

void UserCountryFinder::Finish(const std::string& country) {
    // The state is DONE and the member is emptied before the call, so the callback may itself call
    // GetCountry without its new callback being wiped afterwards.
    SetState(State::DONE);
    Callback callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback(country);
}

void UserCountryFinder::Update() {
    m_timer += Engine::Time::unscaledDeltaTime();
    switch (m_state) {
        case State::DELAY: {
            const std::string cached = StoredCountry();
            if (cached.empty()) {
                SetState(State::RETRIEVING);
            } else {
                Finish(cached);
            }
            break;
        }
        case State::RETRIEVING: {
            if (!m_response) break;  // still running
            // Moved out first, because ReleaseRequest clears m_response.
            const Http::Response response = std::move(*m_response);
            ReleaseRequest();
            if (response.result != Engine::HttpResult::SUCCESS) {
                // With no host set, the request is still sent with an empty address; that failure
                // is logged at debug level only.
                if (URL().empty()) {
                    Engine::Log::Debug("UserCountryFinder: no country service is configured");
                } else {
                    Engine::Log::Warning(std::string("UserCountryFinder: the country request failed: ") +
                                         Engine::ToString(response.result) + " " +
                                         std::to_string(response.responseCode));
                }
                // The answer is read back from the preference, so without the locale fallback a
                // country that another finder stored in the meantime is still used.
                if (m_useDeviceLocaleWhenOffline) StoreCountry(GetLocaleCountry());
                Finish(StoredCountry());
                break;
            }
            // A country code is two letters: a reply longer than MAX_REPLY_BYTES is not read at all.
            std::string country = response.body.size() <= MAX_REPLY_BYTES ? NormalizeCountry(response.body) : "";
            // Malformed and oversized replies are logged; an empty body counts as unknown without
            // a warning.
            if (country.empty() && !response.body.empty()) {
                Engine::Log::Warning("UserCountryFinder: the country service's reply is not a country code");
            }
            if (country.empty() && m_useDeviceLocaleWhenOffline) country = GetLocaleCountry();
            StoreCountry(country);
            Finish(country);
            break;
        }
        case State::INITIAL:
        case State::DONE:
            break;
    }
}

void UserCountryFinder::OnDestroy() {
    ReleaseRequest();
}

}  // namespace Corvane
