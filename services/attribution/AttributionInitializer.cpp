/*
 * Stores each SDK text before raising its event, so a handler that reads the static accessor
 * already finds the new value. The texts sit in one function-local object shared by all instances,
 * so readers do not need the component itself. Awake registers this object as the listener, sets
 * the player id and only then starts the SDK.
 */
#include "services/attribution/AttributionInitializer.h"

#include <exception>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"
#include "foundation/AnalyticsManager.h"
#include "sdk/attribution/InstallAttribution.h"

namespace Corvane {

namespace {

struct Stored {
    std::string conversionData;
    std::string conversionDataFail;
    std::string attributionData;
};

// What the SDK reported in this runtime; a new runtime starts with nothing.
Stored& stored() {
    static Stored texts;
    // Registered once, on the first call, because the token is static too. The reset assigns to
    // the same object, so references handed out earlier stay valid and then read as empty.
    static const auto token = Engine::RuntimeScope::Register("AttributionInitializer data", [] { texts = {}; });
    (void)token;
    return texts;
}

}  // namespace

const std::string& AttributionInitializer::conversionData() {
    return stored().conversionData;
}
const std::string& AttributionInitializer::conversionDataFail() {
    return stored().conversionDataFail;
}
const std::string& AttributionInitializer::attributionData() {
    return stored().attributionData;
}

void AttributionInitializer::Awake() {
    Engine::SceneManager::DontDestroyOnLoad(&node());
    // A std::exception from one call skips the calls after it and ends as a warning; boot goes on,
    // and the texts stay empty unless the SDK still calls back.
    try {
        Sdk::InstallAttribution& sdk = Sdk::InstallAttribution::Current();
        // No application id on Android.
        sdk.Init(Engine::BuildSettings::Get(DEV_KEY_SETTING), "", this);
        sdk.SetCustomerUserId(AnalyticsManager::userID());
        sdk.Start();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[AttributionInitializer] the attribution SDK did not start: ") + e.what());
    }
}

void AttributionInitializer::OnConversionDataSuccess(const std::string& conversionData) {
    stored().conversionData = conversionData;
    OnCoversionDataReceived.Raise(conversionData);
}

void AttributionInitializer::OnConversionDataFail(const std::string& error) {
    stored().conversionDataFail = error;
    OnCoversionDataFail.Raise(stored().conversionDataFail);
}

void AttributionInitializer::OnAppOpenAttribution(const std::string& attributionData) {
    stored().attributionData = attributionData;
    OnAttributionDataReceived.Raise(attributionData);
}

void AttributionInitializer::OnAppOpenAttributionFailure(const std::string& error) {
    (void)error;  // nothing to keep: the link simply did not tell us anything
}

}  // namespace Corvane
