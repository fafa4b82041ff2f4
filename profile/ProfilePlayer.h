#pragma once
// The profile section "player": balances, level, stage, the stored AI difficulty, the identity shown to
// the opponent, two account flags and the lifetime match statistics.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "foundation/types/LevelResult.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfilePlayer final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "player";

    // Lifetime match statistics: a plain record inside the player section.
    class Stats {
    public:
        Stats() { Reset(); }

        // One count per match result, NONE included, all 0; every counter 0.
        void Reset();
        // Starts from a reset record. A result key that names no result, and stars counts past the fourth,
        // are skipped with a warning: an odd entry must not cost the player every other statistic.
        void Load(JsonView data);
        Json Save() const;

        std::map<LevelResult, int> levelResults;  // in result order, NONE first
        int currentWinStreak = 0;
        int longestWinStreak = 0;
        int levelsPlayed = 0;
        int stageLevelsPlayed = 0;
        int totalScore = 0;
        int highScore = 0;
        int itemsCollected = 0;
        std::array<int, 4> starsAwarded{};  // index n: matches that ended with n stars
        int consecutiveOpponentStarted = 0;
    };

    ProfilePlayer();

    // Coins from "profile.initialCoins", the stage from "profile.initialStage", the difficulty from
    // "game.ai.defaultDifficulty" and the avatar from "profile.initialAvatar"; everything else empty.
    void Reset() override;
    // Members the object lacks read as 0, "" or false, not as the configured defaults.
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // The balances and the level never go below 0: a value of 0 or less is stored as 0.
    int coins() const { return m_coins; }
    void SetCoins(int value) { m_coins = value > 0 ? value : 0; }
    int trophies() const { return m_trophies; }
    void SetTrophies(int value) { m_trophies = value > 0 ? value : 0; }
    int level() const { return m_level; }
    void SetLevel(int value) { m_level = value > 0 ? value : 0; }

    const std::string& stage() const { return m_stage; }
    void SetStage(std::string value) { m_stage = std::move(value); }
    int difficulty() const { return m_difficulty; }
    void SetDifficulty(int value) { m_difficulty = value; }
    const std::string& nickname() const { return m_nickname; }
    void SetNickname(std::string value) { m_nickname = std::move(value); }
    const std::string& avatar() const { return m_avatar; }
    void SetAvatar(std::string value) { m_avatar = std::move(value); }
    bool adsRemoved() const { return m_adsRemoved; }
    void SetAdsRemoved(bool value) { m_adsRemoved = value; }
    bool termsAccepted() const { return m_termsAccepted; }
    void SetTermsAccepted(bool value) { m_termsAccepted = value; }

    Stats& stats() { return m_stats; }
    const Stats& stats() const { return m_stats; }
    void SetStats(Stats value) { m_stats = std::move(value); }

private:
    int m_coins = 0;
    int m_trophies = 0;
    int m_level = 0;
    std::string m_stage;
    int m_difficulty = 0;
    std::string m_nickname;
    std::string m_avatar;
    Stats m_stats;
    bool m_adsRemoved = false;
    bool m_termsAccepted = false;
};

}  // namespace Corvane
