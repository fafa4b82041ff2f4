// The item catalogue: the shipped one (kinds, types, order, every record and template valid, and every kind
// settling on a floor), the entry grammar through the global generator, creation, the validators, and
// loading: a repeated id skipped, a damaged or missing file keeping the last good catalogue.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Json.h"
#include "match/content/ItemValidator.h"
#include "match/content/LevelProperties.h"
#include "match/content/LevelValidator.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Corvane::Item;
using Corvane::ItemManager;
using Corvane::ItemProperties;
using Corvane::ItemType;
using Corvane::ValidationIssue;
using Corvane::ValidationIssues;

// The static calls, ResolveID and Create, work on the shipped catalogue because it holds the
// instance. A catalogue from Own has to be asked through its own members, such as GetRandomID.
class ItemCatalogueTest : public MatchTesting::MatchTest {
protected:
    // A catalogue of the test's own beside the shipped one (which stays the instance).
    ItemManager& Own(const char* text) {
        // Loads from parsed text, so no file is involved. The result is true even when single
        // entries are skipped, which the repeated-id test relies on. The component belongs to its
        // node, so the returned reference holds only while that node lives.
        auto* own = Engine::Node::Create("OwnCatalogue")->AddComponent<ItemManager>();
        EXPECT_TRUE(own->LoadCatalogue(Corvane::Json::parse(text), "test"));
        return *own;
    }
};

TEST_F(ItemCatalogueTest, TheShippedCatalogueHoldsTwoDozenKindsTheStarsAndTheWandStar) {
    const ItemManager& items = catalogue();
    EXPECT_EQ(ItemManager::instance.get(), &items);
    const auto* normal = items.GetPropertiesByType(ItemType::NORMAL);
    ASSERT_NE(normal, nullptr);
    EXPECT_GE(normal->size(), 24u);
    std::set<std::string> prefabs;
    std::set<int> difficulties;
    for (const ItemProperties* kind : *normal) {
        prefabs.insert(kind->prefab);
        difficulties.insert(kind->difficulty);
        EXPECT_FALSE(kind->tags.empty()) << kind->id;
    }
    // A set drops duplicates, so the sizes agree only when no two normal kinds share a template.
    EXPECT_EQ(prefabs.size(), normal->size());  // one template per kind
    EXPECT_GE(difficulties.size(), 3u);
    // The three kinds that are not normal. The size check further down adds exactly these to the
    // normal ones, so shipping another special kind means extending this map.
    const std::map<std::string, ItemType> special = {{"winSequenceStarWin", ItemType::STAR_WIN},
                                                     {"winSequenceStarLose", ItemType::STAR_LOSE},
                                                     {"magicWandStar", ItemType::BOOSTER}};
    for (const auto& [id, type] : special) {
        ASSERT_NE(items.GetProperties(id), nullptr) << id;
        EXPECT_EQ(items.GetProperties(id)->type, type) << id;
        EXPECT_TRUE(items.IsSpecialItem(id)) << id;
    }
    // A tag that no kind carries makes at() throw, which fails the test as well.
    for (const char* tag : {"fruit", "toy", "round"}) EXPECT_GE(items.propertiesByTags().at(tag).size(), 4u) << tag;
    // Sorted by id, ordinal.
    const auto& sorted = items.properties();
    ASSERT_EQ(sorted.size(), normal->size() + special.size());
    // Strictly less, so this also rules out two records with the same id.
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LT(sorted[i - 1]->id, sorted[i]->id);
    // Every shipped record passes the content check.
    for (const ItemProperties* kind : sorted) {
        // The last argument, false, collects all the issues of a record instead of stopping at the
        // first, so one run lists everything that is wrong with it.
        ValidationIssues issues;
        EXPECT_TRUE(Corvane::ItemValidator::Validate(kind, &issues, false)) << kind->id;
        for (const auto& issue : issues) ADD_FAILURE() << kind->id << ": " << issue->description;
    }
}

