#pragma once
// A headless runtime on the shipped resources for the progression tests: the configuration, a fresh
// profile, started analytics with a recording back end, and the reward catalogue started from its file.
// Saves of the profile are counted. Synchronise starts a trusted clock on the loopback time service.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/platform/BuildSettings.h"
#include "engine/time/TimeSpan.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/OnlineTimeManager.h"
#include "profile/Profile.h"
#include "progression/RewardManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TimeServiceReply.h"

namespace ProgressionTesting {

// The time service's reply for a UTC server time ("2026-01-01 21:59:30.000000").
using TestSupport::TimeReply;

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
        if (timeServer) Engine::BuildSettings::Unset(Corvane::OnlineTimeManager::HOST_SETTING);
    }

    // The trusted clock on the loopback time service, not yet synchronised; made once.
    void StartClock() {
        if (timeServer) return;
        timeServer = std::make_unique<TestSupport::LoopbackServer>();
        Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, timeServer->Url(""));
        clock = Engine::Node::Create("OnlineTime")->AddComponent<Corvane::OnlineTimeManager>();
    }
    // Synchronises the trusted clock (started on first use) on a UTC server time, in a device zone of `zone`.
    void Synchronise(const std::string& serverTime, Engine::TimeSpan zone = Engine::TimeSpan(2, 0, 0)) {
        StartClock();
        runtime().deviceClock().SetTimeZoneOffset(zone);
        timeServer->Script("/", TestSupport::LoopbackServer::Reply::With(TimeReply(serverTime)));
        clock->Init();
        for (int i = 0; i < 20 && !clock->ready(); ++i) Step();
        ASSERT_TRUE(clock->ready());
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
    std::unique_ptr<TestSupport::LoopbackServer> timeServer;
    Corvane::OnlineTimeManager* clock = nullptr;
};

}  // namespace ProgressionTesting
