#pragma once
// Passes analytics events to the mobile product-analytics SDK under its limits (at most 25 parameters,
// keys under 25 characters, texts under 100), the event's own parameters first and the common player
// parameters after them, and logs the revenue of every ad impression there.
//
// The SDK is usable only once its dependency check reports every dependency available. The check may end
// on another thread: its completion only stores the outcome, and the main thread takes it (each frame and
// before each report), so nothing reaches the SDK from that thread and nothing is logged before the main
// thread has seen the outcome. Any other outcome leaves one error line and the logger inactive for the run.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/AnalyticsLoggerBase.h"
#include "sdk/ads/ImpressionData.h"
#include "sdk/mobileanalytics/MobileAnalytics.h"

namespace Corvane {

class Level;

class MobileAnalyticsLogger final : public AnalyticsLoggerBase {
public:
    static constexpr std::size_t MAX_PARAMETERS = 25;
    static constexpr std::size_t MAX_KEY_LENGTH = 24;   // characters; longer keys are dropped
    static constexpr std::size_t MAX_TEXT_LENGTH = 99;  // characters; longer texts are cut

    void Init(const std::string& userID, const std::string& sessionID) override;
    void Terminate() override;
    void ReportEvent(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                     const std::string& eventID, AnalyticsParams* parameters) override;

    // Entry by entry: keys of 25 characters or more dropped, texts of 100 or more cut to their first 99.
    static AnalyticsParams FilterParameters(const AnalyticsParams& parameters);
    static std::vector<Sdk::AnalyticsParameter> ConvertToAnalyticsParameters(const AnalyticsParams& parameters);
    // A bool as 1 or 0, whole numbers widened to 64 bits, floats to double, texts as they are.
    static Sdk::AnalyticsParameter ConvertSingleParameter(const std::string& key, const AnalyticsParams::Value& value);

    // "custom_ad_impression" with the impression's network, unit, instance and revenue, for every
    // impression (banners too), paused or not, once the SDK is usable.
    void OnImpressionDataReadyEvent(const Sdk::ImpressionData* impressionData);
    void OnLevelEnded(Level& level);

    // Whether the SDK has been found usable (as seen by the main thread).
    bool active() const { return m_analyticsInstance != nullptr; }

protected:
    void Update() override;

private:
    // The check's outcome as the completion left it: PENDING until then.
    static constexpr int PENDING = -1;
    void TakeDependencyCheck();

    Sdk::MobileAnalytics* m_analyticsInstance = nullptr;
    std::string m_userID;
    std::shared_ptr<std::atomic<int>> m_checkOutcome;  // shared with the completion, which may outlive us
    bool m_checkTaken = false;
    Engine::Subscription m_onImpression;
    Engine::Subscription m_onLevelEnded;
};

}  // namespace Corvane
