#pragma once
// The product-analytics gate of the cloud-services platform: the platform collects nothing until the
// player has accepted the terms. Every frame (and at once when the splash screen records the acceptance)
// it checks the stored profile and, the first time the terms read as accepted, starts the platform's data
// collection and raises OnInitialized, once per run. It also fills the analytics core's country code from
// the country finder on its own object, when the start routine of GameServicesInitializer calls Init.
// Lives on the boot scene's services object, across scene loads.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"

namespace Corvane {

class ServicesAnalytics final : public Engine::Component {
public:
    // The last one that woke.
    static inline Engine::InstanceSlot<ServicesAnalytics> instance;
    // Raised once, when data collection starts.
    static inline Engine::Event<> OnInitialized;

    // True from the start of data collection on; never goes back.
    bool isInitialized() const { return m_isInitialized; }

    // Asks the UserCountryFinder on this object for the country, answered to OnCountryFound. False, with a
    // warning, when the object has no finder (the start routine then stops there).
    bool Init();
    // Stores the answer, unchanged, as AnalyticsManager::countryCode.
    void OnCountryFound(const std::string& countryCode);
    // Starts data collection once the loaded profile says the terms were accepted; reads nothing before the
    // profile has loaded, and does nothing once started.
    void TryInitialize();

    // Whether a country falls outside the markets the game is published for: false for an empty code,
    // otherwise true unless the code is one of the listed ones (exact, case-sensitive: "gb" is blocked).
    static bool IsUserCountryBlocked(std::string_view countryCode);

protected:
    void Awake() override;
    void Update() override;

private:
    bool m_isInitialized = false;
};

}  // namespace Corvane