// Every shipped template: a rigid body on its root, colliders of 0.3 to 0.6 units, a mesh to draw with a
// material that has the tint and scale properties, the flight's particles; dropped with a random turn, it
// comes to rest on the floor within 3 s of game time, no taller than its longest side.
TEST_F(ItemCatalogueTest, EveryShippedItemSettlesOnTheFloorWithinThreeSeconds) {
    // A fixed seed gives the same turns on each run, so an item that fails to settle can be
    // reproduced.
    Engine::Random::InitState(20260101);
    // Picks the drop place: the remainder by ten gives x and the quotient gives z. Index 23 lands
    // at x = -7.5 + 4.5 = -3 and z = -6 + 3 = -3. The 1.5 spacing is wider than the largest box
    // allowed below, about 1.05, so neighbours start clear of each other.
    int index = 0;
    for (const ItemProperties* kind : catalogue().properties()) {
        SCOPED_TRACE(kind->id);
        // In rows of ten, a metre and a half apart, on the 40-unit floor.
        const Engine::Vector3 at(-7.5f + 1.5f * static_cast<float>(index % 10), 1.0f,
                                 -6.0f + 1.5f * static_cast<float>(index / 10));
        ++index;
        Item* item = Make(kind->id, at);
        ASSERT_NE(item, nullptr);
        // Turned before the bounds are read, so the size limits below have to allow for a rotated
        // box.
        item->transform().SetRotation(Engine::Random::rotationUniform());
        ASSERT_NE(item->rigidbody(), nullptr);
        // Compares node addresses: a body on a child node would move that child and leave the
        // item's root behind.
        EXPECT_EQ(&item->rigidbody()->node(), &item->node());
        ASSERT_FALSE(item->colliders().empty());
        for (Engine::Collider* collider : item->colliders()) {
            const Engine::Vector3 size = collider->bounds().size();
            // Turned at random, a side of 0.3 to 0.6 spans 0.3 up to 0.6 x sqrt(3) in the world box.
            EXPECT_GE(std::max({size.x, size.y, size.z}), 0.3f - 0.01f);
            // 1.7321 is the square root of 3, the ratio of a cube's diagonal to its side, so the
            // limit comes to about 1.04 plus the 0.01 allowance.
            EXPECT_LE(std::max({size.x, size.y, size.z}), 0.6f * 1.7321f + 0.01f);
        }
        const auto renderers = item->node().GetComponentsInChildren<Engine::MeshRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        for (const auto* renderer : renderers) {
            const auto* filter = renderer->node().GetComponent<Engine::MeshFilter>();
            // The assertions in this loop end the test before a null filter or mesh, or an empty
            // material list, is used by the lines after them.
            ASSERT_NE(filter, nullptr);
            ASSERT_NE(filter->sharedMesh(), nullptr);
            EXPECT_GT(filter->sharedMesh()->vertexCount(), 0);
            EXPECT_FALSE(filter->sharedMesh()->triangles().empty());
            ASSERT_FALSE(renderer->sharedMaterials().empty());
            EXPECT_TRUE(renderer->sharedMaterials()[0]->HasProperty("_OverlayColor"));
            EXPECT_TRUE(renderer->sharedMaterials()[0]->HasProperty("_Scale"));
        }
        EXPECT_FALSE(item->node().GetComponentsInChildren<Engine::ParticleSystem>(true).empty());

        // A negative result stands for an item that was still moving when the 3 s ran out.
        const double settled = SettleTime(*item, 3.0);
        EXPECT_GE(settled, 0.0) << "still moving after 3 s";
        // An item may have several colliders, so their boxes are joined. Starting from the first
        // one keeps the union to space the item really takes up.
        Engine::Bounds box = item->colliders().front()->bounds();
        for (Engine::Collider* collider : item->colliders()) box.Encapsulate(collider->bounds());
        // The tolerance works both ways: an item may neither hover nor sink by more than 0.03.
        EXPECT_NEAR(box.min().y, 0.0f, 0.03f) << "not resting on the floor";
        // An item left balancing on a corner or an edge could stand taller than its longest side,
        // up to 0.6, and would fail here.
        EXPECT_LE(box.max().y, 0.6f + 0.03f);
        EXPECT_GE(box.max().y, 0.1f);
        // Being dropped and coming to rest must not change the state of an item.
        EXPECT_EQ(item->state(), Item::State::IDLE);
    }
}

