#pragma once
// The player's country, asked once per request. The answer cached in the preference "UserCountry" is
// shared by every finder: once a country is cached no finder reaches the network again. Otherwise the
// finder asks the country service (a GET of "/country_corv" on the build setting "countryServiceHost",
// authorised by the build setting "countryServiceToken" in the header "HTTPS-PAVEK-AUTH", 4 s timeout,
// the reply is the code as plain text) and, when that fails and the finder allows it, falls back to the
// device locale's country.
//
// Whatever comes from outside (the reply, at most 64 bytes, the cached value, the locale) counts only as a
// two-letter code A-Z after trimming and upper-casing; anything else is an unknown country, the empty text.
//
// The callback is called once, from a later frame's update, on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/Http.h"

namespace Corvane {

class UserCountryFinder final : public Engine::Component {
public:
    enum class State { INITIAL = 0, DELAY = 1, RETRIEVING = 2, DONE = 3 };
    using Callback = std::function<void(const std::string& country)>;

    static constexpr const char* PLAYER_PREFS_KEY = "UserCountry";
    static constexpr double REQUEST_TIMEOUT = 4.0;
    static constexpr const char* PATH = "/country_corv";
    static constexpr const char* AUTH_HEADER = "HTTPS-PAVEK-AUTH";
    static constexpr const char* HOST_SETTING = "countryServiceHost";
    static constexpr const char* TOKEN_SETTING = "countryServiceToken";
    // Longer replies count as no answer.
    static constexpr std::size_t MAX_REPLY_BYTES = 64;

    // The service's address: "https://<host>/country_corv" (a host setting naming its scheme is kept);
    // "" when the host setting is empty.
    static std::string URL();
    // `text` trimmed and upper-cased when that is two letters A-Z; "" otherwise.
    static std::string NormalizeCountry(std::string_view text);
    // The device locale's country in upper case; "" when it cannot be told.
    static std::string GetLocaleCountry();
    // Forgets the cached country.
    static void ResetCountry();

    // False, doing nothing, without a callback or while a request is in flight. Otherwise remembers the
    // callback (replacing one not yet called) and starts the lookup on the next frame.
    bool GetCountry(Callback callback);

    State state() const { return m_state; }
    bool useDeviceLocaleWhenOffline() const { return m_useDeviceLocaleWhenOffline; }
    void SetUseDeviceLocaleWhenOffline(bool use) { m_useDeviceLocaleWhenOffline = use; }

    // Field: "useDeviceLocaleWhenOffline" (bool, default false).
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetState(State state);
    void SendRequest();
    void ReleaseRequest();
    void Finish(const std::string& country);

    bool m_useDeviceLocaleWhenOffline = false;
    State m_state = State::INITIAL;
    double m_timer = 0.0;  // unscaled seconds in the current state
    Engine::Http::RequestId m_request = 0;
    std::uint64_t m_attempt = 0;
    std::optional<Engine::Http::Response> m_response;
    Callback m_callback;
};

}  // namespace Corvane
