/*
 * Checks each frame whether the stored profile shows the terms as accepted, then starts the
 * platform's data collection and announces it a single time. The country takes a separate path:
 * Init asks the finder on the same node, and its answer reaches AnalyticsManager through a
 * callback. Neither path waits for the other.
 */
#include "services/cloudservices/ServicesAnalytics.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "foundation/AnalyticsManager.h"
#include "profile/Profile.h"
#include "sdk/cloudservices/CloudServices.h"
#include "services/segmentation/UserCountryFinder.h"

namespace Corvane {

namespace {

// Both "GB" and "UK" are listed, so either spelling of the country passes.
constexpr std::array<std::string_view, 21> OPEN_COUNTRIES = {"US", "GB", "UK", "CA", "AU", "NZ", "DE",
                                                             "AT", "CH", "FR", "SE", "DK", "NO", "FI",
                                                             "RU", "JP", "IL", "BR", "IT", "UA", "KR"};

}  // namespace

void ServicesAnalytics::Awake() {
    instance = this;
}

void ServicesAnalytics::Update() {
    TryInitialize();
}

bool ServicesAnalytics::Init() {
    UserCountryFinder* finder = node().GetComponent<UserCountryFinder>();
    if (!finder) {
        Engine::Log::Warning("[ServicesAnalytics] no UserCountryFinder on '" + node().name() +
                             "': the country stays unknown");
        return false;
    }
    // The reference is checked when the answer arrives, so an answer that comes after this
    // component is gone is dropped.
    finder->GetCountry([self = Engine::Ref<ServicesAnalytics>(this)](const std::string& country) {
        if (ServicesAnalytics* gate = self.get()) gate->OnCountryFound(country);
    });
    return true;
}

void ServicesAnalytics::OnCountryFound(const std::string& countryCode) {
    AnalyticsManager::SetCountryCode(countryCode);
}

void ServicesAnalytics::TryInitialize() {
    if (m_isInitialized || !Profile::loaded()) return;
    if (!Profile::instance().player().termsAccepted()) return;
    // Set before the start, so a start that throws is logged once and not repeated every frame,
    // and a handler of OnInitialized that calls back in returns at once.
    m_isInitialized = true;
    try {
        Sdk::CloudServices::Current().analytics().StartDataCollection();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[ServicesAnalytics] data collection did not start: ") + e.what());
    }
    OnInitialized.Raise();
}

bool ServicesAnalytics::IsUserCountryBlocked(std::string_view countryCode) {
    if (countryCode.empty()) return false;
    return std::find(OPEN_COUNTRIES.begin(), OPEN_COUNTRIES.end(), countryCode) == OPEN_COUNTRIES.end();
}

}  // namespace Corvane
