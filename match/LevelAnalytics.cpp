// The match's analytics: "matchStarted" when the intro begins, "turnEnded" at the end of every turn and
// "matchEnded" once the result is final, each opened by the feature managers' own parameters for the match.
#include <charconv>
#include <exception>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/FeatureManagerBase.h"
#include "foundation/InitializationManager.h"
#include "foundation/JSONUtils.h"
#include "foundation/Json.h"
#include "foundation/OnlineTimeManager.h"
#include "match/Board.h"
#include "match/Level.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

// The booster a seat brought as its lower-camel key, "" without one.
std::string BoosterKey(const Player* player) {
    if (!player || player->boosterType() == BoosterType::NONE) return std::string();
    return JSONUtils::EnumToKey(player->boosterType());
}

std::string PlayerTypeName(const Player* player) {
    if (!player) return std::string();
    return player->type() == Player::Type::AI ? "ai" : "human";
}

const char* SeatName(int seat) {
    return seat == Level::LOCAL_PLAYER_INDEX ? "player" : "opponent";
}

bool IsConnected() {
    const OnlineTimeManager* time = OnlineTimeManager::instance.get();
    return time && time->ready();
}

// A float as the JSON number that reads back as the same float, written as briefly as it can be ("1.2",
// not 1.2000000476837158).
Json ShortFloat(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return Json(static_cast<double>(value));
    // std::to_chars writes no terminating zero, so the string has to be cut at `end`. Parsing that
    // text as a double is what keeps the output brief: 1.2f becomes "1.2" and then the double
    // nearest 1.2, while widening the float directly would carry its rounding error into the JSON.
    return Json(std::stod(std::string(buffer, end)));
}

template <class Map>
std::int32_t Sum(const Map& counts) {
    std::int32_t total = 0;
    for (const auto& [key, count] : counts) total += count;
    return total;
}

// The parameters every feature manager adds to a match event, in the managers' order. A manager that
// fails gives nothing more from that point on.
template <class Ask>
AnalyticsParams FeatureParams(const Level& level, Ask&& ask) {
    AnalyticsParams parameters;
    const InitializationManager* managers = InitializationManager::instance.get();
    if (!managers) return parameters;
    for (const auto& manager : managers->featureManagers()) {
        // The list may hold managers that are not features; the cast gives null for those and they
        // are passed over.
        auto* feature = dynamic_cast<FeatureManagerBase*>(manager.get());
        if (!feature) continue;
        // The try sits inside the loop so that a throwing manager costs just its own entries: the
        // managers after it are still asked and the match event can still be built. A throw from
        // `ask` itself comes before that manager's first TryAdd, so it then adds nothing at all.
        try {
            const std::optional<AnalyticsParams> own = ask(*feature, level);
            if (!own) continue;
            for (const auto& [key, value] : *own) parameters.TryAdd(key, value);
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("Level: a feature's match parameters failed: ") + error.what());
        }
    }
    return parameters;
}

// Appends the match's own parameter; a feature's entry of the same key gives way to it.
void Fixed(AnalyticsParams& parameters, const std::string& key, AnalyticsParams::Value value) {
    // The check cannot tell who wrote the earlier entry. A second call with the same key would
    // replace the match's own first value and log this warning too, so the keys used while
    // building one event must differ from each other.
    if (parameters.Remove(key)) Engine::Log::Warning("Level: a feature's match parameter '" + key + "' was dropped");
    parameters.TryAdd(key, std::move(value));
}

// One seat's own figures, in their fixed order; each key is the seat's prefix ("matchPlayer",
// "matchOpponent") followed by the figure's name.
void SeatFigures(AnalyticsParams& p, const std::string& seat, const PlayerStats& stats, const Player* player,
                 float penalty) {
    Json emotes = Json::object();
    for (const auto& [id, count] : stats.emotes) emotes[id] = count;
    Fixed(p, seat + "ChosenBooster", BoosterKey(player));
    Fixed(p, seat + "BonusItemsCollected", stats.bonusItemsCollected);
    Fixed(p, seat + "BoosterActivations", Sum(stats.boosters));
    Fixed(p, seat + "BoardClears", stats.boardsCleared);
    Fixed(p, seat + "AverageCombo", stats.averageCombo);
    Fixed(p, seat + "HighestCombo", stats.highestCombo);
    Fixed(p, seat + "TotalItemsCollected", stats.itemsCollected);
    Fixed(p, seat + "CollectorFull", stats.collectorFull);
    // A total for the match, not the cost of one fill: a penalty of 1.5 with the collector full 3
    // times gives 4.5.
    Fixed(p, seat + "PenaltyTime", penalty * static_cast<float>(stats.collectorFull));
    Fixed(p, seat + "Emotes", emotes.dump());
    Fixed(p, seat + "TotalEmotes", Sum(stats.emotes));
}

}  // namespace

