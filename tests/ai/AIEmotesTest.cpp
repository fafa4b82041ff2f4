// The opponent's emote chatter on a real match: which triggers fire on which match events, the chances,
// delays and weighted picks of a reaction, the while-playing rule, the cooldown, and the end of a
// handler's subscriptions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ai/AIEmotes.h"
#include "foundation/Config.h"
#include "match/Combo.h"
#include "match/Emote.h"
#include "match/Item.h"
#include "match/LevelStats.h"
#include "match/content/EmoteManager.h"
#include "tests/ai/AIMatchFixture.h"

namespace {

using Corvane::AIEmotes;
using Corvane::Json;
using Corvane::Level;
using Trigger = Corvane::AIEmoteTrigger;

// Gives the opponent's emote handler a known personality and trigger table, then raises match
// events or calls the handler directly and reads the single emote it has queued. Loading the
// handler empties that queue, so repeated draws reload it each time, while tests of a blocked
// queue deliberately do not. A changed table is followed by a reload of the handler or of the
// whole match before it is tested. Chances of 0 and 1 are checked exactly, those in between by
// their frequency over many draws.
class AIEmotesTest : public AiTesting::AIMatchTest {
protected:
    void SetUp() override {
        AIMatchTest::SetUp();
        if (HasFatalFailure()) return;
        Engine::Node::Create("EmoteManager")->AddComponent<Corvane::EmoteManager>()->Init();
        // The equipped list and the table must be in place before the match loads: the AI's emotes
        // are taken from the profile then, and the start of the match already queues a reaction.
        profile().emotes().SetEquipped({"hello", "thumbsUp", "laugh", "wow", "oops", "angry"});
        Chatter(1, 1, 1, 1);
        ASSERT_TRUE(Load("studio", 8));
    }