TEST_F(ItemCatalogueTest, EntriesResolveToIdsTagsOrRandomNormalKinds) {
    // An entry is an id, which is passed on unchecked, an exclamation mark with a tag, which draws
    // among the kinds carrying it, or an empty string, which draws a normal kind. Since ids are
    // not checked here, a wrong one shows only at the later lookup.
    const ItemManager& items = catalogue();
    EXPECT_EQ(ItemManager::ResolveID("apple"), "apple");
    EXPECT_EQ(ItemManager::ResolveID("?"), "?");          // passed on; names no kind
    EXPECT_EQ(ItemManager::ResolveID("Apple"), "Apple");  // passed on as it is...
    EXPECT_EQ(items.GetProperties("Apple"), nullptr);     // ...and ids are case-sensitive
    EXPECT_EQ(ItemManager::ResolveID("!nothing"), "");    // no kind carries the tag
    // The draws are random, so one good result would prove little; each of the twenty has to obey
    // the rule.
    for (int i = 0; i < 20; ++i) {
        const std::string any = ItemManager::ResolveID("");
        ASSERT_NE(items.GetProperties(any), nullptr);
        EXPECT_EQ(items.GetProperties(any)->type, ItemType::NORMAL);
        const std::string fruit = ItemManager::ResolveID("!fruit");
        const auto& tags = items.GetProperties(fruit)->tags;
        EXPECT_NE(std::find(tags.begin(), tags.end(), "fruit"), tags.end()) << fruit;
    }
    // One global generator: the same seed gives the same picks.
    auto picks = [] {
        // Seeding inside the lambda starts both calls from the same state; seeding once outside
        // would let the second call carry on where the first one ended.
        Engine::Random::InitState(77);
        std::vector<std::string> out;
        // Odd turns draw from all normal kinds and even turns from one tag, so the repeat covers
        // both kinds of draw on the one generator.
        for (int i = 0; i < 12; ++i) out.push_back(ItemManager::ResolveID(i % 2 ? "" : "!round"));
        return out;
    };
    const std::vector<std::string> first = picks();
    EXPECT_EQ(picks(), first);
    // Guards against a draw that repeats only because it returns the same few kinds each time.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 3u);
}

TEST_F(ItemCatalogueTest, ATagTwoKindsCarryGivesEachHalfTheTime) {
    // 'b' carries both tags, so it has to count in each of them, while 'c' must never come up for
    // 'pair'.
    ItemManager& own = Own(R"({"items": [
        {"id": "a", "tags": ["pair"]}, {"id": "b", "tags": ["pair", "solo"]}, {"id": "c", "tags": ["solo"]}]})");
    std::map<std::string, int> counts;
    // GetRandomID also takes an ItemType, so the string_view names the tag form explicitly.
    for (int i = 0; i < 1000; ++i) ++counts[own.GetRandomID(std::string_view("pair"))];
    // Checked before the two lookups below, because reading a missing key from the map would
    // insert it and change the size.
    EXPECT_EQ(counts.size(), 2u);
    // For 1000 even draws the standard deviation is about 16, so 60 leaves nearly four of them on
    // either side and a fair draw rarely fails.
    EXPECT_NEAR(counts["a"], 500, 60);
    EXPECT_NEAR(counts["b"], 500, 60);
    EXPECT_EQ(own.GetRandomID(std::string_view("none")), "");
    // Two kinds carry each tag, yet each is listed once.
    EXPECT_EQ(own.GetTagsKeys(), (std::vector<std::string>{"pair", "solo"}));
    // The catalogue has no kind of this type, and as with an unknown tag the answer is an empty
    // string.
    EXPECT_EQ(own.GetRandomID(ItemType::STAR_WIN), "");
}

TEST_F(ItemCatalogueTest, CreateMakesItemsOnlyForEntriesThatResolveToAKind) {
    // Each of these either resolves to an empty string or passes through as an id that is not in
    // the catalogue. Create answers both with null.
    for (const char* entry : {"?", "!nothing", "unknown", "Apple"})
        EXPECT_EQ(ItemManager::Create(entry, container()), nullptr) << entry;
    Item* any = ItemManager::Create("", container());
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->type(), ItemType::NORMAL);
    EXPECT_EQ(any->node().parent(), container());
    // Three creates of one tag entry may give three kinds; of one resolved id, one kind.
    Engine::Random::InitState(5);
    std::set<std::string> kinds;
    // Each call resolves the tag anew, so nine calls are expected to give more than one kind.
    for (int i = 0; i < 9; ++i) kinds.insert(ItemManager::Create("!toy", container())->id());
    EXPECT_GT(kinds.size(), 1u);
    // Resolving once and creating from the result is how to get several items of one kind out of a
    // tag entry.
    const std::string one = ItemManager::ResolveID("!toy");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ItemManager::Create(one, container())->id(), one);
}

