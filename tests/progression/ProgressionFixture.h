#pragma once
// A headless runtime on the shipped resources for the progression tests: the configuration, a fresh
// profile, started analytics with a recording back end, and the reward catalogue started from its file.
// Saves of the profile are counted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "profile/Profile.h"
#include "progression/RewardManager.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/TestRuntime.h"

namespace ProgressionTesting {

class ProgressionTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(Corvane::Config::instance().Load());
        Corvane::Profile::instance().Reset();
        Engine::Node* analyticsNode = Engine::Node::Create("Analytics");
        analytics = analyticsNode->AddComponent<Corvane::AnalyticsManager>();
        reports = analyticsNode->AddComponent<TestSupport::RecordingAnalyticsLogger>();
        analytics->Init();
        rewards = Engine::Node::Create("RewardManager")->AddComponent<Corvane::RewardManager>();
        rewards->Init();
        saveListener = Corvane::Profile::OnPostSave.Subscribe(nullptr, [this](bool) { ++saves; });
    }

    void TearDown() override {
        saveListener.Reset();
        RuntimeTest::TearDown();
    }

    // The "rewardReceived" reports so far.
    std::vector<const TestSupport::RecordingAnalyticsLogger::Report*> Received() const {
        std::vector<const TestSupport::RecordingAnalyticsLogger::Report*> out;
        for (const auto& report : reports->reports())
            if (report.name == "rewardReceived") out.push_back(&report);
        return out;
    }

    Corvane::AnalyticsManager* analytics = nullptr;
    TestSupport::RecordingAnalyticsLogger* reports = nullptr;
    Corvane::RewardManager* rewards = nullptr;
    int saves = 0;
    Engine::Subscription saveListener;
};

}  // namespace ProgressionTesting
