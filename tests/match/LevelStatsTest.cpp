/*
 * Fills a LevelStats by hand, saves it to JSON, checks key names and shapes there, then reads that
 * JSON into a second object. The round trip is judged by saving the second object again and
 * comparing the two JSON values, so it covers only what Serialize writes.
 */
#include <gtest/gtest.h>

#include "match/LevelStats.h"

namespace {

using Corvane::LevelStats;

TEST(LevelStats, SavesUnderTheFieldNamesAndReadsBackTheSame) {
    LevelStats stats;
    stats.matchID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    stats.boardSize = 42;
    stats.totalDuration = 96.5f;
    stats.totalFrames = 5790;
    stats.result = Corvane::LevelResult::OPPONENT_QUIT;
    stats.starsAwarded = 2;
    stats.hintsShown = 3;
    Corvane::PlayerStats& seat = stats.players[0];
    seat.score = 70;
    seat.turnScores = {40, 30};
    seat.boosters[Corvane::BoosterType::LIGHTNING_STORM] = 1;
    seat.emotes["wave"] = 2;
    // 1.5 and 3.25 are exact in binary, so the float times equal the double literals in the JSON
    // check.
    seat.collectedItemsStats = {{"apple", 1.5f, 0}, {"pear", 3.25f, 1}};
    seat.disconnectionTime = 2.0f;
    stats.players[1].quit = true;

    const Corvane::Json saved = stats.Serialize();
    EXPECT_EQ(saved["result"], "opponentQuit");
    EXPECT_EQ(saved["players"].size(), 2u);
    EXPECT_EQ(saved["players"][0]["boosters"], (Corvane::Json{{"lightningStorm", 1}}));
    EXPECT_EQ(saved["players"][0]["collectedItemsStats"][1],
              (Corvane::Json{{"id", "pear"}, {"time", 3.25}, {"round", 1}}));
    // Set to 2.0 above, yet kept out of the saved form.
    EXPECT_FALSE(saved["players"][0].contains("disconnectionTime"));

    LevelStats read;
    read.Deserialize(Corvane::JsonView(saved));
    EXPECT_EQ(read.Serialize(), saved);
    EXPECT_EQ(read.result, Corvane::LevelResult::OPPONENT_QUIT);
    EXPECT_EQ(read.players[0].collectedItemsStats[0].id, "apple");
    EXPECT_TRUE(read.players[1].quit);
}

}  // namespace