    // The "test" personality and one trigger table: each trigger answers with its own emote (positive)
    // or "angry" (negative), with the given chance and delay.
    void Chatter(float verbosity, float relevance, float positivity, float whilePlaying, float chance = 1.0f,
                 float minDelay = 0.5f, float maxDelay = 0.5f,
                 const std::string& levelStarted = R"([{"emote": "hello", "weight": 1}])") {
        // Several triggers share an emote, so a queued id does not always name its trigger: "wow"
        // answers comboReachedLow, boosterUsed, allBonusItemsMatched and boardCleared. The pairs
        // that tests must tell apart, victory and defeat or the low and high combo, have different
        // answers.
        const std::map<std::string, std::string> answers{{"victory", "thumbsUp"},
                                                         {"defeat", "oops"},
                                                         {"turnStarted", "hello"},
                                                         {"turnEnded", "laugh"},
                                                         {"comboReachedLow", "wow"},
                                                         {"comboReachedHigh", "laugh"},
                                                         {"boosterUsed", "wow"},
                                                         {"bonusItemMatched", "thumbsUp"},
                                                         {"allBonusItemsMatched", "wow"},
                                                         {"boardCleared", "wow"},
                                                         {"idle", "hello"},
                                                         {"emoteSent", "thumbsUp"}};
        Json triggers = Json::array();
        // The negative list is the same for each trigger and "angry" appears in no default
        // positive list, so a queued "angry" shows that the negative side was drawn.
        auto entry = [&](const std::string& name, Json positive) {
            triggers.push_back({{"trigger", name},
                                {"chance", chance},
                                {"minDelay", minDelay},
                                {"maxDelay", maxDelay},
                                {"positive", positive},
                                {"negative", Json::parse(R"([{"emote": "angry", "weight": 1}])")}});
        };
        // Kept out of the map because its list is a parameter, which lets a test choose weights
        // and unequipped emotes.
        entry("levelStarted", Json::parse(levelStarted));
        for (const auto& [name, emote] : answers) entry(name, Json::array({{{"emote", emote}, {"weight", 1}}}));
        // The second personality has verbosity 0, so a handler that picked it instead of "test"
        // would show up by staying silent.
        Json document = {{"parameters", Json::array({Json::object()})},
                         {"emotes",
                          {{"personalities", Json::array({{{"id", "test"},
                                                           {"verbosity", verbosity},
                                                           {"relevance", relevance},
                                                           {"positivity", positivity},
                                                           {"sendWhilePlaying", whilePlaying}},
                                                          {{"id", "other"}, {"verbosity", 0}}})},
                           {"triggers", triggers}}}};
        tuning().LoadCatalogue(document, "test");
    }
    // Looked up anew on each call, because loading a match or replacing the player can leave an
    // older reference pointing at a handler that is gone.
    AIEmotes& chatter() { return *ai().emoteHandler(); }
    // Reloads the handler (an empty queue) and lets it react once to the trigger; the emote it queued.
    std::string React(Trigger trigger) {
        // Without the reload the emote from the previous call would still be waiting and the new
        // trigger would be dropped.
        chatter().Load(ai().emote.get());
        chatter().HandleTrigger(trigger);
        return chatter().queuedEmote();
    }
    // Draws that queue nothing are counted under the empty string, so the counts add up to
    // `times`. With a chance of 0.25, 2000 draws give about 500 under the emote and 1500 under "".
    std::map<std::string, int> Tally(Trigger trigger, int times) {
        std::map<std::string, int> picks;
        for (int i = 0; i < times; ++i) picks[React(trigger)] += 1;
        return picks;
    }
};

TEST_F(AIEmotesTest, AFittingReactionComesFromTheTriggersListByWeightAmongTheEquippedEmotes) {
    Chatter(1, 1, 1, 1, 1.0f, 0.5f, 0.5f,
            R"([{"emote": "hello", "weight": 3}, {"emote": "wow", "weight": 1}, {"emote": "sleepy", "weight": 50}])");
    chatter().Load(ai().emote.get());
    EXPECT_EQ(chatter().personality().id, "test");
    const auto picks = Tally(Trigger::LEVEL_STARTED, 2000);
    // Two keys also mean that no draw came to nothing: an unequipped emote is left out before the
    // weights are drawn, not drawn and then thrown away.
    EXPECT_EQ(picks.size(), 2u);  // "sleepy" is not equipped
    // 3 / (3 + 1) = 0.75. Were the unequipped weight of 50 counted, the share would be 3 / 54,
    // about 0.06. The tolerance is about three standard deviations for 2000 draws.
    EXPECT_NEAR(picks.at("hello") / 2000.0, 0.75, 0.03);
    // Equal minimum and maximum delays leave the drawn delay only one value.
    EXPECT_FLOAT_EQ(chatter().queuedDelay(), 0.5f);

    // Positivity 0 takes the negative list; relevance 0 any equipped emote whatever the lists hold.
    Chatter(1, 1, 0, 1);
    EXPECT_EQ(Tally(Trigger::VICTORY, 50), (std::map<std::string, int>{{"angry", 50}}));
    Chatter(1, 0, 1, 1, 1.0f, 0.5f, 0.5f, R"([{"emote": "sleepy", "weight": 1}])");
    const auto any = Tally(Trigger::LEVEL_STARTED, 1200);
    // Six keys are the six equipped emotes, about 200 draws each, although the trigger's own list
    // holds only one that is not equipped.
    EXPECT_EQ(any.size(), 6u);
    for (const auto& [emote, count] : any) EXPECT_NEAR(count / 1200.0, 1.0 / 6, 0.04) << emote;

    // With no fitting emote equipped nothing is queued, and the queue stays free for the next reaction.
    Chatter(1, 1, 1, 1, 1.0f, 0.5f, 0.5f, R"([{"emote": "sleepy", "weight": 1}])");
    chatter().Load(ai().emote.get());
    chatter().HandleTrigger(Trigger::LEVEL_STARTED);
    EXPECT_EQ(chatter().queuedEmote(), "");
    // Goes to the same handler without a reload, since React would empty the queue and hide a
    // reaction that had blocked it.
    chatter().HandleTrigger(Trigger::VICTORY);
    EXPECT_EQ(chatter().queuedEmote(), "thumbsUp");
}

TEST_F(AIEmotesTest, ChanceAndVerbosityDecideWhetherToReactAtAll) {
    // One factor varies while the other stays at 1, so the measured share equals the varied value:
    // first the trigger's chance, then the personality's verbosity.
    Chatter(1, 1, 1, 1, 0.25f);
    const auto byChance = Tally(Trigger::VICTORY, 2000);
    EXPECT_NEAR(byChance.at("thumbsUp") / 2000.0, 0.25, 0.03);
    Chatter(0.5f, 1, 1, 1, 1.0f);
    const auto byVerbosity = Tally(Trigger::VICTORY, 2000);
    EXPECT_NEAR(byVerbosity.at("thumbsUp") / 2000.0, 0.5, 0.03);
}

TEST_F(AIEmotesTest, ARandomEquippedPickWithNothingEquippedIsSkippedAndBlocksNothing) {
    profile().emotes().SetEquipped({});
    Chatter(1, 0, 1, 1);
    // The match is loaded again so that the AI's player takes over the emptied list. Relevance 0
    // then sends each reaction to a random pick among no emotes.
    ASSERT_TRUE(Load("studio", 8));
    ASSERT_TRUE(ai().emote->equipped().empty());
    for (Trigger trigger : {Trigger::LEVEL_STARTED, Trigger::VICTORY, Trigger::IDLE}) {
        chatter().HandleTrigger(trigger);
        EXPECT_EQ(chatter().queuedEmote(), "");
    }
    // The queue is still free: a reaction queued by hand goes out.
    chatter().QueueEmote("hello", 0.0f);
    // Queueing by hand skips the draws and does not look at the equipped list, which is still
    // empty here.
    EXPECT_EQ(chatter().queuedEmote(), "hello");
}

TEST_F(AIEmotesTest, ADelayShorterThanTheCooldownCancelsTheReaction) {
    ASSERT_TRUE(Corvane::Config::instance().SetValue<float>("game.emotes.cooldown", 3.0f));
    ASSERT_TRUE(Load("studio", 8));
    // Sending through the level starts the opponent's cooldown. It survives the reload inside
    // React, so it is not part of what loading the handler resets.
    ASSERT_TRUE(level().SendEmote(Level::OPPONENT_INDEX, "wow"));
    EXPECT_EQ(React(Trigger::VICTORY), "");  // 0.5 s < about 3 s of cooldown
    // A delay of 4 s outlasts the cooldown of about 3 s, so the reaction would go out after it
    // ends and is kept.
    Chatter(1, 1, 1, 1, 1.0f, 4.0f, 4.0f);
    EXPECT_EQ(React(Trigger::VICTORY), "thumbsUp");
}

TEST_F(AIEmotesTest, MatchEventsBecomeTheirTriggers) {
    // With no cooldown, the emotes sent below cannot cancel the reactions that follow them.
    ASSERT_TRUE(Corvane::Config::instance().SetValue<float>("game.emotes.cooldown", 0.0f));
    ASSERT_TRUE(Load("studio", 8));
    Level& match = level();
    auto fresh = [&] { chatter().Load(ai().emote.get()); };
    match.currentPlayerIndex = Level::LOCAL_PLAYER_INDEX;

    // The combo: rising to 3 and to 5 only.
    struct Step {
        int from, to;
        const char* emote;
    };
    // The new value itself must be 3 or 5 and be reached from below: 5 to 3 falls, and 4 to 6
    // passes 5 without stopping on it, so neither counts.
    for (const Step& s : {Step{3, 4, ""}, Step{5, 3, ""}, Step{4, 6, ""}, Step{2, 3, "wow"}, Step{4, 5, "laugh"}}) {
        fresh();
        Corvane::Combo::OnMultiplierChanged.Raise(*match.combo(), s.from, s.to);
        EXPECT_EQ(chatter().queuedEmote(), s.emote) << s.from << " -> " << s.to;
    }
    // The other player's emote is answered, the AI's own never.
    fresh();
    ASSERT_TRUE(match.SendEmote(Level::OPPONENT_INDEX, "hello"));
    EXPECT_EQ(chatter().queuedEmote(), "");
    ASSERT_TRUE(match.SendEmote(Level::LOCAL_PLAYER_INDEX, "hello"));
    EXPECT_EQ(chatter().queuedEmote(), "thumbsUp");

    // Completion: a win, a loss and a tie (a defeat).
    for (auto [mine, theirs, emote] :
         {std::tuple{200, 100, "thumbsUp"}, std::tuple{100, 200, "oops"}, std::tuple{150, 150, "oops"}}) {
        // Each result needs an empty queue, or the first reaction would stand for all three.
        fresh();
        ai().score = mine;
        match.player(Level::LOCAL_PLAYER_INDEX)->score = theirs;
        Level::OnCompleted.Raise(match);
        EXPECT_EQ(chatter().queuedEmote(), emote) << mine << ":" << theirs;
    }
    // No turn-end reaction after the match's last turn.
    match.startingPlayerIndex = Level::LOCAL_PLAYER_INDEX;
    match.totalRounds = 3;
    // Rounds count from 0, so round 2 of 3 is the last. The local player started, so the
    // opponent's turn closes the match and stays without a reaction; the local player's turn in
    // the same round still has one to follow, and gets its "laugh".
    match.round = 2;
    match.currentPlayerIndex = Level::OPPONENT_INDEX;
    fresh();
    Level::OnTurnEnded.Raise(match);
    EXPECT_EQ(chatter().queuedEmote(), "");
    match.currentPlayerIndex = Level::LOCAL_PLAYER_INDEX;
    Level::OnTurnEnded.Raise(match);
    EXPECT_EQ(chatter().queuedEmote(), "laugh");
    fresh();
    Level::OnCleared.Raise(match);
    EXPECT_EQ(chatter().queuedEmote(), "wow");
    fresh();
    Level::OnStarted.Raise(match);
    EXPECT_EQ(chatter().queuedEmote(), "hello");
    // Only one emote waits: a second trigger is dropped.
    Level::OnCleared.Raise(match);
    EXPECT_EQ(chatter().queuedEmote(), "hello");
}

TEST_F(AIEmotesTest, DuringItsOwnTurnItReactsOnlyWithTheWhilePlayingChance) {
    Level& match = level();
    // Each pair holds the chance given to the personality and the share of own-turn events
    // expected to get a reaction; 0.3 means about 450 of 1500.
    for (auto [whilePlaying, expected] : {std::pair{0.0f, 0.0}, std::pair{0.3f, 0.3}, std::pair{1.0f, 1.0}}) {
        Chatter(1, 1, 1, whilePlaying);
        int own = 0, others = 0;
        for (int i = 0; i < 1500; ++i) {
            chatter().Load(ai().emote.get());
            // The turn's owner is set before the event is raised, as that decides whether the
            // extra draw applies. The handler is reloaded before both halves, so neither finds the
            // other's emote waiting.
            match.currentPlayerIndex = Level::OPPONENT_INDEX;
            Level::OnCleared.Raise(match);
            own += chatter().queuedEmote().empty() ? 0 : 1;
            chatter().Load(ai().emote.get());
            match.currentPlayerIndex = Level::LOCAL_PLAYER_INDEX;
            Level::OnCleared.Raise(match);
            others += chatter().queuedEmote().empty() ? 0 : 1;
        }
        EXPECT_NEAR(own / 1500.0, expected, 0.03) << whilePlaying;
        EXPECT_EQ(others, 1500) << whilePlaying;  // the other seat's turn has no such draw
    }
}

TEST_F(AIEmotesTest, AQueuedEmoteGoesOutThroughTheLevelAfterItsDelayOnScaledTime) {
    Chatter(1, 1, 1, 1, 1.0f, 1.0f, 1.0f);
    // The new delay of 1 s counts only for reactions queued after it is set, so the match is
    // loaded again to queue its opening emote with it.
    ASSERT_TRUE(Load("studio", 8));
    ASSERT_EQ(chatter().queuedEmote(), "hello");  // the match's start
    std::vector<std::pair<int, std::string>> sent;
    // Declared after `sent`, so it is destroyed first and the listener cannot outlive the vector
    // it writes to.
    Engine::Subscription listen =
        Corvane::Emote::OnSent.Subscribe(nullptr, [&](Corvane::Player& sender, const std::string& id) {
            sent.push_back({sender.index(), id});
        });
    level().Play();
    // The limit of 2 s leaves room for the 1 s delay; the size check after it also rules out a
    // second send.
    RunUntil([&] { return !sent.empty(); }, 2.0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::pair<int, std::string>{1, "hello"}));
    EXPECT_EQ(level().stats().players[Level::OPPONENT_INDEX].emotes.at("hello"), 1);
    EXPECT_EQ(chatter().queuedEmote(), "");