// Collects the features' entries first and the match's own after them, which is what lets Fixed
// replace a feature's entry of the same key. The turn event is built from this as well, so the
// features get GetLevelEndedAnalyticsParams after a turn too and must not take the call as a sign
// that the match is over.
AnalyticsParams Level::GetMatchBIParameters() const {
    AnalyticsParams p = FeatureParams(*this, [](FeatureManagerBase& feature, const Level& level) {
        return feature.GetLevelEndedAnalyticsParams(level);
    });
    AppendMatchBIParameters(p);
    return p;
}

void Level::AppendMatchBIParameters(AnalyticsParams& p) const {
    const PlayerStats& local = m_stats.players[LOCAL_PLAYER_INDEX];
    const PlayerStats& opponent = m_stats.players[OPPONENT_INDEX];
    const Player* localPlayer = player(LOCAL_PLAYER_INDEX);
    const Player* opponentPlayer = player(OPPONENT_INDEX);
    const float penalty = GetCollectorFullPenalty();

    Json breakdown = Json::object();
    // `round` counts from zero and is itself left out: at 2 the object holds "round1" and
    // "round2", and at 0 it stays empty.
    for (int r = 0; r < round; ++r) {
        const auto at = [r](const std::vector<int>& list) {
            // A seat's list can be shorter than the number of rounds. With one stored score, r = 1
            // gives 0 instead of reading past the end.
            return r < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(r)] : 0;
        };
        breakdown["round" + std::to_string(r + 1)] = Json{{"playerScore", at(local.turnScores)},
                                                          {"opponentScore", at(opponent.turnScores)},
                                                          {"opponentDifficulty", at(opponent.difficulty)}};
    }
    Json timestamps = Json::array();
    for (const CollectedItemStats& item : local.collectedItemsStats) {
        // The stored round counts from zero and goes out counting from one, to agree with the
        // breakdown's keys.
        timestamps.push_back(Json{{"id", item.id}, {"time", ShortFloat(item.time)}, {"round", item.round + 1}});
    }

    Fixed(p, "matchID", m_stats.matchID);
    Fixed(p, "matchBoardTemplate", originalIndex);
    Fixed(p, "matchBoardItemScale", m_board ? m_board->scale() : 1.0f);
    // The cast drops the fraction: 93.8 is sent as 93.
    Fixed(p, "matchTotalTime", static_cast<std::int32_t>(m_stats.totalDuration));
    Fixed(p, "matchScoreBreakdown", breakdown.dump());
    Fixed(p, "matchFirstTurn", SeatName(startingPlayerIndex));
    SeatFigures(p, "matchPlayer", local, localPlayer, penalty);
    Fixed(p, "matchPlayerHintsShown", m_stats.hintsShown);
    Fixed(p, "matchPlayerItemsTimestamp", timestamps.dump());
    Fixed(p, "matchOpponentType", PlayerTypeName(opponentPlayer));
    Fixed(p, "matchOpponentLevel", OpponentLevel());
    SeatFigures(p, "matchOpponent", opponent, opponentPlayer, penalty);
    Fixed(p, "isConnected", IsConnected());
    // An AI-against-AI run also names the level of the seat-0 player.
    if (simulation()) {
        const auto* ai = dynamic_cast<const AIPlayer*>(localPlayer);
        Fixed(p, "matchPlayerLevel", ai ? ai->difficulty() : 0);
    }
}

std::int32_t Level::OpponentLevel() const {
    // In an AI-against-AI run both levels are the seats' own; otherwise the difficulty the profile keeps.
    if (simulation()) {
        // If the seat holds no AIPlayer, control falls through to the profile's difficulty below,
        // so a simulation gets an answer as well.
        if (const auto* ai = dynamic_cast<const AIPlayer*>(player(OPPONENT_INDEX))) return ai->difficulty();
    }
    return Profile::instance().player().difficulty();
}

