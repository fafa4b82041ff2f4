#pragma once
// Starts the install-attribution SDK as the boot scene wakes, under the player's id, with the account's
// developer key (the build setting "attributionDevKey"), and keeps what the SDK reports: the install's
// conversion data, or why none came, and the app-open data of the link that opened the game. The texts are
// kept for the run, so services that start later read them; the events tell those already listening.
//
// A late reader follows one pattern: when the stored text is empty it subscribes to the event, otherwise it
// uses the stored text at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "sdk/attribution/AttributionListener.h"

namespace Corvane {

class AttributionInitializer final : public Engine::Component, public Sdk::AttributionListener {
public:
    static constexpr const char* DEV_KEY_SETTING = "attributionDevKey";

    // The names keep the SDK team's spelling, which the rest of the game follows.
    static inline Engine::Event<const std::string&> OnCoversionDataReceived;
    static inline Engine::Event<const std::string&> OnCoversionDataFail;
    static inline Engine::Event<const std::string&> OnAttributionDataReceived;

    // Empty until the SDK calls back; each later callback overwrites its text.
    static const std::string& conversionData();
    static const std::string& conversionDataFail();
    static const std::string& attributionData();

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

protected:
    void Awake() override;
};

}  // namespace Corvane