    // A refused send (emotes switched off) is dropped all the same.
    ASSERT_TRUE(Corvane::Config::instance().SetValue<bool>("game.emotes.enabled", false));
    chatter().QueueEmote("wow", 0.1f);
    // At 60 steps a second 12 steps are 0.2 s, twice the delay. The queue is empty afterwards, so
    // the refused emote is not kept for another try.
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_EQ(chatter().queuedEmote(), "");
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(AIEmotesTest, IdleChatterStartsAtOnceAndActivityPutsItOff) {
    // The delay of 100 s keeps the idle emote waiting through the whole test, so no send
    // interferes with the timer.
    Chatter(1, 1, 1, 1, 1.0f, 100.0f, 100.0f);
    // A second handler for the same seat, apart from the AI player's own. The match does not drive
    // it, so the test calls its Update after each Step.
    AIEmotes handler(Level::OPPONENT_INDEX, level());
    handler.Load(ai().emote.get());
    // A threshold of 0 right after loading lets the first Update react at once. That reaction
    // draws the next threshold between 5 and 8 s, far beyond the half second that the 30 steps
    // below take.
    EXPECT_FLOAT_EQ(handler.idleThreshold(), 0.0f);
    handler.Update();
    EXPECT_EQ(handler.queuedEmote(), "hello");
    EXPECT_GE(handler.idleThreshold(), 5.0f);
    EXPECT_LE(handler.idleThreshold(), 8.0f);
    for (int i = 0; i < 30; ++i) {
        Step();
        handler.Update();
    }
    EXPECT_GT(handler.idleTimer(), 0.0f);
    // Raised directly, without a real tap: the event alone must set the timer back to 0.
    Corvane::Item::OnSelected.Raise(*level().board()->items().front());
    EXPECT_FLOAT_EQ(handler.idleTimer(), 0.0f);
}

TEST_F(AIEmotesTest, AHandlersSubscriptionsEndWithItAndWithItsAIPlayer) {
    // The count already includes the AI player's own handler, so the checks compare against it
    // rather than against 0.
    const std::size_t before = Level::OnStarted.listenerCount();
    {
        AIEmotes handler(Level::OPPONENT_INDEX, level());
        handler.Load(ai().emote.get());
        EXPECT_EQ(Level::OnStarted.listenerCount(), before + 1);
        handler.Unload();
        EXPECT_EQ(Level::OnStarted.listenerCount(), before);
        // Loaded once more so that the destructor has a live subscription to end; after Unload
        // alone the last check would pass without testing it.
        handler.Load(ai().emote.get());
    }
    EXPECT_EQ(Level::OnStarted.listenerCount(), before);
    // The AI player replaced: its handler no longer listens.
    level().SetPlayer(Level::OPPONENT_INDEX, Corvane::AIPlayer::Create(Level::OPPONENT_INDEX, level()));
    // One fewer than before: the replaced player's handler has stopped listening, and the new
    // player's has not been loaded, so it adds none.
    EXPECT_EQ(Level::OnStarted.listenerCount(), before - 1);
    Level::OnStarted.Raise(level());  // nothing left behind reacts
}

}  // namespace
