// The native bridge: the local stand-in answers what a test scripts, and a runtime's end forgets it.
#include "sdk/nativebridge/NativeBridge.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/nativebridge/LocalNativeBridge.h"
#include "tests/support/TestRuntime.h"

namespace {

class FixedBridge final : public Sdk::NativeBridge {
public:
    std::optional<int> GetStaticIntField(std::string_view, std::string_view) override { return 7; }
};

TEST(NativeBridge, TheStandInAnswersOnlyScriptedFields) {
    TestSupport::TestRuntime runtime;
    Sdk::NativeBridge& bridge = Sdk::NativeBridge::Current();
    EXPECT_EQ(&bridge, &Sdk::LocalNativeBridge::Shared());
    EXPECT_EQ(bridge.GetStaticIntField("a.B", "F"), std::nullopt);

    Sdk::LocalNativeBridge::Shared().SetStaticIntField("a.B", "F", 3);
    Sdk::LocalNativeBridge::Shared().SetStaticIntField("a.B", "F", 4);  // the last script holds
    EXPECT_EQ(bridge.GetStaticIntField("a.B", "F"), 4);
    // Class and field name both belong to the key: a match on one alone finds nothing.
    EXPECT_EQ(bridge.GetStaticIntField("a.B", "G"), std::nullopt);
    EXPECT_EQ(bridge.GetStaticIntField("a.C", "F"), std::nullopt);

    runtime.End();
    EXPECT_EQ(bridge.GetStaticIntField("a.B", "F"), std::nullopt);
}

TEST(NativeBridge, AnInstalledBridgeAnswersUntilTheRuntimeEnds) {
    // Declared before the runtime and therefore destroyed after it, because Install is given only
    // a plain pointer to this local object.
    FixedBridge fixed;
    TestSupport::TestRuntime runtime;
    Sdk::NativeBridge::Install(&fixed);
    EXPECT_EQ(&Sdk::NativeBridge::Current(), &fixed);
    EXPECT_EQ(Sdk::NativeBridge::Current().GetStaticIntField("any", "thing"), 7);
    Sdk::NativeBridge::Install(nullptr);
    EXPECT_EQ(&Sdk::NativeBridge::Current(), &Sdk::LocalNativeBridge::Shared());

    // Installed once more, so that the runtime's end has a bridge to remove.
    Sdk::NativeBridge::Install(&fixed);
    runtime.End();
    EXPECT_EQ(&Sdk::NativeBridge::Current(), &Sdk::LocalNativeBridge::Shared());
}

}  // namespace

namespace {

TEST(NativeBridge, TheLocaleCountryIsUpperCaseOrNone) {
    TestSupport::TestRuntime runtime;
    Sdk::NativeBridge& bridge = Sdk::NativeBridge::Current();
    EXPECT_EQ(bridge.LocaleCountry(), std::nullopt);  // a host that cannot tell
    // Spaces around the code are dropped and letters raised, so " De " gives "DE"; an empty text
    // counts as no country.
    for (const auto& [scripted, expected] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"gb", "GB"}, {" De ", "DE"}, {"", std::nullopt}}) {
        Sdk::LocalNativeBridge::Shared().SetLocaleCountry(scripted);
        EXPECT_EQ(bridge.LocaleCountry(), expected) << scripted;
    }
    // The loop's last script already gave no country, so a real one is needed for the check after
    // the end to prove anything.
    Sdk::LocalNativeBridge::Shared().SetLocaleCountry("fr");
    runtime.End();
    EXPECT_EQ(bridge.LocaleCountry(), std::nullopt);
}

}  // namespace
