/*
 * Passes each report to a list of back ends that Init collects from the node tree and starts. The
 * report methods check that the list exists and tracking is on, fetch the ids and give FanOut a
 * lambda; FanOut calls the back ends one after another and catches what they throw. Shorter
 * overloads build a dictionary or one-element lists on the stack and forward to the general ones.
 * The session id and country code live in one static shared by all managers. AddCommonParams
 * stands apart and fills a caller's dictionary from the current AnalyticsParamsProvider.
 */
#include "foundation/AnalyticsManager.h"

#include <exception>
#include <utility>

#include "engine/platform/Guid.h"
#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"
#include "engine/time/DeviceClock.h"
#include "foundation/AnalyticsParamsProvider.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/Json.h"
#include "foundation/PlayerId.h"

namespace Corvane {

namespace {

// The ids and the country code of one run; a new runtime starts a new session.
struct RunIds {
    std::optional<std::string> sessionID;
    std::string countryCode;
};

// The ids and the reset callback are both set up on the first call. The reset destroys the session
// string, so a reference returned by sessionID() must not be kept across it.
RunIds& Ids() {
    static RunIds ids;
    static const auto token = Engine::RuntimeScope::Register("AnalyticsManager ids", [] { ids = RunIds(); });
    (void)token;
    return ids;
}

// Changes only A to Z, whatever the locale, and leaves other bytes alone: "Paid_EU" becomes
// "paid_eu".
std::string LowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::optional<AnalyticsLoggerBase::TransactionList> SingleElement(const std::string& type, const std::string& name,
                                                                  std::int32_t amount) {
    // An amount of 50 with type "coin" gives a list of one element; an amount of 0 or -5, or an
    // empty type, gives nullopt. The name is not checked.
    if (amount <= 0 || type.empty()) return std::nullopt;
    return AnalyticsLoggerBase::TransactionList{AnalyticsTransactionElement(type, name, amount)};
}

}  // namespace

// ---- ids

const std::string& AnalyticsManager::userID() {
    return PlayerId::Current();
}

const std::string& AnalyticsManager::sessionID() {
    RunIds& ids = Ids();
    if (!ids.sessionID) ids.sessionID = Engine::Guid::NewGuid();
    return *ids.sessionID;
}

const std::string& AnalyticsManager::countryCode() {
    return Ids().countryCode;
}

void AnalyticsManager::SetCountryCode(const std::string& countryCode) {
    Ids().countryCode = countryCode;
}

// ---- lifecycle

void AnalyticsManager::Awake() {
    if (!instance) instance = this;
}

void AnalyticsManager::Init() {
    std::vector<Engine::Ref<AnalyticsLoggerBase>> loggers;
    // The manager's own node first, then its active descendants depth-first.
    for (AnalyticsLoggerBase* logger : node().GetComponentsInChildren<AnalyticsLoggerBase>(false)) {
        loggers.emplace_back(logger);
    }
    // Once set, even an empty list counts as collected: Dropping() then depends on tracking alone,
    // and AddLogger starts new back ends itself.
    m_loggers = std::move(loggers);
    for (const auto& ref : *m_loggers) {
        if (AnalyticsLoggerBase* logger = ref.get()) StartLogger(*logger);
    }
    // Switched on only after the back ends have started, so a report made by one while it starts
    // is dropped unless tracking was already on. This also overrides an earlier
    // SetTracking(false).
    m_tracking = true;
    m_initialized = true;
    // Raised last, so a listener can report straight away and reach the back ends.
    OnInitialized.Raise();
}

void AnalyticsManager::StartLogger(AnalyticsLoggerBase& logger) {
    // Shared by Init and AddLogger. Because nothing escapes, one failing back end neither stops
    // the others from starting nor keeps AddLogger from appending it.
    try {
        logger.Init(userID(), sessionID());
    } catch (...) {
        // Kept all the same: a back end that failed to start decides itself what it does with reports.
        Engine::Log::Warning("AnalyticsManager: the back end on '" + logger.node().name() + "' failed to start");
    }
}

// Stops the back ends in report order, paused or not; one that throws does not keep the later ones
// from being stopped.
void AnalyticsManager::OnApplicationQuit() {
    if (!m_loggers) return;
    for (const auto& ref : *m_loggers) {
        AnalyticsLoggerBase* logger = ref.get();
        if (!logger) continue;
        try {
            logger->Terminate();
        } catch (...) {
            Engine::Log::Warning("AnalyticsManager: the back end on '" + logger->node().name() + "' failed to stop");
        }
    }
}

// Builds a new vector of plain pointers on each call and skips refs that yield null. The pointers
// are meant for immediate use, not for keeping.
std::vector<AnalyticsLoggerBase*> AnalyticsManager::loggers() const {
    std::vector<AnalyticsLoggerBase*> result;
    if (!m_loggers) return result;
    for (const auto& ref : *m_loggers) {
        if (AnalyticsLoggerBase* logger = ref.get()) result.push_back(logger);
    }
    return result;
}

// Reaches only the back ends listed now: before Init it does nothing, and one added later starts
// unpaused. Tracking is untouched, so reports still arrive at a paused back end.
void AnalyticsManager::Pause(bool pause) {
    for (AnalyticsLoggerBase* logger : loggers()) logger->SetPause(pause);
}

// ---- reports

template <class F>
void AnalyticsManager::FanOut(const char* what, const std::string& name, F&& report) {
    // A copy of the list: a back end that adds another during a report does not change this one.
    for (AnalyticsLoggerBase* logger : loggers()) {
        // The clock is read anew for each back end, so the timestamps of one report can differ
        // slightly. Reading it inside the try means a failure there is logged as well.
        try {
            report(*logger, Engine::DeviceClock::Current().UtcNow());
        } catch (...) {
            // The report's content is not logged: parameters may carry anything.
            Engine::Log::Warning(std::string("AnalyticsManager: the back end on '") + logger->node().name() +
                                 "' failed on " + what + " '" + name + "'");
        }
    }
}

void AnalyticsManager::ReportEvent(const std::string& eventID, AnalyticsParams* parameters) {
    if (Dropping()) return;
    const std::string& user = userID();
    const std::string& session = sessionID();
    // Each back end gets the same non-const pointer, so a key that one adds is seen by those after
    // it.
    FanOut("the event", eventID, [&](AnalyticsLoggerBase& logger, const Engine::DateTime& now) {
        logger.ReportEvent(user, session, now, eventID, parameters);
    });
}

void AnalyticsManager::ReportEvent(const std::string& eventID, const std::string& key, Value value) {
    // Lives only until this call returns, so a back end that sends later has to copy what it
    // needs.
    AnalyticsParams parameters;
    parameters.TryAdd(key, std::move(value));
    ReportEvent(eventID, &parameters);
}

void AnalyticsManager::ReportEvent(const std::string& eventID, const std::string& key0, Value param0,
                                   const std::string& key1, Value param1) {
    // If both keys are equal, the constructor keeps param0, logs a warning and drops param1.
    AnalyticsParams parameters{{key0, std::move(param0)}, {key1, std::move(param1)}};
    ReportEvent(eventID, &parameters);
}

void AnalyticsManager::ReportEvent(const std::string& eventID, const std::string& key0, Value param0,
                                   const std::string& key1, Value param1, const std::string& key2, Value param2) {
    AnalyticsParams parameters{{key0, std::move(param0)}, {key1, std::move(param1)}, {key2, std::move(param2)}};
    ReportEvent(eventID, &parameters);
}

void AnalyticsManager::ReportTransaction(const std::string& name, const std::string& spentType,
                                         const std::string& spentName, std::int32_t spentAmount,
                                         const std::string& receivedType, const std::string& receivedName,
                                         std::int32_t receivedAmount, AnalyticsParams* parameters) {
    if (Dropping()) return;
    // The optionals own the lists and outlive the synchronous fan-out below, which makes the
    // pointers into them valid for its whole length. Spending 100 with a received amount of 0
    // passes a one-element list and null.
    const auto spent = SingleElement(spentType, spentName, spentAmount);
    const auto received = SingleElement(receivedType, receivedName, receivedAmount);
    ReportTransaction(name, spent ? &*spent : nullptr, received ? &*received : nullptr, parameters);
}

void AnalyticsManager::ReportTransaction(const std::string& name, const TransactionList* spent,
                                         const TransactionList* received, AnalyticsParams* parameters) {
    // Tested here too because callers can use this overload directly.
    if (Dropping()) return;
    const std::string& user = userID();
    const std::string& session = sessionID();
    FanOut("the transaction", name, [&](AnalyticsLoggerBase& logger, const Engine::DateTime& now) {
        logger.ReportTransaction(user, session, now, name, spent, received, parameters);
    });
}

void AnalyticsManager::ReportIAP(const std::string& name, const Product& product, const TransactionList* received,
                                 AnalyticsParams* parameters) {
    if (Dropping()) return;
    const std::string& user = userID();
    const std::string& session = sessionID();
    FanOut("the purchase", name, [&](AnalyticsLoggerBase& logger, const Engine::DateTime& now) {
        logger.ReportIAP(user, session, now, name, product, received, parameters);
    });
}

// ---- common parameters

void AnalyticsManager::AddCommonParams(AnalyticsParams* parameters) {
    // The report methods do not call this; whoever wants these parameters has to ask for them.
    // TryAdd leaves the caller's own values in place.
    if (!parameters) return;
    const AnalyticsParamsProvider* provider = AnalyticsParamsProvider::Current();
    if (!provider) return;
    AnalyticsParams& p = *parameters;

    if (auto v = provider->playerLevel()) p.TryAdd("userLevel", *v);
    if (auto v = provider->coins()) p.TryAdd("userCoinBalance", *v);
    if (auto v = provider->trophies()) p.TryAdd("userTrophyBalance", *v);
    if (auto v = provider->sourceSegment()) p.TryAdd("userSegment", LowerAscii(EnumName(*v)));
    if (auto v = provider->matchesPlayed()) p.TryAdd("userMatchesPlayed", *v);
    if (auto counts = provider->resultCounts()) {
        // Sums the counts of every result that IsVictory accepts: two such results with 3 and 2
        // beside a defeat with 4 give 5. With counts but no victory the key is still added, as 0.
        std::int32_t won = 0;
        for (const auto& [result, count] : *counts) {
            if (IsVictory(result)) won += count;
        }
        p.TryAdd("userMatchesWon", won);
    }
    const std::optional<std::string> stage = provider->currentStageId();
    if (stage) p.TryAdd("userCurrentShowName", *stage);
    // The number is looked up from the stage id, so it needs a stage; a stage without an index is
    // reported by name alone.
    if (stage) {
        if (auto index = provider->stageIndex(*stage)) p.TryAdd("userCurrentShowNumber", *index);
    }
    const std::optional<int> streak = provider->currentWinStreak();
    if (streak) {
        // With the key absent the threshold is 0, so every player is a rising star.
        const std::int32_t required = Config::instance().GetValue<std::int32_t>("risingStar.winsRequired", 0);
        // With 3 wins required, a streak of 2 gives false and a streak of 3 gives true.
        p.TryAdd("userRisingStarStatus", *streak >= required);
        p.TryAdd("userCurrentWinStreak", *streak);
    }
    if (auto v = provider->nickname()) p.TryAdd("userName", *v);
    if (auto v = provider->avatarId()) p.TryAdd("userAvatar", *v);
    if (auto holdings = provider->boosterHoldings()) {
        Json balance = Json::object();
        std::int32_t total = 0;
        for (const AnalyticsParamsProvider::BoosterHolding& holding : *holdings) {
            // Locked boosters and empty holdings count nowhere: unlocked with 2, unlocked with 0
            // and locked with 5 give one entry and a total of 2.
            if (!holding.unlocked || holding.count <= 0) continue;
            balance[JSONUtils::EnumToKey(holding.type)] = holding.count;
            total += holding.count;
        }
        // Stored as JSON text because a parameter value can only be an integer, float, boolean or
        // string. Both keys are added even when no holding qualified, with a total of 0.
        p.TryAdd("userBoosterBalanceData", balance.dump());
        p.TryAdd("userTotalBoosterBalance", total);
    }
}

}  // namespace Corvane