TEST_F(ItemCatalogueTest, RecordsReadTheirFieldsWithTheirDefaults) {
    // 'plain' leaves out all fields but its id, 'tiny' sets each one, with a scale of zero, and
    // 'odd' names a type that does not exist.
    ItemManager& own = Own(R"({"items": [
        {"id": "plain"},
        {"id": "tiny", "scale": 0, "type": "starLose", "difficulty": 3, "prefab": "P", "portrait": "Q", "tags": ["t"]},
        {"id": "odd", "type": "noSuchType"}]})");
    const ItemProperties* plain = own.GetProperties("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->type, ItemType::NORMAL);
    EXPECT_FLOAT_EQ(plain->scale, 1.0f);  // absent: 1
    EXPECT_EQ(plain->difficulty, 0);
    const ItemProperties* tiny = own.GetProperties("tiny");
    EXPECT_FLOAT_EQ(tiny->scale, 0.0f);  // present: kept, 0 included
    EXPECT_EQ(tiny->type, ItemType::STAR_LOSE);
    // Comparing the dumped text fixes the order of the keys as well as their values, and shows
    // that a zero scale is written out, not dropped.
    EXPECT_EQ(tiny->Serialize().dump(),
              R"({"id":"tiny","type":"starLose","scale":0.0,"difficulty":3,"prefab":"P","portrait":"Q","tags":["t"]})");
    // An unknown type name does not reject the record; it reads as a normal kind.
    EXPECT_EQ(own.GetProperties("odd")->type, ItemType::NORMAL);
    // Entries that name no kind, a tag or an empty string included, count as not special and read
    // as normal. Only 'tiny' is special here, so the flag also selects the expected type.
    const std::vector<std::pair<const char*, bool>> special = {{"", false},        {"?", false},     {"!t", false},
                                                               {"unknown", false}, {"plain", false}, {"tiny", true}};
    for (const auto& [id, isSpecial] : special) {
        EXPECT_EQ(own.IsSpecialItem(id), isSpecial) << id;
        EXPECT_EQ(own.GetItemType(id), isSpecial ? ItemType::STAR_LOSE : ItemType::NORMAL) << id;
    }
}

TEST_F(ItemCatalogueTest, ARepeatedIdIsSkippedWithAWarningAndTheRestLoads) {
    // Has to exist before Own loads the catalogue, or the warnings would be missed.
    TestSupport::LogCapture log;
    ItemManager& own = Own(R"({"items": [
        {"id": "a", "difficulty": 1}, {"id": "a", "difficulty": 2}, 7, {"id": "b"}]})");
    // Entries are counted from 0 in the list as written: the second 'a' is entry 1, the bare 7 is
    // entry 2, and 'b' still loads after both.
    EXPECT_TRUE(log.Contains("id 'a' is repeated at entry 1", Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("entry 2 is not an object", Engine::LogLevel::WARNING));
    EXPECT_EQ(own.properties().size(), 2u);
    EXPECT_EQ(own.GetProperties("a")->difficulty, 1);  // the first one stays
    EXPECT_NE(own.GetProperties("b"), nullptr);
}

