// The player id: derived from the device identifier's hexadecimal digits, the same for any spelling of
// one identifier, padded when short, and the shared fallback when there is nothing to derive it from.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "foundation/PlayerId.h"
#include "tests/support/TestRuntime.h"

using Corvane::PlayerId;

TEST(PlayerId, IsTheBase32OfTheIdentifiersFirstSixtyBitsInThreeGroups) {
    // Expected values worked out by hand from the bit strings (Crockford digits, lower case).
    struct Case {
        const char* device;
        const char* id;
    };
    const Case cases[] = {
        {"0123456789abcdef0123456789abcdef", "04hm-asw9-nf6y"},
        {"fedcba98765432100123456789abcdef", "zveb-n63p-ags1"},
        {"ffffffffffffffffffffffffffffffff", "zzzz-zzzz-zzzz"},
        // Case and separators of the identifier do not matter.
        {"0123-4567-89AB-CDEF-0123-4567-89ab-cdef", "04hm-asw9-nf6y"},
        {"{01234567-89AB-CDEF-0123-456789ABCDEF}", "04hm-asw9-nf6y"},
        // Only the first 60 bits reach the id; a last unpaired digit is dropped.
        {"0123456789abcdef0123456789abcdef7", "04hm-asw9-nf6y"},
        {"0123456789abcde0ffffffffffffffff", "04hm-asw9-nf6y"},
        // Fifteen digits are padded with zeros on the right, so the id is still whole.
        {"123456789abcdef", "28t5-cy4t-qkff"},
        {"f", "y000-0000-0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        EXPECT_EQ(PlayerId::FromDeviceIdentifier(c.device), c.id);
    }
}

TEST(PlayerId, WithoutHexadecimalDigitsIsTheFallback) {
    for (const char* device : {"", "-", "xyz-qrst-uvw", "zzzz"}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(PlayerId::FromDeviceIdentifier(device), PlayerId::FALLBACK);
    }
}

TEST(PlayerId, ComparesInLowerCaseWithoutSeparators) {
    EXPECT_EQ(PlayerId::Normalized("04HM-ASW9-NF6Y"), "04hmasw9nf6y");
    EXPECT_EQ(PlayerId::Normalized(" 04hm asw9_nf6y "), "04hmasw9nf6y");
    EXPECT_EQ(PlayerId::Normalized(PlayerId::FromDeviceIdentifier("0123456789ABCDEF0123456789ABCDEF")),
              PlayerId::Normalized("04hm-asw9-nf6y"));
}

class PlayerIdRuntimeTest : public TestSupport::RuntimeTest {};

TEST_F(PlayerIdRuntimeTest, CurrentComesFromTheStoredDeviceIdentifierAndIsKeptForTheRun) {
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Engine::Application::DataPath(Engine::Application::DEVICE_ID_FILE),
                                                std::string_view("0123456789abcdef0123456789abcdef")));
    EXPECT_EQ(PlayerId::Current(), "04hm-asw9-nf6y");
    // Changing the file later does not change the id of this run.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Engine::Application::DataPath(Engine::Application::DEVICE_ID_FILE),
                                                std::string_view("ffffffffffffffffffffffffffffffff")));
    EXPECT_EQ(PlayerId::Current(), "04hm-asw9-nf6y");
}

TEST_F(PlayerIdRuntimeTest, ANewRuntimeDerivesItAgainFromItsOwnDevice) {
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Engine::Application::DataPath(Engine::Application::DEVICE_ID_FILE),
                                                std::string_view("ffffffffffffffffffffffffffffffff")));
    EXPECT_EQ(PlayerId::Current(), "zzzz-zzzz-zzzz");
    harness().End();

    TestSupport::TestRuntime next;
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Engine::Application::DataPath(Engine::Application::DEVICE_ID_FILE),
                                                std::string_view("0123456789abcdef0123456789abcdef")));
    EXPECT_EQ(PlayerId::Current(), "04hm-asw9-nf6y");
}
