// Parameters of screens, popups and panels: the default for no dictionary, an empty or a missing key; the
// stored value otherwise; a stored null for pointer-like types; the wrong type reported as the caller's
// mistake.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/support/LogCapture.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/Params.h"
#include "ui/navigation/Popup.h"
#include "ui/navigation/Screen.h"

namespace {

using Corvane::Params;

TEST(NavigationParams, DefaultsStandForWhatIsNotThere) {
    const Params none;
    const Params empty = Params::Empty();
    const Params some{{"restart", true}, {"coinsNeeded", 250}, {"", 7}};
    EXPECT_FALSE(none.has());
    EXPECT_TRUE(empty.has());
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_TRUE(Corvane::Screen::GetParam(none, "restart", true));
    EXPECT_TRUE(Corvane::Screen::GetParam(empty, "restart", true));
    EXPECT_EQ(Corvane::Popup::GetParam(some, "", 1), 1);  // an empty key is never looked up
    EXPECT_EQ(Corvane::Panel::GetParam(some, "isFullView", 5), 5);
    EXPECT_TRUE(Corvane::Screen::GetParam(some, "restart", false));
    EXPECT_EQ(Corvane::Panel::GetParam(some, "coinsNeeded", 0), 250);
}

TEST(NavigationParams, TextAndNullsReadBackAsTheirTypes) {
    const Params param{{"title", "Hello"}, {"owner", nullptr}, {"done", std::function<void()>()}};
    EXPECT_EQ(Params::Get<std::string>(param, "title", "none"), "Hello");  // a literal is kept as a string
    EXPECT_EQ(Params::Get<std::shared_ptr<int>>(param, "owner", std::make_shared<int>(1)), nullptr);
    EXPECT_EQ(Params::Get<const char*>(param, "owner", "fallback"), nullptr);
    EXPECT_FALSE(Params::Get<std::function<void()>>(param, "done", [] {}));
    EXPECT_EQ(Params::Get<std::string>(Params::Of("title", "Hi"), "title", ""), "Hi");

    TestSupport::LogCapture log;
    EXPECT_EQ(Params::Get<float>(Params{{"scale", 2}}, "scale", 1.5f), 1.5f);  // stored an int
    EXPECT_TRUE(log.Contains("Parameter 'scale'", Engine::LogLevel::ERROR));
    EXPECT_EQ(Params::Get<std::string>(param, "owner", "x"), "x");  // a text cannot be null
}

TEST(NavigationParams, ALaterEntryWithTheSameKeyWins) {
    const Params param{{"level", 1}, {"level", 2}};
    EXPECT_EQ(param.size(), 1u);
    EXPECT_EQ(Params::Get(param, "level", 0), 2);
    // Copies share one dictionary, which never changes.
    const Params copy = param;
    EXPECT_EQ(copy.dictionary(), param.dictionary());
}

}  // namespace
