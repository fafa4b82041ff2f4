// The progress-gate manager (saves once and announces each change, nothing on a repeat), and the settings
// section as the localisation tables' language provider.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundation/LanguageProvider.h"
#include "foundation/StringManager.h"
#include "profile/ProfileComponents.h"
#include "profile/ProgressGateManager.h"
#include "tests/profile/ProfileFixture.h"

namespace ProfileTests {
namespace {

using Corvane::Json;
using Corvane::LanguageProvider;
using Corvane::Profile;
using Corvane::ProfileSettings;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using Engine::DateTime;

// Each test starts with a booted profile and one initialised manager. Two subscriptions, to
// Profile::OnPostSave and to OnProgressGateChanged, record what a call to SetOpen() causes.
class SectionsIIGates : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        StartGame();
    }
    void TearDown() override {
        // Both callbacks capture this fixture, so their subscriptions are replaced with empty ones
        // before the base class tears the game down.
        saves = {};
        changes = {};
        ProfileFixture::TearDown();
    }
    // A start of the game: the profile loaded, a manager in the scene, saves and changes counted.
    void StartGame() {
        // A test may start the game a second time. The subscriptions of the previous start go
        // first, so its callbacks do not run while the new one boots.
        saves = {};
        changes = {};
        Start();
        Boot();
        manager = Engine::Node::Create("ProgressGateManager")->AddComponent<ProgressGateManager>();
        manager->Init();
        // Zeroed after Boot() and Init(), so a test counts only what it does itself.
        saveCount = 0;
        changed.clear();
        // A failed save adds 100, so it cannot pass for a successful one: the highest total
        // expected below is 3.
        saves = Profile::OnPostSave.Subscribe(nullptr, [this](bool ok) { saveCount += ok ? 1 : 100; });
        changes = ProgressGateManager::OnProgressGateChanged.Subscribe(nullptr, [this](ProgressGate gate) {
            // Listeners hear of a change only once it is on disk.
            const std::optional<Json> document = ReadDocument();
            // False as well when no document can be read. The comparison runs inside the callback,
            // because a look at the file after SetOpen() returns could not tell which came first,
            // the save or the announcement.
            storedWhenRaised = document && (*document)["progressGates"] == profile().progressGates().Save({});
            changed.push_back(gate);
        });
    }

    // The manager of the latest StartGame(). It is a plain pointer and is not cleared when its
    // node is destroyed.
    ProgressGateManager* manager = nullptr;
    int saveCount = 0;
    // Gates in the order they were announced, repeats included. The event carries the gate but not
    // whether it opened or closed.
    std::vector<ProgressGate> changed;
    bool storedWhenRaised = false;
    Engine::Subscription saves;
    Engine::Subscription changes;
};

using Gates = std::vector<ProgressGate>;

TEST_F(SectionsIIGates, EveryGateOfANewProfileIsClosed) {
    EXPECT_EQ(ProgressGateManager::instance.get(), manager);
    for (const Corvane::EnumMember& member : Corvane::MembersOf<ProgressGate>()) {
        EXPECT_FALSE(manager->IsOpen(static_cast<ProgressGate>(member.value))) << member.name;
    }
}

TEST_F(SectionsIIGates, AChangeSavesOnceAndIsAnnouncedOnceARepeatDoesNothing) {
    // The steps build on each other, and both expectations are running totals. Opening PRE_MATCH
    // gives 1 save and one entry, and opening it again leaves both as they were. Closing it later
    // makes 3 saves and lists PRE_MATCH a second time.
    const struct {
        ProgressGate gate;
        bool open;
        int saves;  // in total, after the call
        Gates announced;
    } steps[] = {
        {ProgressGate::PRE_MATCH, false, 0, {}},  // closing a closed gate
        {ProgressGate::PRE_MATCH, true, 1, {ProgressGate::PRE_MATCH}},
        {ProgressGate::PRE_MATCH, true, 1, {ProgressGate::PRE_MATCH}},  // opening it again
        {ProgressGate::COMBO, true, 2, {ProgressGate::PRE_MATCH, ProgressGate::COMBO}},
        {ProgressGate::PRE_MATCH, false, 3, {ProgressGate::PRE_MATCH, ProgressGate::COMBO, ProgressGate::PRE_MATCH}},
        {ProgressGate::PRE_MATCH, false, 3, {ProgressGate::PRE_MATCH, ProgressGate::COMBO, ProgressGate::PRE_MATCH}},
    };
    int index = 0;
    for (const auto& s : steps) {
        // Cleared for each step, so a true left by an earlier announcement cannot satisfy the
        // check below. That check is made only when the list grew, since a repeat raises nothing
        // and leaves the flag false.
        storedWhenRaised = false;
        const std::size_t before = changed.size();
        manager->SetOpen(s.gate, s.open);
        EXPECT_EQ(manager->IsOpen(s.gate), s.open) << "step " << index;
        EXPECT_EQ(saveCount, s.saves) << "step " << index;
        EXPECT_EQ(changed, s.announced) << "step " << index;
        if (changed.size() > before) {
            EXPECT_TRUE(storedWhenRaised) << "step " << index;
        }
        ++index;
    }
    // PRE_MATCH was opened and closed again, so only the combo key is left: closed gates are not
    // listed in the file.
    EXPECT_EQ((*ReadDocument())["progressGates"], Json::parse(R"({"open": ["combo"]})"));
}

