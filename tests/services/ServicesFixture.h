#pragma once
// A headless runtime on the shipped resources for the services tests: the configuration loaded, a fresh
// profile (not loaded from a file until a test says so), and started analytics with a recording back end.
// Saves of the profile are counted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "profile/Profile.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/TestRuntime.h"

namespace ServicesTesting {

using Report = TestSupport::RecordingAnalyticsLogger::Report;

class ServicesTest : public TestSupport::RuntimeTest {
protected:
    // Quarter-second frames keep the device clock on whole steps, so "exactly 20 s" is exact.
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options;
        options.frameTime = 0.25;
        return options;
    }

    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(Corvane::Config::instance().Load());
        Corvane::Profile::instance().Reset();
        Engine::Node* analyticsNode = Engine::Node::Create("AnalyticsManager");
        analytics = analyticsNode->AddComponent<Corvane::AnalyticsManager>();
        reports = analyticsNode->AddComponent<TestSupport::RecordingAnalyticsLogger>();
        analytics->Init();
        saveListener = Corvane::Profile::OnPostSave.Subscribe(nullptr, [this](bool) { ++saves; });
    }

    void TearDown() override {
        saveListener.Reset();
        RuntimeTest::TearDown();
    }

    // The reports of one event so far, in order.
    std::vector<Report> Reported(const std::string& name) const {
        std::vector<Report> out;
        for (const Report& report : reports->reports())
            if (report.name == name) out.push_back(report);
        return out;
    }

    template <class T>
    static void SetConfig(const char* key, T value) {
        ASSERT_TRUE(Corvane::Config::instance().SetValue<T>(key, value)) << key;
    }

    Corvane::AnalyticsManager* analytics = nullptr;
    TestSupport::RecordingAnalyticsLogger* reports = nullptr;
    int saves = 0;
    Engine::Subscription saveListener;
};

}  // namespace ServicesTesting
