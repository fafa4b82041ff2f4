// The shipped avatar catalogue dresses the computer opponent: made-up opponents wear NORMAL portraits
// (never the player's own at level 4) whose pictures the HUD finds through the avatar provider, and the
// scripted ones wear the trainer's and the friend's.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ai/AIParametersManager.h"
#include "ai/TunedAIPlayer.h"
#include "foundation/AvatarCatalogueProvider.h"
#include "progression/AvatarManager.h"
#include "tests/support/MatchFixture.h"

namespace {

using Corvane::Avatar;

// Loads matches at several player levels and seeds and checks the avatar the computer opponent
// comes out with. The managers are started once in SetUp; each Load() then makes a new opponent,
// whose avatar id is looked up in the manager and again through the provider. Levels 0 and 1 give
// the fixed scripted opponents, the higher ones tested give a made-up one.
class AvatarOpponentTest : public TestSupport::MatchFixture {
protected:
    void SetUp() override {
        Corvane::TunedAIPlayer::Install();
        MatchFixture::SetUp();
        // A fatal failure in the base SetUp() only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        Engine::Node::Create("AIParametersManager")->AddComponent<Corvane::AIParametersManager>()->Init();
        avatars = Engine::Node::Create("AvatarManager")->AddComponent<Corvane::AvatarManager>();
        avatars->Init();
        // The portrait that the level 4 opponents must avoid.
        profile().player().SetAvatar("avatar001");
    }
    Corvane::AvatarManager* avatars = nullptr;
};

TEST_F(AvatarOpponentTest, OpponentsWearCatalogueAvatarsWithPictures) {
    std::set<std::string> worn;
    for (int playerLevel : {4, 5, 8}) {
        for (int seed = 1; seed <= 10; ++seed) {
            ASSERT_TRUE(Load("studio", playerLevel, seed));
            const std::string id = level().player(Corvane::Level::OPPONENT_INDEX)->avatar();
            const Corvane::AvatarProperties* record = avatars->GetProperties(id);
            ASSERT_NE(record, nullptr) << id;
            EXPECT_EQ(record->type, Avatar::Type::NORMAL) << id;
            // Only level 4 rules out the player's portrait; at 5 and 8 an opponent may share it.
            if (playerLevel == 4) {
                EXPECT_NE(id, "avatar001");
            }
            ASSERT_NE(Corvane::AvatarCatalogueProvider::Find(id), nullptr);
            EXPECT_EQ(Corvane::AvatarCatalogueProvider::Find(id)->image, record->image);
            worn.insert(id);
        }
    }
    // Three levels with ten seeds make 30 opponents. Repeats are fine, but a choice that ignores
    // the seed would fall far short of 15.
    EXPECT_GE(worn.size(), 15u);
    for (auto [playerLevel, id] : {std::pair{0, "stageHelper"}, std::pair{1, "friend"}}) {
        ASSERT_TRUE(Load("studio", playerLevel));
        const std::string avatar = level().player(Corvane::Level::OPPONENT_INDEX)->avatar();
        EXPECT_EQ(avatar, id);
        ASSERT_NE(avatars->GetProperties(avatar), nullptr);
        EXPECT_EQ(avatars->GetProperties(avatar)->type, Avatar::Type::FTUE);
    }
}

}  // namespace
