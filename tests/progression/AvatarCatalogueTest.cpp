// The avatar catalogue: the shipped portraits with their kinds, genders and pictures, the lookups the
// HUD and the opponent read through the provider below them, a damaged file, and the avatar and emote
// ids the trophy road and the rewards name.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/ui/Texture.h"
#include "foundation/AvatarCatalogueProvider.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "match/content/EmoteManager.h"
#include "profile/Profile.h"
#include "progression/AvatarManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Avatar;
using Corvane::AvatarManager;
using Corvane::Json;
using Corvane::JsonView;

// Loads the avatar catalogue through a real AvatarManager and reads it back both from the manager
// and through the static provider that lower code uses. SetUp only loads the configuration and
// resets the profile; a test starts the manager itself with Started(), so it can look at the empty
// provider or swap the resource folder before the file is read. A started manager takes the
// provider's single slot if it is free and holds it until its node is destroyed. The last test
// reads the reward file against both the avatar and the emote catalogue.
class AvatarCatalogueTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(Corvane::Config::instance().Load());
        Corvane::Profile::instance().Reset();
    }
    // Init() is called by hand and reads the catalogue before it returns, so the resource folder
    // in force during this call decides what is loaded. The node owns the manager: the reference
    // is dead once that node is destroyed.
    AvatarManager& Started() {
        auto* manager = Engine::Node::Create("AvatarManager")->AddComponent<AvatarManager>();
        manager->Init();
        return *manager;
    }
};

TEST_F(AvatarCatalogueTest, TheShippedCatalogueHoldsEveryAvatarTheGameNamesWithItsPicture) {
    AvatarManager& avatars = Started();
    ASSERT_TRUE(avatars.initialized());
    ASSERT_TRUE(avatars.loaded());
    // A gender with no portrait reads as 0 from the map, so the counts below fail plainly instead
    // of needing a lookup check.
    std::map<Avatar::Gender, int> normal;
    std::set<std::string> images;
    for (const auto& avatar : avatars.properties()) {
        if (avatar.type == Avatar::Type::NORMAL) normal[avatar.gender] += 1;
        EXPECT_NE(avatar.type, Avatar::Type::UNKNOWN) << avatar.id;
        // The image path is handed to the texture loader exactly as the catalogue spells it, which
        // proves the stored form is the one the loader takes. The check for null has to be fatal
        // because the width is read next.
        const auto picture = Engine::Texture::Load(avatar.image);
        ASSERT_NE(picture, nullptr) << avatar.id << " " << avatar.image;
        EXPECT_EQ(picture->width(), 128) << avatar.id;
        // insert() reports false in `second` when the path is already in the set, so the later of
        // two avatars with one picture is the one named in the failure.
        EXPECT_TRUE(images.insert(avatar.image).second) << avatar.id << " shares its picture";
    }
    EXPECT_GE(normal[Avatar::Gender::MALE], 16);
    EXPECT_GE(normal[Avatar::Gender::FEMALE], 16);

    // The scripted opponents of the first matches, and the avatars every new profile starts with.
    for (const char* id : {"stageHelper", "friend"}) {
        const Corvane::AvatarProperties* ftue = avatars.GetProperties(id);
        ASSERT_NE(ftue, nullptr) << id;
        EXPECT_EQ(ftue->type, Avatar::Type::FTUE) << id;
    }
    const std::string initial = Corvane::Config::instance().GetValue("profile.initialAvatar", "");
    EXPECT_EQ(initial, "avatar001");
    // Fatal, because the next line dereferences the same lookup.
    ASSERT_NE(avatars.GetProperties(initial), nullptr);
    EXPECT_EQ(avatars.GetProperties(initial)->type, Avatar::Type::NORMAL);
    for (const std::string& owned : Corvane::Profile::instance().avatars().owned()) {
        ASSERT_NE(avatars.GetProperties(owned), nullptr) << owned;
        EXPECT_EQ(avatars.GetProperties(owned)->type, Avatar::Type::NORMAL) << owned;
    }
}

