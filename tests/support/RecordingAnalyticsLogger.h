#pragma once
// An analytics back end for tests: it records every report it is given (unless paused) with the ids and
// the timestamp the manager stamped on it, and a copy of the parameters as they stood when it received
// them. It can be told to throw, to show that the manager goes on with the next back end.
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/AnalyticsLoggerBase.h"
#include "foundation/AnalyticsParams.h"

namespace TestSupport {

// The keys of the common player parameters, in the order a back end appends them after the caller's own.
inline const std::vector<std::string> COMMON_PARAM_KEYS = {"userLevel",
                                                           "userCoinBalance",
                                                           "userTrophyBalance",
                                                           "userSegment",
                                                           "userMatchesPlayed",
                                                           "userMatchesWon",
                                                           "userCurrentShowName",
                                                           "userCurrentShowNumber",
                                                           "userRisingStarStatus",
                                                           "userCurrentWinStreak",
                                                           "userName",
                                                           "userAvatar",
                                                           "userBoosterBalanceData",
                                                           "userTotalBoosterBalance"};

class RecordingAnalyticsLogger : public Corvane::AnalyticsLoggerBase {
public:
    enum class Kind { EVENT, TRANSACTION, IAP };

    struct Report {
        Kind kind = Kind::EVENT;
        std::string userID;
        std::string sessionID;
        Engine::DateTime timestamp;
        std::string name;  // the event id, or the transaction's or purchase's name
        std::optional<Corvane::AnalyticsParams> parameters;
        std::optional<TransactionList> spent;
        std::optional<TransactionList> received;
        std::string productId;
        // The dictionary the manager handed over, to show that every back end gets the caller's own one.
        const Corvane::AnalyticsParams* parametersAddress = nullptr;
    };

    struct Start {
        std::string userID;
        std::string sessionID;
    };

    const std::vector<Report>& reports() const { return m_reports; }
    const std::vector<Start>& starts() const { return m_starts; }
    int terminations() const { return m_terminations; }
    // Every report from now on throws after it was recorded.
    void SetThrows(bool throws) { m_throws = throws; }
    // Calls AddCommonParams on each report's dictionary before recording it, as the real back ends do.
    void SetAddsCommonParams(bool adds) { m_addsCommonParams = adds; }
    void Clear() { m_reports.clear(); }

    void Init(const std::string& userID, const std::string& sessionID) override;
    void Terminate() override;
    void ReportEvent(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                     const std::string& eventID, Corvane::AnalyticsParams* parameters) override;
    void ReportTransaction(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                           const std::string& name, const TransactionList* spent, const TransactionList* received,
                           Corvane::AnalyticsParams* parameters) override;
    void ReportIAP(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                   const std::string& name, const Corvane::AnalyticsProduct& product, const TransactionList* received,
                   Corvane::AnalyticsParams* parameters) override;

private:
    void Record(Report report, Corvane::AnalyticsParams* parameters);

    std::vector<Report> m_reports;
    std::vector<Start> m_starts;
    int m_terminations = 0;
    bool m_throws = false;
    bool m_addsCommonParams = false;
};

}  // namespace TestSupport
