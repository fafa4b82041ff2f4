#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "foundation/TutorialButtonFilter.h"
#include "tests/support/TestRuntime.h"

namespace {

class OnlyPlay final : public Corvane::TutorialButtonFilter {
protected:
    bool IsAllowed(std::string_view buttonId) const override { return buttonId == "PlayButton"; }
    bool sequenceActive() const override { return true; }
};

class TutorialButtonFilterTest : public TestSupport::RuntimeTest {};

TEST_F(TutorialButtonFilterTest, WithoutATutorialEveryButtonIsAllowedAndNoSequenceRuns) {
    EXPECT_TRUE(Corvane::TutorialButtonFilter::IsButtonAllowed("QuitButton"));
    EXPECT_FALSE(Corvane::TutorialButtonFilter::AnySequenceActive());
}

TEST_F(TutorialButtonFilterTest, AnInstalledFilterAnswersUntilItIsRemoved) {
    OnlyPlay filter;
    Corvane::TutorialButtonFilter::SetCurrent(&filter);
    EXPECT_TRUE(Corvane::TutorialButtonFilter::IsButtonAllowed("PlayButton"));
    EXPECT_FALSE(Corvane::TutorialButtonFilter::IsButtonAllowed("QuitButton"));
    EXPECT_TRUE(Corvane::TutorialButtonFilter::AnySequenceActive());
    Corvane::TutorialButtonFilter::SetCurrent(nullptr);
    EXPECT_TRUE(Corvane::TutorialButtonFilter::IsButtonAllowed("QuitButton"));
    EXPECT_FALSE(Corvane::TutorialButtonFilter::AnySequenceActive());
}

}  // namespace