TEST_F(AvatarCatalogueTest, LookupsAreExactAndReachTheCodeBelowThroughTheProvider) {
    EXPECT_EQ(Corvane::AvatarCatalogueProvider::Find("avatar001"), nullptr);  // nothing installed yet
    AvatarManager& avatars = Started();
    EXPECT_EQ(AvatarManager::instance.get(), &avatars);
    EXPECT_EQ(avatars.GetProperties(""), nullptr);
    // Ids are case-sensitive, unlike the type and gender words, which are read in either case.
    EXPECT_EQ(avatars.GetProperties("Avatar001"), nullptr);
    EXPECT_EQ(avatars.GetProperties("avatar999"), nullptr);

    const Corvane::AvatarRecord* seen = Corvane::AvatarCatalogueProvider::Find("avatar002");
    ASSERT_NE(seen, nullptr);
    // The same address, not just equal content: the provider hands out the manager's own record,
    // so the pointer must not be kept beyond the manager.
    EXPECT_EQ(seen, avatars.GetProperties("avatar002"));
    EXPECT_EQ(seen->image, "Textures/Avatars/Avatar002");
    EXPECT_EQ(seen->gender, Avatar::Gender::MALE);
    const auto normal = Corvane::AvatarCatalogueProvider::Normal();
    EXPECT_EQ(Corvane::AvatarCatalogueProvider::NormalImages().size(), normal.size());
    for (const auto* record : normal) EXPECT_EQ(record->type, Avatar::Type::NORMAL);
    // An exact count: a shipped record with an unreadable type, or a third scripted opponent,
    // breaks this line as well as a missing portrait.
    EXPECT_EQ(normal.size(), avatars.properties().size() - 2);  // all but the two scripted opponents

    // A second catalogue does not take the place; the first one's end empties the slot.
    auto* second = Engine::Node::Create("Second")->AddComponent<AvatarManager>();
    second->Init();
    EXPECT_EQ(Corvane::AvatarCatalogueProvider::Current(), &avatars);
    // `avatars` dangles from here on. The second manager is still alive, yet it does not move up
    // into the free slot, so the lookup finds nothing.
    Engine::DestroyImmediate(&avatars.node());
    EXPECT_EQ(Corvane::AvatarCatalogueProvider::Find("avatar002"), nullptr);
}

TEST_F(AvatarCatalogueTest, RecordsReadTheirKeysLooselyAndWriteThemBack) {
    AvatarManager& avatars = Started();
    // Created after Started(), so warnings from loading the shipped file are not in the count
    // below.
    TestSupport::LogCapture log;
    // Loading again replaces the shipped records instead of adding to them. Of these seven entries
    // three are dropped, which leaves a, b, c and d.
    avatars.LoadCatalogue(Json::parse(R"({"avatars": [
        {"id": "a", "type": "NORMAL", "gender": "Female", "image": "Textures/Avatars/Avatar001"},
        {"id": "b", "gender": "male", "image": "x"},
        {"id": "c", "type": "ftue", "gender": "robot"},
        "not an avatar",
        {"id": "a", "type": "ftue", "gender": "male"},
        {"type": "normal"},
        {"id": "d", "type": "normal"}
    ]})"),
                          "test");
    // The repeat of "a", the text and the entry without an id are skipped; the load goes on past them.
    ASSERT_EQ(avatars.properties().size(), 4u);
    // Kept records stay in file order, with no gaps for the dropped ones: "d" is the seventh entry
    // but has index 3.
    EXPECT_EQ(avatars.properties()[3].id, "d");
    // Three entries dropped, three warnings: the missing type of "b" and the odd gender of "c"
    // load quietly as UNKNOWN.
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 3);
    EXPECT_TRUE(log.Contains("repeats the id 'a'"));
    const Corvane::AvatarProperties& a = *avatars.GetProperties("a");
    // The first record of an id wins. Had the repeat replaced it, "a" would now be FTUE and MALE.
    EXPECT_EQ(a.type, Avatar::Type::NORMAL);
    EXPECT_EQ(a.gender, Avatar::Gender::FEMALE);
    EXPECT_EQ(avatars.GetProperties("b")->type, Avatar::Type::UNKNOWN);  // never offered to anyone
    EXPECT_EQ(avatars.GetProperties("c")->gender, Avatar::Gender::UNKNOWN);
    EXPECT_EQ(avatars.GetProperties("c")->image, "");
    // Writing gives the lower-case words whatever the input used: "NORMAL" comes back as "normal"
    // and "Female" as "female".
    EXPECT_EQ(a.Serialize(), Json::parse(R"({"id": "a", "type": "normal", "gender": "female",
                                             "image": "Textures/Avatars/Avatar001"})"));
    EXPECT_EQ(Corvane::AvatarProperties(JsonView(a.Serialize())).Serialize(), a.Serialize());
    // An UNKNOWN record can be looked up by id but is left out of the list that portraits are
    // offered from.
    for (const auto* record : Corvane::AvatarCatalogueProvider::Normal()) EXPECT_NE(record->id, "b");
}

