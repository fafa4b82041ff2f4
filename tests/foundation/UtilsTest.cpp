#include "foundation/Utils.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "foundation/types/UpdateAction.h"

using Corvane::Utils;

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

// A generator state whose next draw is 0 (value() = 0), and one whose next draw gives value() = 1.
constexpr Engine::Random::State DRAW_ZERO{0, 1, 1, 0};
constexpr Engine::Random::State DRAW_ONE{0, 1, 1, 0xFFFFE000u};

class UtilsRandom : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::InitState(1234); }
    void TearDown() override { Engine::Random::ResetForNewRuntime(); }
};

}  // namespace

TEST(Utils, TitleCaseSplitsIdentifiersIntoCapitalisedWords) {
    const TextCase cases[] = {
        {"lightningStorm", "Lightning Storm"},
        {"show board", "Show Board"},
        {"HTMLParser", "Html Parser"},
        {"level2", "Level 2"},
        {"level2boss", "Level 2Boss"},  // the split between letter and digit starts a new word
        {"2nd", "2Nd"},
        {"MAGIC_WAND", "Magic_Wand"},
        {"it's done", "It's Done"},
        {"ftue3Step2Done", "Ftue 3 Step 2 Done"},
        {"", ""},
        {"épée rapide", "Épée Rapide"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(Utils::ToTitleCase(c.input), c.expected) << c.input;
}

TEST(Utils, CamelSnakeAndKebabCase) {
    const TextCase camel[] = {
        {"lightning storm", "lightningStorm"},
        {"UserCancelled", "userCancelled"},
        {"HTMLParser", "hTMLParser"},
        {"group 1", "group1"},
        {"main_screen", "main_Screen"},
        {"match start ui", "matchStartUi"},
        {"x", "X"},
        {"", ""},
    };
    for (const TextCase& c : camel) EXPECT_EQ(Utils::ToCamelCase(c.input), c.expected) << c.input;
    EXPECT_EQ(Utils::ToPascalCase("lightning storm"), "LightningStorm");

    const TextCase snake[] = {
        {"lightningStorm", "lightning_storm"},
        {"group1", "group_1"},
        {"Fan", "fan"},
        {"group10", "group_1_0"},
        {"", ""},
        {"1a", "1a"},
    };
    for (const TextCase& c : snake) EXPECT_EQ(Utils::ToSnakeCase(c.input), c.expected) << c.input;
    EXPECT_EQ(Utils::ToKebabCase("matchStartUi"), "match-start-ui");
}

TEST(Utils, NormalizedStringReadsLooseKeywordsAlike) {
    const TextCase cases[] = {
        {"Non-Consumable", "nonconsumable"},
        {"non_consumable", "nonconsumable"},
        {"  Free Booster Box\t", "freeboosterbox"},
        {"don't", "dont"},
        {"", ""},
        {"\u00a0A-B\u3000", "ab"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(Utils::NormalizedString(c.input), c.expected) << c.input;
}

TEST(Utils, UpdateActionsReadFromLooseWordsAndWriteTheirStoredForm) {
    using Corvane::UpdateAction;
    const std::pair<const char*, UpdateAction> cases[] = {
        {"mandatory-update", UpdateAction::MANDATORY_UPDATE},
        {"MANDATORY_UPDATE", UpdateAction::MANDATORY_UPDATE},
        {"required", UpdateAction::MANDATORY_UPDATE},
        {"suggested-update", UpdateAction::SUGGESTED_UPDATE},
        {"Suggested", UpdateAction::SUGGESTED_UPDATE},
        {"", UpdateAction::NONE},
        {"later", UpdateAction::NONE},
    };
    for (const auto& [text, action] : cases) EXPECT_EQ(Corvane::ParseUpdateAction(text), action) << text;
    EXPECT_EQ(Corvane::UpdateActionToText(UpdateAction::MANDATORY_UPDATE), "mandatory-update");
    EXPECT_EQ(Corvane::UpdateActionToText(UpdateAction::SUGGESTED_UPDATE), "suggested-update");
    EXPECT_EQ(Corvane::UpdateActionToText(UpdateAction::NONE), "none");
}

TEST(Utils, TruncateAndColorToHex) {
    EXPECT_EQ(Utils::Truncate("abcdef", 3), "abc\u2026");
    EXPECT_EQ(Utils::Truncate("abc", 3), "abc");
    EXPECT_EQ(Utils::Truncate("\u00e9\u00e9\u00e9", 2), "\u00e9\u00e9\u2026");  // counts characters, not bytes
    EXPECT_EQ(Utils::ColorToHex(Engine::Color32(255, 10, 0, 128)), "ff0a00");
}

TEST(Utils, RoundToNearestTiesGoToTheEvenMultiple) {
    const float floats[][2] = {{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {1.4f, 1.0f}};
    for (const auto& c : floats) EXPECT_EQ(Utils::RoundToNearest(c[0], 1.0f), c[1]) << c[0];
    EXPECT_EQ(Utils::RoundToNearest(0.125f, 0.25f), 0.0f);
    EXPECT_EQ(Utils::RoundToNearest(0.375f, 0.25f), 0.5f);
    EXPECT_EQ(Utils::RoundToNearest(12.0f, 5.0f), 10.0f);
    EXPECT_EQ(Utils::RoundToNearest(13.0f, 5.0f), 15.0f);
    EXPECT_EQ(Utils::RoundToNearest(2.5, 1.0), 2.0);

    const int ints[][3] = {{7, 3, 6}, {8, 3, 9}, {15, 10, 20}, {25, 10, 20}, {-25, 10, -20}, {0, 5, 0}};
    for (const auto& c : ints) EXPECT_EQ(Utils::RoundToNearest(c[0], c[1]), c[2]) << c[0] << " to " << c[1];
    // No step size: no undefined conversion, just 0.
    EXPECT_EQ(Utils::RoundToNearest(7, 0), 0);
}

TEST(Utils, TargetFrameRateFollowsTheDisplay) {
    for (int hz : {60, 120, 144, 180, 0, 75}) EXPECT_EQ(Utils::GetOptimizedTargetFrameRate(hz), 60) << hz;
    for (int hz : {90, 270}) EXPECT_EQ(Utils::GetOptimizedTargetFrameRate(hz), 90) << hz;
}

TEST(Utils, CurvesMeetTheirEndPoints) {
    const Engine::Vector3 a(0, 0, 0), b(1, 2, 3), c(4, 4, 4), d(9, 0, 1);
    EXPECT_EQ(Utils::CatmullRom(a, b, c, d, 0.0f), b);
    EXPECT_EQ(Utils::CatmullRom(a, b, c, d, 1.0f), c);
    EXPECT_EQ(Utils::CatmullRom(a, b, c, d, 2.0f), c);  // clamped
    EXPECT_EQ(Utils::QuadraticBezier(a, b, c, 0.5f), Engine::Vector3(1.5f, 2.0f, 2.5f));
    EXPECT_EQ(Utils::CubicBezier(a, b, c, d, 1.0f), d);
    EXPECT_EQ(Utils::CurveThroughPoints(a, b, c, 0.5f), b);
    EXPECT_EQ(Utils::CurveThroughPoints(a, b, c, 0.25f, 0.25f), b);
}

TEST_F(UtilsRandom, WeightedPickTakesTheFirstElementWhoseRunningSumReachesTheDraw) {
    const std::vector<std::string> items{"a", "b", "c"};
    const std::map<std::string, float> weights{{"a", 0.0f}, {"b", 0.0f}, {"c", 5.0f}};
    auto weight = [&](const std::string& s) { return weights.at(s); };

    for (int i = 0; i < 50; ++i) EXPECT_EQ(Utils::GetRandomElementByWeight(items, weight), "c");
    Engine::Random::SetState(DRAW_ZERO);
    EXPECT_EQ(Utils::GetRandomElementByWeight(items, weight), "a");  // r = 0 is reached by the first sum
    Engine::Random::SetState(DRAW_ONE);
    EXPECT_EQ(Utils::GetRandomElementByWeight(items, weight), "c");  // r = total is still reached

    // Weights that change between the two passes: nothing reaches r, the first element is taken.
    int calls = 0;
    auto shrinking = [&](const std::string&) { return ++calls <= 3 ? 1.0f : 0.0f; };
    Engine::Random::SetState(DRAW_ONE);
    EXPECT_EQ(Utils::GetRandomElementByWeight(items, shrinking), "a");

    const std::vector<std::string> empty;
    EXPECT_EQ(Utils::GetRandomElementByWeight(empty, weight), "");
    EXPECT_EQ(Utils::GetRandomElementByWeight(items, std::function<float(const std::string&)>()), "");

    std::map<std::string, float> byKey{{"x", 0.0f}, {"y", 2.0f}};
    Engine::Random::SetState(DRAW_ONE);
    EXPECT_EQ(Utils::GetRandomKeyByWeight(byKey), "y");
    Engine::Random::SetState(DRAW_ZERO);
    EXPECT_EQ(Utils::GetRandomKeyByWeight(byKey), "x");
}

TEST_F(UtilsRandom, UniformPicksDrawOnlyWhenThereIsSomethingToPick) {
    const auto before = Engine::Random::state();
    EXPECT_EQ(Utils::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(Utils::GetRandomKey(std::map<int, int>{}), 0);
    EXPECT_EQ(Engine::Random::state(), before);

    const std::vector<int> values{10, 20, 30};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Utils::GetRandomElement(values));
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    const std::set<int> asSet{1, 2};
    const int picked = Utils::GetRandomElement(asSet);
    EXPECT_TRUE(picked == 1 || picked == 2);
}

TEST_F(UtilsRandom, ShuffleSwapsFromTheEndWithOneDrawPerPosition) {
    std::vector<int> list{0, 1, 2, 3, 4, 5};
    const auto start = Engine::Random::state();
    Utils::Shuffle(list);

    // Replay the draws the shuffle should have made: j from [0, n) for n = 6 down to 2.
    Engine::Random::SetState(start);
    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    for (int n = 6; n >= 2; --n) std::swap(expected[n - 1], expected[Engine::Random::Range(0, n)]);
    EXPECT_EQ(list, expected);
    const auto after = Engine::Random::state();

    std::vector<int> single{7};
    Utils::Shuffle(single);
    EXPECT_EQ(Engine::Random::state(), after);  // fewer than two elements draw nothing
}

TEST(Utils, CombinationsExtendEachShorterOneByGreaterElementsInSourceOrder) {
    using Combos = std::vector<std::vector<int>>;
    EXPECT_EQ(Utils::GetCombinations(std::vector<int>{3, 1, 2}, 2), (Combos{{1, 3}, {1, 2}, {2, 3}}));
    EXPECT_EQ(Utils::GetCombinations(std::vector<int>{1, 2, 3, 4}, 3),
              (Combos{{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}}));
    EXPECT_EQ(Utils::GetCombinations(std::vector<int>{2, 2, 3}, 2), (Combos{{2, 3}, {2, 3}}));  // equals never join
    EXPECT_EQ(Utils::GetCombinations(std::vector<int>{5, 6}, 1), (Combos{{5}, {6}}));
    EXPECT_TRUE(Utils::GetCombinations(std::vector<int>{1, 2}, 3).empty());
    EXPECT_TRUE(Utils::GetCombinations(std::vector<int>{1, 2}, 0).empty());
}

TEST(Utils, SendEmailOpensAnEscapedMailLinkWhoseAddressAddsNoHeader) {
    struct Case {
        const char* to;
        const char* subject;
        const char* body;
        const char* url;  // nullptr: nothing opens
    };
    const Case cases[] = {
        {"help@example.com", "Quorbel - Feedback", "", "mailto:help@example.com?subject=Quorbel%20-%20Feedback"},
        {"help@example.com", "a+b", "Hi there & bye",
         "mailto:help@example.com?subject=a%2Bb&body=Hi%20there%20%26%20bye"},
        // A "?" or "&" in the address stays inside the address.
        {"help?cc=x@example.com", "s", "", "mailto:help%3Fcc%3Dx@example.com?subject=s"},
        {"a&body=x@example.com", "s", "", "mailto:a%26body%3Dx@example.com?subject=s"},
        {"first last@example.com", "s", "", "mailto:first%20last@example.com?subject=s"},
        {"", "s", "", nullptr},
        {"  ", "s", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const std::size_t before = Engine::Application::openedUrls().size();
        Utils::SendEmail(c.to, c.subject, c.body);
        const auto& urls = Engine::Application::openedUrls();
        if (!c.url) {
            EXPECT_EQ(urls.size(), before);
            continue;
        }
        ASSERT_EQ(urls.size(), before + 1);
        EXPECT_EQ(urls.back(), c.url);
    }
}
