// A seeded match repeats exactly: the same picks by both seats on the same frames, the same trios, and the
// pile lying bit for bit where it lay at every turn's end, in a second run on a fresh runtime whose heap
// has been laid out differently (so nothing may depend on where objects live in memory).
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/AIPlayer.h"
#include "match/Level.h"
#include "tests/support/MatchFixture.h"

namespace {

using Corvane::Item;
using Corvane::Level;
using State = Corvane::Level::State;

class MatchDeterminismTest : public TestSupport::MatchFixture {
protected:
    // The match's story: every pick with its frame and seat, every trio, and the pile's poses at each turn
    // end (the floats' bits in hexadecimal).
    std::vector<std::string> PlayAndRecord() {
        std::vector<std::string> story;
        int frame = 0;
        auto bits = [](float value) {
            std::uint32_t word;
            std::memcpy(&word, &value, sizeof word);
            char text[12];
            std::snprintf(text, sizeof text, "%08x", word);
            return std::string(text);
        };
        Engine::Subscription picks = Item::OnSelected.Subscribe(nullptr, [&](Item& item) {
            story.push_back(std::to_string(frame) + " pick " + std::to_string(level().currentPlayerIndex) + " " +
                            item.id());
        });
        Engine::Subscription trios =
            Level::OnMatch.Subscribe(nullptr, [&](Level& l, const std::vector<Item*>& items, int score, bool) {
                story.push_back(std::to_string(frame) + " trio " + std::to_string(l.currentPlayerIndex) + " " +
                                items[0]->id() + " " + std::to_string(score));
            });
        Engine::Subscription turns = Level::OnTurnEnded.Subscribe(nullptr, [&](Level& l) {
            std::string poses = std::to_string(frame) + " pile";
            for (const auto& item : l.board()->items()) {
                const Engine::Vector3 p = item->transform().position();
                poses += " " + item->id() + ":" + bits(p.x) + bits(p.y) + bits(p.z);
            }
            story.push_back(poses);
        });

        EXPECT_TRUE(Load("studio", 2));
        level().Play();
        int taps = 0;
        Engine::Subscription newTurn = Level::OnTurnStarted.Subscribe(nullptr, [&](Level&) { taps = 0; });
        for (; level().state() != State::DONE && frame < 60 * 300; ++frame) {
            if (level().state() == State::TURN && level().currentPlayerIndex == 0 &&
                level().player(0)->inputEnabled() && frame % 20 == 0 && taps < 6) {
                if (TapSomething()) ++taps;
            } else {
                Step();
            }
        }
        EXPECT_EQ(level().state(), State::DONE);
        return story;
    }
    void Restart() {
        MatchFixture::TearDown();
        MatchFixture::SetUp();
    }
};

TEST_F(MatchDeterminismTest, ASeededMatchRepeatsExactlyWhereverItsObjectsLive) {
    const std::vector<std::string> first = PlayAndRecord();
    ASSERT_GT(first.size(), 30u);

    // Blocks of odd sizes held through the second run move every later allocation elsewhere.
    std::vector<std::unique_ptr<char[]>> ballast;
    for (int i = 0; i < 4000; ++i)
        ballast.push_back(std::make_unique<char[]>(static_cast<std::size_t>(17 + (i * 37) % 1500)));
    Restart();
    const std::vector<std::string> second = PlayAndRecord();

    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "entry " << i;
}

TEST_F(MatchDeterminismTest, AnOpponentInstalledInOneRunDoesNotCarryIntoTheNext) {
    struct Marked final : Corvane::AIPlayer {
        using AIPlayer::AIPlayer;
        int difficulty() const override { return 42; }
    };
    Corvane::AIPlayer::SetFactory([](int index, Level& level) -> std::unique_ptr<Corvane::AIPlayer> {
        return std::make_unique<Marked>(index, level);
    });
    EXPECT_EQ(Corvane::AIPlayer::Create(1, level())->difficulty(), 42);

    Restart();
    EXPECT_EQ(Corvane::AIPlayer::Create(1, level())->difficulty(), 0);  // the stand-in
}

}  // namespace
