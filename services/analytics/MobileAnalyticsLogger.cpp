/*
 * Init starts an asynchronous dependency check that leaves its result in a shared atomic.
 * TakeDependencyCheck polls that atomic and, on success, sets m_analyticsInstance, the pointer
 * that gates everything sent to the SDK. From then on ReportEvent copies, completes, filters,
 * converts and caps an event's parameters, while ad impressions take a shorter path with a fixed
 * parameter list. Events that arrive before the pointer is set are dropped, not queued.
 */
#include "services/analytics/MobileAnalyticsLogger.h"

#include <exception>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Utf8.h"
#include "foundation/AnalyticsManager.h"
#include "match/Level.h"
#include "sdk/ads/AdMediation.h"

namespace Corvane {

namespace {

// The first `count` code points of `text`.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    // pos is a byte offset that moves one whole code point per step, so the cut does not split a
    // multi-byte character. With "aé" and a count of 2 it ends at 3, since the second letter takes
    // two bytes.
    std::size_t pos = 0;
    char32_t codePoint = 0;
    for (std::size_t taken = 0; taken < count && Engine::Utf8::Next(text, pos, codePoint); ++taken) {
    }
    return text.substr(0, pos);
}

}  // namespace

void MobileAnalyticsLogger::Init(const std::string& userID, const std::string& sessionID) {
    (void)sessionID;
    m_userID = userID;
    // The completion captures its own shared pointer to this atomic, not the logger, so it can
    // store its result after the logger is gone. PENDING works as a marker only while no
    // DependencyStatus has the value -1.
    m_checkOutcome = std::make_shared<std::atomic<int>>(PENDING);
    try {
        // The completion may run on any thread: it only stores the outcome.
        Sdk::MobileAnalytics::Current().CheckDependenciesAsync(
            [outcome = m_checkOutcome](Sdk::DependencyStatus status) {
                // Pairs with the acquire load in TakeDependencyCheck.
                outcome->store(static_cast<int>(status), std::memory_order_release);
            });
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[MobileAnalyticsLogger] the dependency check did not start: ") + e.what());
        // Ends the polling: m_analyticsInstance stays null, so later events and impressions return
        // early.
        m_checkTaken = true;
    }
    m_onImpression = Sdk::AdMediation::Current().OnImpressionDataReady.Subscribe(
        this, [this](const Sdk::ImpressionData* data) { OnImpressionDataReadyEvent(data); });
    m_onLevelEnded = Level::OnEnded.Subscribe(this, [this](Level& level) { OnLevelEnded(level); });
}

// Both callbacks capture this, so their handles are given up here. The dependency check needs no
// such step because its completion touches only the shared atomic.
void MobileAnalyticsLogger::Terminate() {
    m_onImpression = {};
    m_onLevelEnded = {};
}

void MobileAnalyticsLogger::Update() {
    TakeDependencyCheck();
}

void MobileAnalyticsLogger::TakeDependencyCheck() {
    if (m_checkTaken || !m_checkOutcome) return;
    const int outcome = m_checkOutcome->load(std::memory_order_acquire);
    if (outcome == PENDING) return;
    // Set before the status is examined, so a failed check is logged once and not on each frame.
    m_checkTaken = true;
    const auto status = static_cast<Sdk::DependencyStatus>(outcome);
    if (status != Sdk::DependencyStatus::AVAILABLE) {
        // A device without the SDK runs without it as designed; only an SDK that is there and fails is a fault.
        const std::string line =
            std::string("[MobileAnalyticsLogger] could not resolve all dependencies: ") + Sdk::ToString(status);
        if (Sdk::MobileAnalytics::Current().present())
            Engine::Log::Error(line);
        else
            Engine::Log::Info(line);
        return;
    }
    // The only place the pointer is set, so the user id reaches the SDK before the first event
    // does.
    m_analyticsInstance = &Sdk::MobileAnalytics::Current();
    m_analyticsInstance->SetUserId(m_userID);
}