// The validators on records and templates of the test's own.
TEST_F(ItemCatalogueTest, ValidatorsReportEachProblemOfARecordOrATemplate) {
    // A copy of a valid shipped record: each case changes only what it tests, and the shared
    // catalogue stays as it is.
    ItemProperties good = *catalogue().GetProperties("apple");
    // An empty expected list means that the record is valid; the return values below are derived
    // from it.
    struct Case {
        const char* name;
        ItemProperties record;
        std::vector<std::string> expected;
    };
    // Applies a change to a fresh copy, so no case inherits the change of another.
    auto with = [&](auto change) {
        ItemProperties copy = good;
        change(copy);
        return copy;
    };
    // Expected texts are in the order they are reported, prefab before portrait. The star without
    // a portrait also clears its tags, since tags on a special kind would be an issue of their
    // own; with both gone it is valid, so a star needs no portrait.
    const std::vector<Case> cases = {
        {"good", good, {}},
        {"no prefab", with([](ItemProperties& p) { p.prefab = ""; }), {"Prefab not defined"}},
        {"missing prefab",
         with([](ItemProperties& p) { p.prefab = "Prefabs/Items/Nothing"; }),
         {"Prefab file not found"}},
        {"no portrait", with([](ItemProperties& p) { p.portrait = ""; }), {"Portrait not defined"}},
        {"missing portrait",
         with([](ItemProperties& p) { p.portrait = "Textures/Nothing"; }),
         {"Portrait file not found"}},
        {"reserved with tags",
         with([](ItemProperties& p) { p.type = ItemType::RESERVED; }),
         {"Reserved items can't have tags"}},
        {"star with tags",
         with([](ItemProperties& p) { p.type = ItemType::STAR_WIN; }),
         {"Special items can't have tags"}},
        {"star without portrait",
         with([](ItemProperties& p) { p.type = ItemType::STAR_WIN, p.tags.clear(), p.portrait = ""; }),
         {}},
        {"two problems",
         with([](ItemProperties& p) { p.prefab = "", p.portrait = ""; }),
         {"Prefab not defined", "Portrait not defined"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValidationIssues issues;
        EXPECT_EQ(Corvane::ItemValidator::Validate(&c.record, &issues, false), c.expected.empty());
        std::vector<std::string> found;
        for (const auto& issue : issues) {
            found.push_back(issue->description);
            EXPECT_EQ(issue->severity, ValidationIssue::Severity::ERROR);
            EXPECT_EQ(issue->type, ValidationIssue::Type::ITEM);
            // The cast relies on each issue in this list having been made by ItemValidator; the
            // type check above goes with it.
            EXPECT_EQ(static_cast<Corvane::ItemValidator::Issue&>(*issue).item, "apple");
        }
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(Corvane::ItemValidator::IsValid(&c.record), c.expected.empty());
        // The record with two problems gives two issues in the full run but one here, as true
        // stops at the first. A valid record gives none either way.
        ValidationIssues first;
        Corvane::ItemValidator::Validate(&c.record, &first, true);
        EXPECT_EQ(first.size(), c.expected.empty() ? 0u : 1u);  // stopping at the first
    }
    ValidationIssues none;
    // A null record is reported as an issue under the item name "NULL", not dereferenced.
    EXPECT_FALSE(Corvane::ItemValidator::Validate(nullptr, &none, false));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0]->description, "Item's properties in null");
    EXPECT_EQ(static_cast<Corvane::ItemValidator::Issue&>(*none[0]).item, "NULL");

    using Corvane::LevelProperties;
    using Corvane::LevelValidator;
    // The first three entries are an id, a random pick and a known tag, all valid. The last three
    // resolve to no kind, and each must give its own issue.
    const LevelProperties mixed(std::vector<std::string>{"apple", "", "!fruit", "!nothing", "Apple", "?"});
    ValidationIssues levelIssues;
    EXPECT_FALSE(LevelValidator::Validate("studio", 2, &mixed, &levelIssues, false, ValidationIssue::Severity::INFO));
    std::vector<std::string> found;
    for (const auto& issue : levelIssues) {
        found.push_back(issue->description);
        const auto& levelIssue = static_cast<LevelValidator::Issue&>(*issue);
        EXPECT_EQ(levelIssue.stage, "studio");
        EXPECT_EQ(levelIssue.index, 2);
        EXPECT_EQ(issue->type, ValidationIssue::Type::LEVEL);
    }
    // Issues come in the order of the entries, and the text tells a tag without kinds from an
    // unknown id.
    EXPECT_EQ(found, (std::vector<std::string>{"Invalid tag ID: '!nothing'", "Invalid item ID: 'Apple'",
                                               "Invalid item ID: '?'"}));
    EXPECT_FALSE(LevelValidator::IsValid(&mixed));
    const LevelProperties valid(std::vector<std::string>{"apple", "", "!toy"});
    EXPECT_TRUE(LevelValidator::IsValid(&valid));
    // A level with no entries at all is invalid, though nothing in it is wrong.
    const LevelProperties empty;
    EXPECT_FALSE(LevelValidator::IsValid(&empty));
    ValidationIssues emptyIssues;
    // Null properties give a single issue and no more, even with an empty stage name and an index
    // of -1.
    LevelValidator::Validate("", -1, nullptr, &emptyIssues, false, ValidationIssue::Severity::ERROR);
    ASSERT_EQ(emptyIssues.size(), 1u);
    EXPECT_EQ(emptyIssues[0]->description, "Level's properties is null");
}

