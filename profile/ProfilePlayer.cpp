/*
 * Holds the player's balances, progress, identity and match statistics, with some defaults taken
 * from configuration. The section passes its "stats" object to the nested Stats, which resets,
 * loads and saves itself. Reset and Load write coins, trophies and level through their setters and
 * the other members directly.
 */
#include "profile/ProfilePlayer.h"

#include "engine/platform/Log.h"
#include "foundation/Config.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"

namespace Corvane {

// ---- statistics --------------------------------------------------------------------------------------------

void ProfilePlayer::Stats::Reset() {
    levelResults.clear();
    // Gives each known result an entry at 0, so a saved table also lists results that have not
    // occurred.
    for (const EnumMember& member : MembersOf<LevelResult>()) levelResults[static_cast<LevelResult>(member.value)] = 0;
    currentWinStreak = 0;
    longestWinStreak = 0;
    levelsPlayed = 0;
    stageLevelsPlayed = 0;
    totalScore = 0;
    highScore = 0;
    itemsCollected = 0;
    starsAwarded = {};
    consecutiveOpponentStarted = 0;
}

void ProfilePlayer::Stats::Load(JsonView data) {
    // Comes before the null check, unlike in the section's own Load: a stored section without
    // "stats" ends with zeroed statistics, not the previous ones. It also zeroes results and star
    // slots the stored data does not mention.
    Reset();
    if (!data) return;
    for (auto [name, count] : data["levelResults"].Members()) {
        try {
            // The name is converted before the map is indexed, so an unknown one throws without
            // adding an entry.
            levelResults[JSONUtils::StringToEnum<LevelResult>(name)] = count.AsInt();
        } catch (const DataError&) {
            Skipped("Profile: skipped the match result count \"" + name + "\", which names no result");
        }
    }
    currentWinStreak = data["currentWinStreak"].AsInt();
    longestWinStreak = data["longestWinStreak"].AsInt();
    levelsPlayed = data["levelsPlayed"].AsInt();
    stageLevelsPlayed = data["stageLevelsPlayed"].AsInt();
    totalScore = data["totalScore"].AsInt();
    highScore = data["highScore"].AsInt();
    itemsCollected = data["itemsCollected"].AsInt();
    consecutiveOpponentStarted = data["consecutiveOpponentStarted"].AsInt();
    const JsonView stars = data["starsAwarded"];
    const std::size_t count = stars.IsArray() ? stars.Count() : 0;
    // Both bounds are needed: a short array leaves the remaining slots at 0, and a long one must
    // not write past the last slot. With four slots and six stored values, four are read and two
    // are reported as skipped.
    for (std::size_t i = 0; i < count && i < starsAwarded.size(); ++i) starsAwarded[i] = stars[i].AsInt();
    if (count > starsAwarded.size()) {
        Skipped("Profile: skipped " + std::to_string(count - starsAwarded.size()) + " star counts past the fourth");
    }
}

Json ProfilePlayer::Stats::Save() const {
    Json results = Json::object();
    // Stored under key names, not enum numbers, to match the lookup by name in Load.
    for (const auto& [result, count] : levelResults) results[JSONUtils::EnumToKey(result)] = count;
    Json out = Json::object();
    out["levelResults"] = std::move(results);
    out["currentWinStreak"] = currentWinStreak;
    out["longestWinStreak"] = longestWinStreak;
    out["levelsPlayed"] = levelsPlayed;
    out["stageLevelsPlayed"] = stageLevelsPlayed;
    out["totalScore"] = totalScore;
    out["highScore"] = highScore;
    out["itemsCollected"] = itemsCollected;
    out["consecutiveOpponentStarted"] = consecutiveOpponentStarted;
    out["starsAwarded"] = Json(starsAwarded);
    return out;
}

// ---- the section -------------------------------------------------------------------------------------------

ProfilePlayer::ProfilePlayer() {
    // Reset reads the configuration, so the initial values must be configured before the section
    // is built.
    ProfilePlayer::Reset();
}

void ProfilePlayer::Reset() {
    Config& config = Config::instance();
    SetCoins(config.GetValue<int>("profile.initialCoins", 0));
    SetTrophies(0);
    SetLevel(0);
    // No configured stage leaves the stage empty; the stage catalogue falls back to its first stage.
    m_stage = config.GetValue<std::string>("profile.initialStage");
    m_difficulty = config.GetValue<int>("game.ai.defaultDifficulty", 0);
    m_nickname.clear();
    m_avatar = config.GetValue<std::string>("profile.initialAvatar", "");
    m_adsRemoved = false;
    m_termsAccepted = false;
    m_stats = Stats();
}

void ProfilePlayer::Load(JsonView data, int /*version*/) {
    if (!data) return;
    // A missing number reads as 0 and does not fall back to the configured default: with
    // profile.initialCoins at 100, a stored section without "coins" still loads 0.
    SetCoins(data["coins"].AsInt());
    SetTrophies(data["trophies"].AsInt());
    SetLevel(data["level"].AsInt());
    m_stage = data["stage"].Text();
    m_difficulty = data["difficulty"].AsInt();
    m_nickname = data["nickname"].Text();
    m_avatar = data["avatar"].Text();
    m_adsRemoved = data["adsRemoved"].AsBool();
    m_termsAccepted = data["termsAccepted"].AsBool();
    m_stats.Load(data["stats"]);
}

Json ProfilePlayer::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["coins"] = m_coins;
    out["trophies"] = m_trophies;
    out["level"] = m_level;
    out["stage"] = m_stage;
    out["difficulty"] = m_difficulty;
    out["nickname"] = m_nickname;
    out["avatar"] = m_avatar;
    out["adsRemoved"] = m_adsRemoved;
    out["termsAccepted"] = m_termsAccepted;
    out["stats"] = m_stats.Save();
    return out;
}

}  // namespace Corvane
