// The operating system's API level through the native bridge, and component copies.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/Utils.h"
#include "sdk/nativebridge/LocalNativeBridge.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Utils;

class UtilsPlatformTest : public TestSupport::RuntimeTest {};

// A native layer whose calls fail the way a native exception surfaces.
class FailingBridge final : public Sdk::NativeBridge {
public:
    std::optional<int> GetStaticIntField(std::string_view, std::string_view) override {
        throw std::runtime_error("no such class");
    }
};

class Spinner : public Engine::Component {
public:
    float speed = 1.0f;
    std::string label = "default";
    bool woke = false;
    void CopyFieldsFrom(const Spinner& other) {
        speed = other.speed;
        label = other.label;
    }

protected:
    void Awake() override { woke = true; }
};

class FastSpinner final : public Spinner {};

// Copies its first field, then fails.
class Fragile final : public Engine::Component {
public:
    int first = 0;
    int second = 0;
    void CopyFieldsFrom(const Fragile& other) {
        first = other.first;
        throw std::runtime_error("second field refused");
    }
};

static_assert(Corvane::FieldCopyable<Spinner>);
static_assert(!Corvane::FieldCopyable<Engine::Component>);  // no opt-in, no copy

TEST_F(UtilsPlatformTest, ApiLevelComesFromTheNativeBridge) {
    EXPECT_EQ(Utils::GetDeviceAndroidAPILevel(), 0);  // the stand-in knows no platform class

    Sdk::LocalNativeBridge::Shared().SetStaticIntField("android.os.Build$VERSION", "SDK_INT", 34);
    EXPECT_EQ(Utils::GetDeviceAndroidAPILevel(), 34);
    // Only that field of that class is the API level.
    Sdk::LocalNativeBridge::Shared().RemoveStaticIntField("android.os.Build$VERSION", "SDK_INT");
    Sdk::LocalNativeBridge::Shared().SetStaticIntField("android.os.Build", "SDK_INT", 30);
    Sdk::LocalNativeBridge::Shared().SetStaticIntField("android.os.Build$VERSION", "SDK", 30);
    EXPECT_EQ(Utils::GetDeviceAndroidAPILevel(), 0);
}

TEST_F(UtilsPlatformTest, ABridgeThatFailsGivesApiLevelZero) {
    FailingBridge failing;
    Sdk::NativeBridge::Install(&failing);
    TestSupport::LogCapture log;
    EXPECT_EQ(Utils::GetDeviceAndroidAPILevel(), 0);
    EXPECT_TRUE(log.Contains("no such class", Engine::LogLevel::WARNING));
    Sdk::NativeBridge::Install(nullptr);
}

TEST_F(UtilsPlatformTest, CopiesGoOnlyBetweenComponentsOfTheSameType) {
    Engine::Node* source = Engine::Node::Create("Source");
    Spinner* original = source->AddComponent<Spinner>();
    original->speed = 4.5f;
    original->label = "fast";

    Engine::Node* target = Engine::Node::Create("Target");
    Spinner* plain = target->AddComponent<Spinner>();
    EXPECT_EQ(Utils::GetCopyOf<Spinner>(plain, original), plain);
    EXPECT_EQ(plain->speed, 4.5f);
    EXPECT_EQ(plain->label, "fast");

    // A derived type is not the same type, either way round: nothing is copied.
    FastSpinner* derived = target->AddComponent<FastSpinner>();
    EXPECT_EQ(Utils::GetCopyOf<Spinner>(derived, original), nullptr);
    EXPECT_EQ(derived->label, "default");
    EXPECT_EQ(Utils::GetCopyOf<Spinner>(plain, derived), nullptr);
    EXPECT_EQ(plain->label, "fast");
    EXPECT_EQ(Utils::GetCopyOf<Spinner>(nullptr, original), nullptr);
    EXPECT_EQ(Utils::GetCopyOf<Spinner>(plain, nullptr), nullptr);
}

TEST_F(UtilsPlatformTest, AddComponentAddsAWokenCopy) {
    Engine::Node* source = Engine::Node::Create("Source");
    Spinner* original = source->AddComponent<Spinner>();
    original->label = "copied";

    Engine::Node* target = Engine::Node::Create("Target");
    Spinner* added = Utils::AddComponent(target, original);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(target->GetComponent<Spinner>(), added);
    EXPECT_EQ(added->label, "copied");
    EXPECT_TRUE(added->woke);

    EXPECT_EQ(Utils::AddComponent<Spinner>(nullptr, original), nullptr);
    EXPECT_EQ(Utils::AddComponent<Spinner>(source, nullptr), nullptr);
    EXPECT_EQ(source->GetComponents<Spinner>().size(), 1u);  // nothing was added for a missing source
}

TEST_F(UtilsPlatformTest, ACopyThatFailsIsLoggedAndKeepsWhatItCopied) {
    Engine::Node* node = Engine::Node::Create("Node");
    Fragile* from = node->AddComponent<Fragile>();
    from->first = 1;
    from->second = 2;
    Fragile* into = Engine::Node::Create("Other")->AddComponent<Fragile>();
    TestSupport::LogCapture log;
    EXPECT_EQ(Utils::GetCopyOf<Fragile>(into, from), into);
    EXPECT_EQ(into->first, 1);
    EXPECT_EQ(into->second, 0);
    EXPECT_TRUE(log.Contains("second field refused", Engine::LogLevel::WARNING));
}

}  // namespace