// Loading from a resources folder of the test's own: a damaged or missing file after a good one keeps the
// good catalogue; a damaged file at the first start leaves it empty and uninitialised, with an error line.
class ItemCatalogueFileTest : public TestSupport::RuntimeTest {
protected:
    // Points the runtime at the temporary folder, so Init reads the file that Write put there and
    // not the shipped one.
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options;
        options.resourcesFolder = folder.path();
        return options;
    }
    // Creates the JSON folder when needed and replaces the whole file. The stream is a temporary,
    // closed at the end of its statement, so the text is on disk before the next Init reads it.
    void Write(const std::string& text) {
        const std::filesystem::path file = std::filesystem::path(folder.path()) / "JSON" / "Items.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << text;
    }
    void Remove() { std::filesystem::remove(std::filesystem::path(folder.path()) / "JSON" / "Items.json"); }

    TestSupport::TempFolder folder;
};

TEST_F(ItemCatalogueFileTest, ADamagedFileKeepsTheLastGoodCatalogue) {
    TestSupport::LogCapture log;
    auto* items = Engine::Node::Create("ItemManager")->AddComponent<ItemManager>();
    // Nothing good has been loaded yet, so there is no earlier catalogue to fall back on.
    Write(R"({"items": [{"id": "a")");  // cut short
    items->Init();
    EXPECT_FALSE(items->initialized());
    EXPECT_TRUE(items->properties().empty());
    EXPECT_TRUE(log.Contains("item catalogue 'JSON/Items.json' is not JSON", Engine::LogLevel::ERROR));

    // The same component recovers: a failed Init does not stop a later one from loading.
    Write(R"({"items": [{"id": "a"}, {"id": "b"}]})");
    items->Init();
    EXPECT_TRUE(items->initialized());
    EXPECT_EQ(items->properties().size(), 2u);

    // Drops the lines of the first failure. The three bad loads that follow are told apart by
    // their messages, so the log needs no clearing between them.
    log.Clear();
    Write(R"({"items": [{"id": "c"}, )");
    items->Init();
    EXPECT_TRUE(log.Contains("the last good catalogue stays", Engine::LogLevel::ERROR));
    // Well-formed JSON that lacks the expected list counts as damaged too, and must not empty the
    // catalogue.
    Write(R"({"things": []})");
    items->Init();
    EXPECT_TRUE(log.Contains("has no \"items\" list", Engine::LogLevel::ERROR));
    Remove();
    items->Init();
    EXPECT_TRUE(log.Contains("was not found", Engine::LogLevel::ERROR));
    // Three failed loads later both records are still there. The assertion also guards the
    // indexing on the next line.
    ASSERT_EQ(items->properties().size(), 2u);
    EXPECT_EQ(items->properties()[0]->id, "a");
    EXPECT_NE(items->GetProperties("b"), nullptr);
    // 'c' was complete in the cut-off text, but none of a file that fails to parse may reach the
    // catalogue.
    EXPECT_EQ(items->GetProperties("c"), nullptr);
}

TEST_F(ItemCatalogueFileTest, TheFirstCatalogueThatWakesKeepsThePlace) {
    Write(R"({"items": []})");
    auto* first = Engine::Node::Create("First")->AddComponent<ItemManager>();
    // Adding a second manager leaves the instance alone. The Own helper of the other fixture
    // depends on this: otherwise its catalogue would take over from the shipped one.
    auto* second = Engine::Node::Create("Second")->AddComponent<ItemManager>();
    EXPECT_EQ(ItemManager::instance.get(), first);
    (void)second;
}

}  // namespace
