// The connectivity status: connected at all times, whatever the probe settings say.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "foundation/ConnectivityManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::ConnectivityManager;
using Interval = ConnectivityManager::ConnectivityCheckInterval;

class ConnectivityTest : public TestSupport::RuntimeTest {};

TEST_F(ConnectivityTest, IsConnectedBeforeAndAfterItsStartWhateverTheSettings) {
    int changes = 0;
    // Counts the status notifications through the whole test; the closing check that it is still 0
    // shows that neither the start nor the settings raise one.
    auto subscription = ConnectivityManager::OnStatusChanged.Subscribe(nullptr, [&](bool) { ++changes; });
    auto* connectivity = Engine::Node::Create("Connectivity")->AddComponent<ConnectivityManager>();
    EXPECT_TRUE(connectivity->connected());
    EXPECT_FALSE(connectivity->initialized());
    EXPECT_EQ(connectivity->connectivityCheckInterval(), Interval::LOW_FREQUENCY);

    // Set before Init() so that there is a flag for the start to clear, then set again further
    // down so that the timed run begins with it.
    connectivity->SetCheatForceOffline(true);
    connectivity->Init();
    EXPECT_TRUE(connectivity->initialized());
    EXPECT_FALSE(connectivity->cheatForceOffline());  // cleared at start

    connectivity->SetPaused(true);
    connectivity->SetConnectivityCheckInterval(Interval::HIGH_FREQUENCY);
    connectivity->SetCheatForceOffline(true);
    runtime().SetPaused(true);
    runtime().SetFocused(false);
    // Forty seconds outlast both the 5-second and the 30-second interval, so a check due at either
    // rate would have had time to report a change.
    RunFor(40.0);
    EXPECT_TRUE(connectivity->connected());
    EXPECT_EQ(changes, 0);
}

TEST_F(ConnectivityTest, MapsCheckIntervalsToSeconds) {
    // The value 7 names no interval: it maps to 0 seconds instead of raising an error.
    const struct {
        Interval interval;
        float seconds;
    } cases[] = {{Interval::HIGH_FREQUENCY, 5.0f}, {Interval::LOW_FREQUENCY, 30.0f}, {static_cast<Interval>(7), 0.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(ConnectivityManager::GetIntervalTimeInSeconds(c.interval), c.seconds) << static_cast<int>(c.interval);
}

TEST_F(ConnectivityTest, TheLastInstanceToWakeIsTheInstance) {
    auto* first = Engine::Node::Create("First")->AddComponent<ConnectivityManager>();
    EXPECT_EQ(ConnectivityManager::instance.get(), first);
    // Neither component gets an Init() call: adding one is enough to take over the shared pointer,
    // even while the first still exists.
    auto* second = Engine::Node::Create("Second")->AddComponent<ConnectivityManager>();
    EXPECT_EQ(ConnectivityManager::instance.get(), second);
}

}  // namespace