TEST_F(AvatarCatalogueTest, AMissingOrBrokenFileLeavesTheCatalogueEmptyWithAnError) {
    // Three ways to fail: empty text writes no file at all, the second cannot be parsed, and the
    // third parses but holds a number where the list belongs.
    for (const char* text : {"", "{not json", R"({"avatars": 3})"}) {
        TestSupport::TempFolder resources;
        if (*text) {
            ASSERT_TRUE(Engine::FileSystem::CreateDirectories(resources.Path("JSON")));
            ASSERT_TRUE(Engine::FileSystem::WriteAtomic(resources.Path("JSON/Avatars.json"), std::string_view(text)));
        }
        // Set only after the fatal checks above, so an early return cannot leave the override in
        // place. Started() reads the file inside it, and the reset right after restores the normal
        // folder before the checks.
        Engine::ResourceFiles::SetFolder(resources.path());
        TestSupport::LogCapture log;
        AvatarManager& avatars = Started();
        Engine::ResourceFiles::Reset();
        // initialized() says that Init() has run, not that there is any data; callers still have
        // to expect null from a lookup.
        EXPECT_TRUE(avatars.initialized()) << text;
        EXPECT_TRUE(avatars.properties().empty()) << text;
        EXPECT_EQ(avatars.GetProperties("avatar001"), nullptr) << text;
        // Exactly one error per failure, and the lookup just above adds none.
        EXPECT_EQ(log.Count(Engine::LogLevel::ERROR), 1) << text;
        // Frees the provider's slot, so the manager of the next pass starts under the same
        // conditions.
        Engine::DestroyImmediate(&avatars.node());
    }
}

// Every avatar and emote the trophy road and the rewards grant is one the catalogues know, and no prize
// is an avatar a new player already owns.
TEST_F(AvatarCatalogueTest, RewardsNameOnlyKnownAvatarsAndEmotes) {
    AvatarManager& avatars = Started();
    auto* emotes = Engine::Node::Create("EmoteManager")->AddComponent<Corvane::EmoteManager>();
    emotes->Init();
    ASSERT_FALSE(emotes->properties().empty());
    const Json rewards = Corvane::JSONUtils::LoadResource("JSON/Rewards.json");
    ASSERT_TRUE(rewards.is_object());
    // A reference into the freshly reset profile, so it lists what a new player owns; nothing may
    // be granted while the loop below uses it.
    const auto& starters = Corvane::Profile::instance().avatars().owned();
    int avatarPrizes = 0, emotePrizes = 0;
    // The file nests three levels: a reward name holds draws, a draw holds rewards. [[{"type":
    // "coin", "amount": 10}]] is one draw with one reward.
    for (const auto& [key, draws] : rewards.items()) {
        for (const auto& draw : draws) {
            for (const auto& reward : draw) {
                // A missing key reads as empty text, so rewards without an id, such as coins, pass
                // both branches untouched.
                const std::string type = reward.value("type", "");
                const std::string id = reward.value("id", "");
                if (type == "avatar") {
                    ++avatarPrizes;
                    ASSERT_NE(avatars.GetProperties(id), nullptr) << key << " " << id;
                    EXPECT_EQ(avatars.GetProperties(id)->type, Avatar::Type::NORMAL) << key;
                    EXPECT_EQ(std::find(starters.begin(), starters.end(), id), starters.end()) << key << " " << id;
                } else if (type == "emote") {
                    ++emotePrizes;
                    EXPECT_NE(emotes->GetProperties(id), nullptr) << key << " " << id;
                }
            }
        }
    }
    // Fixed counts keep the loop from passing because it matched nothing, for instance after a
    // type is renamed. Adding or removing such a prize means changing the number here.
    EXPECT_EQ(avatarPrizes, 5);
    EXPECT_EQ(emotePrizes, 5);
    for (const auto& emote : Corvane::Profile::instance().emotes().owned())
        EXPECT_NE(emotes->GetProperties(emote), nullptr) << emote;
}

}  // namespace
