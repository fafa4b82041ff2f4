// Haptics: only HEAVY_IMPACT reaches the device, and only while the player's switch is on; the switch comes
// from the profile; clip events ask for feedback the same way; the device stand-in and an installed device.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Node.h"
#include "foundation/Config.h"
#include "profile/Profile.h"
#include "sdk/haptics/HapticsDevice.h"
#include "sdk/haptics/LocalHapticsDevice.h"
#include "tests/support/TestRuntime.h"
#include "ui/presentation/AnimatorHapticsPlayer.h"
#include "ui/presentation/HapticsManager.h"

namespace {

using Corvane::Haptics;
using Corvane::HapticsManager;
using Type = Haptics::Type;

// The manager is not created in SetUp but by each test through Start, because the player's setting
// has to be in the profile before Init.
class HapticsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(Corvane::Config::instance().Load());
    }
    // Stores the setting first and calls Init last: the manager takes its switch from the profile,
    // so a setting written after Init would come too late for the test that calls this.
    HapticsManager& Start(bool setting) {
        Corvane::Profile::instance().settings().general().SetHaptics(setting);
        auto* manager = Engine::Node::Create("HapticsManager")->AddComponent<HapticsManager>();
        manager->Init();
        return *manager;
    }
    // Played holds what would have vibrated, Requests everything the device was asked for. An
    // empty Requests is therefore the stronger check, since it shows the manager never called the
    // device.
    static const std::vector<int>& Played() { return Sdk::LocalHapticsDevice::Shared().played(); }
    static const std::vector<int>& Requests() { return Sdk::LocalHapticsDevice::Shared().requests(); }
};

TEST_F(HapticsTest, OnlyHeavyImpactHasAPreset) {
    const struct {
        Type type;
        int preset;
    } rows[] = {{Type::SELECTION, -1},   {Type::SUCCESS, -1},      {Type::WARNING, -1},
                {Type::FAILURE, -1},     {Type::LIGHT_IMPACT, -1}, {Type::MEDIUM_IMPACT, -1},
                {Type::HEAVY_IMPACT, 6}, {Type::RIGID_IMPACT, -1}, {Type::SOFT_IMPACT, -1}};
    for (const auto& row : rows) EXPECT_EQ(HapticsManager::GetPreset(row.type), row.preset);
}

TEST_F(HapticsTest, OnlyHeavyImpactReachesTheDeviceWhileTheSwitchIsOn) {
    HapticsManager& haptics = Start(true);
    EXPECT_TRUE(haptics.active());
    EXPECT_TRUE(haptics.supported());
    for (int type = 0; type <= 8; ++type) haptics.Play(static_cast<Type>(type));
    EXPECT_EQ(Requests(), (std::vector<int>{6}));
    EXPECT_EQ(Played(), (std::vector<int>{6}));

    haptics.SetActive(false);  // as the offline notice does
    haptics.Play(Type::HEAVY_IMPACT);
    EXPECT_EQ(Played(), (std::vector<int>{6}));
    EXPECT_TRUE(Corvane::Profile::instance().settings().general().haptics());  // the switch is not stored
    haptics.SetActive(true);
    haptics.Play(Type::HEAVY_IMPACT);
    // The lists grow over the whole test, so the second 6 is the call made after switching back
    // on, and the call made while off left nothing.
    EXPECT_EQ(Played(), (std::vector<int>{6, 6}));
}

TEST_F(HapticsTest, ThePlayersSettingOffMeansNoVibration) {
    HapticsManager& haptics = Start(false);
    EXPECT_FALSE(haptics.active());
    haptics.Play(Type::HEAVY_IMPACT);
    // Checks Requests, not Played: with the setting off the device is not even asked.
    EXPECT_TRUE(Requests().empty());
}

TEST_F(HapticsTest, ClipEventsAskForFeedbackLikeTheService) {
    HapticsManager& haptics = Start(true);
    Engine::Node* animated = Engine::Node::Create("Bolt");
    auto* animator = animated->AddComponent<Engine::Animator>();
    animated->AddComponent<Corvane::AnimatorHapticsPlayer>();
    animator->SetRuntimeAnimatorController(Engine::RuntimeAnimatorController::FromJson(
        {{"states",
          {{{"name", "Strike"},
            {"length", 1.0},
            {"events",
             {{{"time", 0.2}, {"function", "PlayHaptic"}, {"int", 5}},
              {{"time", 0.4}, {"function", "PlayHaptic"}, {"int", 6}},
              {{"time", 0.6}, {"function", "SomethingElse"}, {"int", 6}}}}}}}},
        "Strike"));
    // Half a second passes the events at 0.2 and 0.4. The int of the event is the feedback type,
    // so 5 stays silent and 6 plays.
    RunFor(0.5);
    EXPECT_EQ(Played(), (std::vector<int>{6}));
    haptics.SetActive(false);
    animator->Play("Strike");
    RunFor(0.5);
    // Still the single 6 of the first run, so nothing was added while the switch was off.
    EXPECT_EQ(Played(), (std::vector<int>{6}));
}

TEST_F(HapticsTest, ASecondManagerRemovesItself) {
    HapticsManager& first = Start(true);
    // Held through a Ref because the node is expected to disappear. The Ref tests false once the
    // node is gone, where a raw pointer would dangle.
    Engine::Ref<Engine::Node> second = Engine::Node::Create("Another");
    second->AddComponent<HapticsManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(HapticsManager::instance.get(), &first);
}

// A host's device, as a phone with a motor would install.
class MotorDevice final : public Sdk::HapticsDevice {
public:
    void PlayPreset(int preset) override { presets.push_back(preset); }
    bool supported() const override { return true; }
    std::vector<int> presets;
};

TEST_F(HapticsTest, AnInstalledDeviceTakesThePresetsUntilTheRuntimeEnds) {
    MotorDevice motor;
    // Only the address is handed over, so motor stays owned by this test and must outlive its
    // installation.
    Sdk::HapticsDevice::Install(&motor);
    HapticsManager& haptics = Start(true);
    haptics.Play(Type::HEAVY_IMPACT);
    EXPECT_EQ(motor.presets, (std::vector<int>{6}));
    EXPECT_TRUE(Played().empty());
    Sdk::HapticsDevice::Install(nullptr);
    EXPECT_EQ(&Sdk::HapticsDevice::Current(), &Sdk::LocalHapticsDevice::Shared());
}

// Uses its own device and no runtime, so nothing played through the shared one can show up in
// these lists.
TEST(HapticsStandIn, RecordsRequestsAndWhatWouldVibrate) {
    Sdk::LocalHapticsDevice device;
    device.PlayPreset(Sdk::HapticsDevice::NO_PRESET);
    device.PlayPreset(6);
    // NO_PRESET is -1: it counts as a request but not as something played.
    EXPECT_EQ(device.requests(), (std::vector<int>{-1, 6}));
    EXPECT_EQ(device.played(), (std::vector<int>{6}));
    device.Reset();
    EXPECT_TRUE(device.requests().empty());
}

}  // namespace