void MobileAnalyticsLogger::ReportEvent(const std::string& userID, const std::string& sessionID,
                                        const Engine::DateTime& timestamp, const std::string& eventID,
                                        AnalyticsParams* parameters) {
    (void)userID;
    (void)sessionID;
    (void)timestamp;
    // Polling here as well as in Update lets an event through when the check finished after the
    // last frame's poll.
    TakeDependencyCheck();
    if (!m_analyticsInstance || pause()) return;
    // A copy: the other back ends get the caller's parameters as they were.
    AnalyticsParams own = parameters ? *parameters : AnalyticsParams();
    AnalyticsManager::AddCommonParams(&own);
    // Filtering comes before the cap, so entries with overlong keys use up none of the 25 places.
    // With 20 own and 8 common parameters, one of them dropped for its key, 27 remain and the last
    // two, both common ones, are cut.
    std::vector<Sdk::AnalyticsParameter> converted = ConvertToAnalyticsParameters(FilterParameters(own));
    if (converted.size() > MAX_PARAMETERS) converted.resize(MAX_PARAMETERS);
    m_analyticsInstance->LogEvent(eventID, converted);
}

AnalyticsParams MobileAnalyticsLogger::FilterParameters(const AnalyticsParams& parameters) {
    AnalyticsParams filtered;
    for (const auto& [key, value] : parameters) {
        try {
            if (Engine::Utf8::CodePointLength(key) > MAX_KEY_LENGTH) continue;
            const std::string* text = std::get_if<std::string>(&value);
            // text is null for numbers and bools, which therefore go through unchanged.
            if (text && Engine::Utf8::CodePointLength(*text) > MAX_TEXT_LENGTH) {
                filtered.Set(key, FirstCharacters(*text, MAX_TEXT_LENGTH));
            } else {
                filtered.Set(key, value);
            }
        } catch (const std::exception&) {
            // One bad entry is dropped; the rest still go.
        }
    }
    return filtered;
}

std::vector<Sdk::AnalyticsParameter> MobileAnalyticsLogger::ConvertToAnalyticsParameters(
    const AnalyticsParams& parameters) {
    std::vector<Sdk::AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [key, value] : parameters) converted.push_back(ConvertSingleParameter(key, value));
    return converted;
}

Sdk::AnalyticsParameter MobileAnalyticsLogger::ConvertSingleParameter(const std::string& key,
                                                                      const AnalyticsParams::Value& value) {
    // std::visit picks the overload by the stored type, so a new alternative in
    // AnalyticsParams::Value needs an overload here before this compiles.
    struct Convert {
        Sdk::AnalyticsParameter::Value operator()(bool v) const { return std::int64_t{v ? 1 : 0}; }
        Sdk::AnalyticsParameter::Value operator()(std::int32_t v) const { return std::int64_t{v}; }
        Sdk::AnalyticsParameter::Value operator()(float v) const { return static_cast<double>(v); }
        Sdk::AnalyticsParameter::Value operator()(const std::string& v) const { return v; }
    };
    try {
        return {key, std::visit(Convert{}, value)};
    } catch (const std::exception&) {
        // A value that cannot be converted still keeps its key, with an empty text.
        return {key, std::string()};
    }
}

void MobileAnalyticsLogger::OnImpressionDataReadyEvent(const Sdk::ImpressionData* impressionData) {
    TakeDependencyCheck();
    // Unlike ReportEvent this does not ask pause(), so revenue is logged while ordinary events are
    // held back. An impression without a revenue figure is sent with 0.0.
    if (!impressionData || !m_analyticsInstance) return;
    try {
        m_analyticsInstance->LogEvent("custom_ad_impression", {{"ad_platform", std::string("ironSource")},
                                                               {"ad_source", impressionData->adNetwork},
                                                               {"ad_unit_name", impressionData->adUnit},
                                                               {"ad_format", impressionData->instanceName},
                                                               {"currency", std::string("USD")},
                                                               {"value", impressionData->revenue.value_or(0.0)}});
    } catch (const std::exception&) {
        // Revenue reporting never disturbs the game.
    }
}

void MobileAnalyticsLogger::OnLevelEnded(Level& level) {
    (void)level;  // nothing to report at the end of a match for now
}

}  // namespace Corvane