void Level::ReportStartedAnalytics() {
    AnalyticsManager* analytics = AnalyticsManager::instance.get();
    if (!analytics) return;
    // Unlike the turn and final events, this one asks the features for their start parameters and
    // does not pass through AppendMatchBIParameters, so a parameter added there does not reach
    // "matchStarted".
    AnalyticsParams p = FeatureParams(*this, [](FeatureManagerBase& feature, const Level& level) {
        return feature.GetLevelStartedAnalyticsParams(level);
    });
    Fixed(p, "matchID", m_stats.matchID);
    Fixed(p, "matchOpponentType", PlayerTypeName(player(OPPONENT_INDEX)));
    Fixed(p, "matchOpponentLevel", Profile::instance().player().difficulty());
    Fixed(p, "matchBoardTemplate", originalIndex);
    Fixed(p, "matchPlayerChosenBooster", BoosterKey(player(LOCAL_PLAYER_INDEX)));
    Fixed(p, "matchBoardItemScale", m_board ? m_board->scale() : 1.0f);
    Fixed(p, "matchFirstTurn", SeatName(startingPlayerIndex));
    Fixed(p, "matchBoardItemsAmount", m_board ? m_board->originalCount() : 0);
    Fixed(p, "isConnected", IsConnected());
    analytics->ReportEvent("matchStarted", &p);
}

void Level::ReportTurnAnalytics() {
    AnalyticsManager* analytics = AnalyticsManager::instance.get();
    if (!analytics) return;
    AnalyticsParams p = GetMatchBIParameters();
    const PlayerStats& local = m_stats.players[LOCAL_PLAYER_INDEX];
    const PlayerStats& opponent = m_stats.players[OPPONENT_INDEX];
    Fixed(p, "matchRound", round + 1);
    // Adds up the turn scores stored for both seats: 2 for the player and 1 for the opponent make
    // turn 3. The turn just finished is counted here if its score was stored before this runs.
    Fixed(p, "matchTurn", static_cast<std::int32_t>(local.turnScores.size() + opponent.turnScores.size()));
    Fixed(p, "matchTurnPlayer", SeatName(currentPlayerIndex));
    // Both seats must hold a player by now, since the live scores are read straight from them.
    Fixed(p, "matchPlayerCurrentScore", player(LOCAL_PLAYER_INDEX)->score);
    Fixed(p, "matchOpponentCurrentScore", player(OPPONENT_INDEX)->score);
    analytics->ReportEvent("turnEnded", &p);
}

void Level::ReportEndedAnalytics() {
    // Collected even without an analytics manager, because the listeners of OnEndedReported
    // receive these parameters too.
    AnalyticsParams p = GetMatchBIParameters();
    const ProfilePlayer::Stats& lifetime = Profile::instance().player().stats();
    int victories = 0;
    for (const auto& [result, count] : lifetime.levelResults) {
        if (IsVictory(result)) victories += count;
    }
    // More than one result may count as a victory, so the ratio uses their sum: 3 and 2 wins in 10
    // matches give 0.5. A profile with no matches gives 0.
    const float winRatio =
        lifetime.levelsPlayed > 0 ? static_cast<float>(victories) / static_cast<float>(lifetime.levelsPlayed) : 0.0f;
    // The average over the whole match: 5400 frames in 90 seconds give 60. Without a recorded
    // duration it is 0, which avoids dividing by zero.
    const int fps = m_stats.totalDuration > 0.0f
                        ? Engine::Mathf::RoundToInt(static_cast<float>(m_stats.totalFrames) / m_stats.totalDuration)
                        : 0;
    Fixed(p, "matchPlayerWinRatio", winRatio);
    Fixed(p, "matchResult", JSONUtils::EnumToKey(m_stats.result));
    Fixed(p, "matchBoardItemsAmount", m_board ? m_board->originalCount() : 0);
    Fixed(p, "matchPlayerFinalScore", m_stats.players[LOCAL_PLAYER_INDEX].score);
    Fixed(p, "matchOpponentFinalScore", m_stats.players[OPPONENT_INDEX].score);
    Fixed(p, "matchAverageFps", fps);
    Fixed(p, "matchPlayerStarsAwarded", m_stats.starsAwarded);
    // Sending depends on the manager and the Raise below does not, so listeners hear of the end
    // either way, after the event has been reported.
    if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) analytics->ReportEvent("matchEnded", &p);
    OnEndedReported.Raise(*this, p);
}

}  // namespace Corvane
