/*
 * Checks the emote catalogue and the sending of emotes under a cooldown that each player's Emote
 * keeps for itself. The fixture builds a catalogue, which the tests reach through its static
 * instance, and sets a 1 s cooldown. The sending tests load a match and go through the level's
 * SendEmote by seat number; its bool, the OnSent events and the per-player counts in the stats
 * show whether a send was accepted. Simulated time has to run between sends, or the cooldown
 * refuses them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "match/Emote.h"
#include "match/content/EmoteManager.h"
#include "tests/match/BoosterFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace BoosterTesting;
using Corvane::Emote;
using Corvane::EmoteManager;
using Corvane::Json;

class EmoteMatch : public BoosterMatch {
protected:
    void SetUp() override {
        BoosterMatch::SetUp();
        Engine::Node::Create("EmoteCatalogue")->AddComponent<EmoteManager>()->Init();
        config().SetValue<bool>("game.emotes.enabled", true);
        config().SetValue<float>("game.emotes.cooldown", 1.0f);
    }
};

TEST_F(EmoteMatch, TheCatalogueHoldsTheStartingSixAndMoreWithTheirPicturesAndTemplates) {
    const EmoteManager& catalogue = *EmoteManager::instance.get();
    EXPECT_GE(catalogue.properties().size(), 12u);
    EXPECT_FALSE(catalogue.initialized());
    // Capturing starts before the templates are instantiated, so a warning from any one of them
    // fails the check after the loop.
    TestSupport::LogCapture log;
    for (const char* id : {"hello", "thumbsUp", "laugh", "wow", "oops", "angry"}) {
        ASSERT_NE(catalogue.GetProperties(id), nullptr) << id;
    }
    for (const auto& record : catalogue.properties()) {
        // Comparing addresses shows that the lookup returns the listed record itself; with two
        // records under one id, at least one of them would fail here.
        EXPECT_EQ(catalogue.GetProperties(record.id), &record);
        Engine::Node* shown = Engine::Resources::Instantiate(record.prefab);
        ASSERT_NE(shown, nullptr) << record.prefab;
        Engine::DestroyImmediate(shown);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
    EXPECT_EQ(catalogue.GetProperties(""), nullptr);
    EXPECT_EQ(catalogue.GetProperties("Hello"), nullptr);  // ids are exact
    EXPECT_EQ(
        catalogue.properties()[0].Serialize(),
        Json::parse(R"({"id": "hello", "portrait": "Textures/Emotes/Hello", "prefab": "Prefabs/UI/Emotes/Hello"})"));
}

TEST_F(EmoteMatch, ACatalogueStopsAtARepeatedIdAndKeepsWhatItRead) {
    TestSupport::LogCapture log;
    EmoteManager& catalogue = *EmoteManager::instance.get();
    // The third entry repeats 'a', so reading ends there: 'a' and 'b' stay and 'c' is never
    // reached. The two records also replace the larger set that the fixture loaded.
    catalogue.LoadCatalogue(Json::parse(R"({"emotes": [{"id": "a"}, {"id": "b"}, {"id": "a"}, {"id": "c"}]})"), "test");
    EXPECT_EQ(catalogue.properties().size(), 2u);
    EXPECT_EQ(catalogue.GetProperties("c"), nullptr);
    EXPECT_TRUE(log.Contains("repeats the id 'a'", Engine::LogLevel::ERROR));
}

TEST_F(EmoteMatch, EachSeatSendsItsEquippedEmotesUnderTheCooldown) {
    // 'love' is owned but left unequipped, to show below that owning an emote is not enough to
    // send it.
    profile().emotes().SetOwned({"hello", "wow", "love"});
    profile().emotes().SetEquipped({"hello", "wow"});
    ASSERT_TRUE(LoadWith(BoosterType::NONE));
    TestSupport::EventRecorder events;
    events.Record("OnSent", Emote::OnSent,
                  [](Corvane::Player& p, const std::string& id) { return std::to_string(p.index()) + " " + id; });
    // Seat 1 starts with no cooldown although seat 0 has just sent, so the two do not share one.
    for (int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        Emote& emote = *level().player(seat)->emote;
        EXPECT_EQ(emote.cooldownRemaining(), 0.0f);
        EXPECT_EQ(emote.cooldownProgress(), 0.0f);
        EXPECT_TRUE(level().SendEmote(seat, "hello"));
        EXPECT_FLOAT_EQ(emote.cooldownProgress(), 1.0f);
        RunFor(0.5);
        EXPECT_FALSE(level().SendEmote(seat, "wow"));  // 0.5 s into a 1 s cooldown
        // Half a second is left, not a full one: the refused 'wow' did not restart the cooldown.
        EXPECT_NEAR(emote.cooldownRemaining(), 0.5f, 0.02f);
        RunFor(0.6);
        // At 1.1 s the cooldown is over, so these three are refused for their ids alone. They
        // start no cooldown either, since 'wow' goes through right after them.
        EXPECT_FALSE(level().SendEmote(seat, "love"));   // owned, not equipped
        EXPECT_FALSE(level().SendEmote(seat, "party"));  // in the catalogue, not equipped
        EXPECT_FALSE(level().SendEmote(seat, "nonsense"));
        EXPECT_TRUE(level().SendEmote(seat, "wow"));  // 1.1 s after the first
    }
    EXPECT_EQ(events.Take(),
              (std::vector<std::string>{"OnSent(0 hello)", "OnSent(0 wow)", "OnSent(1 hello)", "OnSent(1 wow)"}));
    EXPECT_EQ(level().stats().players[0].emotes.at("wow"), 1);
    EXPECT_EQ(level().stats().players[1].emotes.at("hello"), 1);
    EXPECT_FALSE(level().stats().players[0].emotes.contains("love"));
    EXPECT_FALSE(level().SendEmote(2, "hello"));
    EXPECT_FALSE(level().SendEmote(-1, "hello"));
    config().SetValue<bool>("game.emotes.enabled", false);
    // The wait rules out a running cooldown, leaving the switched-off key as the reason for the
    // refusal.
    RunFor(1.1);
    EXPECT_FALSE(level().SendEmote(0, "hello"));
}

TEST_F(EmoteMatch, ThePausedMatchDoesNotHoldTheCooldownAndAZeroCooldownNeverBlocks) {
    ASSERT_TRUE(LoadWith(BoosterType::NONE));
    level().Play();
    EXPECT_TRUE(level().SendEmote(0, "hello"));
    level().SetPaused(true);
    // The 1.1 s pass while paused and still use up the 1 s cooldown, and a paused match accepts
    // the send.
    RunFor(1.1);
    EXPECT_TRUE(level().SendEmote(0, "thumbsUp"));
    level().SetPaused(false);

    config().SetValue<float>("game.emotes.cooldown", 0.0f);
    ASSERT_TRUE(Load("studio", 2));
    EXPECT_TRUE(level().SendEmote(1, "hello"));
    EXPECT_TRUE(level().SendEmote(1, "hello"));
    // With a duration of zero the progress must still read 0, not the result of a division by
    // zero.
    EXPECT_EQ(level().player(1)->emote->cooldownProgress(), 0.0f);
}

}  // namespace
