// The stand-ins' late answers: on the frame loop once due, never in the frame they were scheduled in, in
// scheduling order, delivered by a system of the runtime (no node in any scene), dropped when it ends.
#include "sdk/common/LateAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/host/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Sdk::LateAnswers;

Engine::RuntimeOptions QuarterSecondFrames() {
    Engine::RuntimeOptions options;
    options.frameTime = 0.25;
    return options;
}

TEST(LateAnswers, AnswersComeOnceDueNeverInTheirOwnFrameAndInSchedulingOrder) {
    TestSupport::TestRuntime harness(QuarterSecondFrames());
    std::vector<std::string> answers;
    LateAnswers::Schedule(0.5, [&] { answers.push_back("half a second"); });
    LateAnswers::Schedule(0.0, [&] { answers.push_back("at once, next frame"); });
    LateAnswers::Schedule(0.5, [&] { answers.push_back("half a second, later scheduled"); });
    EXPECT_EQ(LateAnswers::Pending(), 3u);
    EXPECT_TRUE(answers.empty());

    harness.Step();  // 0.25 s
    EXPECT_EQ(answers, (std::vector<std::string>{"at once, next frame"}));
    harness.Step();  // 0.5 s
    EXPECT_EQ(answers,
              (std::vector<std::string>{"at once, next frame", "half a second", "half a second, later scheduled"}));
    EXPECT_EQ(LateAnswers::Pending(), 0u);
}

TEST(LateAnswers, AnAnswerScheduledByAnAnswerWaitsForALaterFrame) {
    TestSupport::TestRuntime harness(QuarterSecondFrames());
    int frameOfSecond = -1;
    LateAnswers::Schedule(0.0, [&] { LateAnswers::Schedule(0.0, [&] { frameOfSecond = 2; }); });
    harness.Step();
    EXPECT_EQ(frameOfSecond, -1);
    harness.Step();
    EXPECT_EQ(frameOfSecond, 2);
}

TEST(LateAnswers, TheyAreASystemOfTheRuntimeNotANodeOfAScene) {
    TestSupport::TestRuntime harness(QuarterSecondFrames());
    EXPECT_EQ(harness->FindSystem<LateAnswers>(), nullptr);  // made on the first answer
    LateAnswers::Schedule(1.0, [] {});
    EXPECT_NE(harness->FindSystem<LateAnswers>(), nullptr);
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        EXPECT_TRUE(Engine::SceneManager::GetSceneAt(i)->roots().empty());
}

TEST(LateAnswers, WhatWaitsIsDroppedWithTheRuntimeAndNothingIsScheduledWithoutOne) {
    int delivered = 0;
    {
        TestSupport::TestRuntime harness(QuarterSecondFrames());
        LateAnswers::Schedule(5.0, [&] { ++delivered; });
        EXPECT_EQ(LateAnswers::Pending(), 1u);
    }
    EXPECT_EQ(LateAnswers::Pending(), 0u);
    TestSupport::LogCapture log;
    LateAnswers::Schedule(0.0, [&] { ++delivered; });
    EXPECT_EQ(LateAnswers::Pending(), 0u);
    EXPECT_TRUE(log.Contains("no runtime is running", Engine::LogLevel::WARNING));
    TestSupport::TestRuntime next(QuarterSecondFrames());
    next.Step(40);
    EXPECT_EQ(delivered, 0);
}

}  // namespace