TEST_F(SectionsIIGates, AnOpenedGateIsStillOpenAfterTheNextStart) {
    manager->SetOpen(ProgressGate::FREE_BOOSTER_BOX, true);
    manager->SetOpen(ProgressGate::MAIN_SCREEN, true);
    // Replaces the manager and zeroes the counts, so the gates below can only be open because they
    // were read from storage.
    StartGame();
    EXPECT_TRUE(manager->IsOpen(ProgressGate::FREE_BOOSTER_BOX));
    EXPECT_TRUE(manager->IsOpen(ProgressGate::MAIN_SCREEN));
    EXPECT_FALSE(manager->IsOpen(ProgressGate::PRE_MATCH));
    manager->SetOpen(ProgressGate::MAIN_SCREEN, true);
    EXPECT_EQ(saveCount, 0) << "the stored gate counts as open: no second save";
    EXPECT_TRUE(changed.empty());
}

TEST_F(SectionsIIGates, TheGatesAreReadThroughTheProfileAtEveryCall) {
    manager->SetOpen(ProgressGate::EMOTES, true);
    // Removes the announcement of EMOTES made by SetOpen(), so that the list shows the effect of
    // the reset alone.
    changed.clear();
    profile().Reset();
    EXPECT_FALSE(manager->IsOpen(ProgressGate::EMOTES)) << "a reset closes every gate";
    EXPECT_TRUE(changed.empty()) << "...without any announcement";
    // Goes to the section directly, past the manager. A manager that kept its own copy of the
    // gates would still report BONUS_FTUE as closed.
    profile().progressGates().Load(Json::parse(R"({"open": ["bonusFtue"]})"), 1);
    EXPECT_TRUE(manager->IsOpen(ProgressGate::BONUS_FTUE));
}

TEST_F(SectionsIIGates, TheFirstManagerThatWokeStaysTheInstance) {
    // Only added, without Init(): its arrival alone must not replace the instance.
    auto* second = Engine::Node::Create("Second")->AddComponent<ProgressGateManager>();
    EXPECT_EQ(ProgressGateManager::instance.get(), manager);
    // The instance becomes empty and does not pass to the second manager. From here on `manager`
    // must not be used.
    Engine::DestroyImmediate(&manager->node());
    EXPECT_FALSE(ProgressGateManager::instance) << "a destroyed manager reads as gone";
    EXPECT_TRUE(Engine::Ref<ProgressGateManager>(second)) << "the second one was not destroyed";
}

TEST_F(SectionsIIGates, SceneFilesNameTheManagerByItsType) {
    // The JSON names the component only by a string, so the types are registered before it is
    // instantiated.
    Corvane::RegisterProfileComponents();
    Engine::Node* node = Engine::Resources::InstantiateJson(Json::parse(
        R"({"name": "Managers", "components": [{"type": "ProgressGateManager", "initializationPriority": 4}]})"));
    ASSERT_NE(node, nullptr);
    ProgressGateManager* loaded = node->GetComponent<ProgressGateManager>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->initializationPriority(), 4);
    EXPECT_EQ(ProgressGateManager::instance.get(), manager) << "a later manager does not take over";
}

// ---- the language provider -----------------------------------------------------------------------------

class SectionsIILanguage : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Start();
    }
    // Call it after Boot(): the tables take their starting language from the current provider, and
    // write one back when the provider has none.
    Corvane::StringManager* StartStrings() {
        auto* strings = Engine::Node::Create("Strings")->AddComponent<Corvane::StringManager>();
        strings->Init();
        return strings;
    }
};

TEST_F(SectionsIILanguage, TheProfileSettingsAreTheLanguageProvider) {
    Boot();
    EXPECT_EQ(LanguageProvider::Current(), &profile().settings());
    // Nothing chosen yet: the tables start in their first language and write it into the profile.
    Corvane::StringManager* strings = StartStrings();
    EXPECT_EQ(strings->currentLanguageID(), "en");
    EXPECT_EQ(profile().settings().general().language(), "en");
    EXPECT_EQ(profile().Serialize(DateTime::MinValue)["settings"]["general"]["language"], "en");
}

TEST_F(SectionsIILanguage, AStoredLanguageIsTheOneTheTablesLoad) {
    Boot();
    // No string manager exists in this first run, so "de" can reach the tables of the second start
    // only through the saved profile.
    profile().settings().general().SetLanguage("de");
    ASSERT_TRUE(profile().Save());
    Start();
    Boot();
    EXPECT_EQ(StartStrings()->currentLanguageID(), "de");
}

TEST_F(SectionsIILanguage, AStandAloneSettingsObjectGivesTheRegistrationBack) {
    Boot();
    {
        // Constructing the object is enough to make it the current provider. The inner braces
        // matter: its destruction at their end hands the role back to the profile's settings.
        ProfileSettings copy;
        EXPECT_EQ(LanguageProvider::Current(), &copy);
        copy.SetLanguage("fr");
    }
    EXPECT_EQ(LanguageProvider::Current(), &profile().settings());
    // Still empty because no string manager was started here, which would have written a first
    // language.
    EXPECT_EQ(profile().settings().general().language(), "") << "the copy's language stayed its own";
    LanguageProvider::Current()->SetLanguage("de");
    EXPECT_EQ(profile().settings().general().language(), "de");
}

}  // namespace
}  // namespace ProfileTests
