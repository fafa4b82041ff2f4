// The application facade: the device id's lifetime, which links may open, and the runtime's reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using Engine::Application;

namespace {

// Drives the static Application facade through short runtimes, each begun by Configure and ended
// by Reset. The state belongs to the process, so every test resets it on the way out, and some do
// so midway to act out a restart. The device id outlives a reset through a file in the data
// folder, while other settings and counters return to their defaults. Each test has its own
// temporary folder, so ids do not carry over between tests.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Configure(); }
    void TearDown() override { Application::Reset(); }

    void Configure() {
        Engine::ApplicationSettings settings;
        settings.dataFolder = folder.Path("data");
        Application::Configure(settings);
    }

    std::string IdFile() const { return folder.Path("data/device-id"); }

    TestSupport::TempFolder folder;
};

// The length is checked as well as the characters because find_first_not_of finds nothing wrong in
// an empty string either.
bool IsLowerHex32(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

TEST_F(ApplicationTest, TheDeviceIdIsMadeOnceAndKeptAcrossRuntimes) {
    std::string id = Application::deviceUniqueIdentifier();
    EXPECT_TRUE(IsLowerHex32(id)) << id;
    std::string stored;
    ASSERT_TRUE(Engine::FileSystem::ReadText(IdFile(), stored));
    // The file holds exactly the 32 digits, with no line break added.
    EXPECT_EQ(stored, id);

    Application::Reset();  // the runtime ends...
    Configure();           // ...and the next one starts on the same data folder
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

    TestSupport::TempFolder otherInstall;
    Engine::ApplicationSettings settings;
    settings.dataFolder = otherInstall.path();
    // Configured without a Reset in between: a change of data folder is enough to get another id,
    // as the id belongs to the folder.
    Application::Configure(settings);
    EXPECT_NE(Application::deviceUniqueIdentifier(), id);
}

TEST_F(ApplicationTest, AMalformedStoredIdIsReplaced) {
    const std::string good = "0123456789abcdef0123456789abcdef";
    // In turn: empty, plain text, one digit short (31), one too many (33), upper case, and a last
    // character just past the hex range. Each breaks one part of the expected form.
    const std::vector<std::string> malformed = {
        "",
        "not an id",
        good.substr(1),
        good + "0",
        "0123456789ABCDEF0123456789ABCDEF",
        "0123456789abcdef0123456789abcdeg",
    };
    ASSERT_TRUE(Engine::FileSystem::CreateDirectories(folder.Path("data")));
    for (const std::string& text : malformed) {
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(IdFile(), text));
        // Starts a new runtime so that the id is read from the file just written and not kept in
        // memory from the previous round.
        Application::Reset();
        Configure();
        // A fresh capture for each round, so a warning from an earlier text cannot satisfy the
        // check below.
        TestSupport::LogCapture log;
        std::string id = Application::deviceUniqueIdentifier();
        EXPECT_TRUE(IsLowerHex32(id)) << text;
        EXPECT_NE(id, text);
        EXPECT_TRUE(log.Contains("malformed", Engine::LogLevel::WARNING)) << text;
        std::string stored;
        ASSERT_TRUE(Engine::FileSystem::ReadText(IdFile(), stored));
        // The replacement is written back as well as returned, or the next start would find the
        // malformed text again.
        EXPECT_EQ(stored, id);
    }
    // A well-formed id, even one written by hand with a line break, is kept.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(IdFile(), good + "\n"));
    Application::Reset();
    Configure();
    EXPECT_EQ(Application::deviceUniqueIdentifier(), good);
}

TEST_F(ApplicationTest, WithoutADataFolderTheIdLastsForTheRunOnly) {
    // Replaces the fixture's settings with default ones, which name no data folder.
    Application::Configure(Engine::ApplicationSettings{});
    TestSupport::LogCapture log;
    std::string id = Application::deviceUniqueIdentifier();
    EXPECT_TRUE(IsLowerHex32(id));
    // With no file to read from, the second call must return the id held in memory and not make a
    // new one.
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains("no data folder", Engine::LogLevel::WARNING));
    // An empty result tells the caller that there is no place to store the file; it is not a path
    // relative to the working directory.
    EXPECT_EQ(Application::DataPath("prefs.json"), "");
}

TEST_F(ApplicationTest, OnlyHttpsAndMailtoLinksOpen) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The scheme is matched without regard to case and must come first, so a leading space is
    // refused. A bare "https:" and links with control characters are refused too. The link with a
    // zero byte gives its length, 20 + 1 + 4 = 25, because a string built from the literal alone
    // would end at that byte and leave an acceptable link.
    const std::vector<Case> cases = {
        {"https://example.com/help", true},
        {"HTTPS://example.com", true},
        {"mailto:support@example.com?subject=Hi%20there", true},
        {"MailTo:someone@example.com", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https:", false},
        {"example.com", false},
        {" https://example.com", false},
        {"https://example.com/\nSet-Cookie: x", false},
        {std::string("https://example.com/\0evil", 25), false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
    };
    for (auto& c : cases) {
        TestSupport::LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
        // Checked both ways: a refused link must log a warning and an accepted one must not.
        EXPECT_EQ(log.Contains("refused", Engine::LogLevel::WARNING), !c.opens) << c.url;
    }
    std::vector<std::string> expected;
    for (auto& c : cases) {
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(Application::openedUrls(), expected);
}

TEST_F(ApplicationTest, AcceptedLinksGoToTheHandler) {
    std::vector<std::string> handled;
    // The handler refers to the local vector and so may only be called while this test body runs.
    Application::SetUrlHandler([&](const std::string& url) { handled.push_back(url); });
    TestSupport::LogCapture log;
    Application::OpenURL("https://example.com");
    Application::OpenURL("ftp://example.com");
    EXPECT_EQ(handled, std::vector<std::string>{"https://example.com"});
}

TEST_F(ApplicationTest, ResetForgetsWhatTheRuntimeSet) {
    Engine::ApplicationSettings settings;
    settings.version = "9.9.9";
    // Neither this value nor the one set below is the default, so the check after the reset shows
    // that both the configured and the later value are gone.
    settings.internetReachability = Engine::NetworkReachability::VIA_CARRIER;
    Application::Configure(settings);
    Application::Quit();
    Application::SetSystemCopyBuffer("copied");
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetInternetReachability(Engine::NetworkReachability::NOT_REACHABLE);
    Application::OpenURL("https://example.com");
    // Confirms that the setters took effect; otherwise the checks after the reset could pass
    // without it doing anything.
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::systemCopyBuffer(), "copied");
    EXPECT_EQ(Application::internetReachability(), Engine::NetworkReachability::NOT_REACHABLE);

    Application::Reset();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::systemCopyBuffer(), "");
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_EQ(Application::internetReachability(), Engine::NetworkReachability::VIA_LOCAL_AREA);
}

TEST_F(ApplicationTest, TheSafeAreaIsTheHostsOrElseTheWholeDisplay) {
    // The fixture sets neither a display size nor a safe area, so the default display of 1080 by
    // 1920 is returned whole.
    EXPECT_EQ(Application::safeArea(), Engine::Rect(0, 0, 1080, 1920));
    Engine::ApplicationSettings notched;
    notched.displayWidth = 1170;
    notched.displayHeight = 2532;
    notched.safeArea = Engine::Rect(0, 102, 1170, 2289);
    Application::Configure(notched);
    EXPECT_EQ(Application::safeArea(), Engine::Rect(0, 102, 1170, 2289));
}

TEST_F(ApplicationTest, KeepAwakeAndMemoryRequestsLastUntilTheRuntimeEnds) {
    EXPECT_FALSE(Application::keepScreenAwake());
    Application::SetKeepScreenAwake(true);
    Application::CollectGarbage();
    // Called twice against a single garbage collection, so the counts of 2 and 1 show that each
    // request is counted and that the two counters are separate.
    Application::UnloadUnusedAssets();
    Application::UnloadUnusedAssets();
    EXPECT_TRUE(Application::keepScreenAwake());
    EXPECT_EQ(Application::garbageCollectionRequests(), 1);
    EXPECT_EQ(Application::unloadUnusedAssetsRequests(), 2);
    Application::Reset();
    EXPECT_FALSE(Application::keepScreenAwake());
    EXPECT_EQ(Application::garbageCollectionRequests(), 0);
    EXPECT_EQ(Application::unloadUnusedAssetsRequests(), 0);
}

TEST_F(ApplicationTest, TheEngineVersionIsTheBuildsOwn) {
    // A fixed text, so it has to be changed along with the engine's version.
    EXPECT_EQ(Application::engineVersion(), "0.1.0");
}

TEST_F(ApplicationTest, AStoredIdThatCannotBeReadIsNotReplaced) {
    const std::string good = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(Engine::FileSystem::CreateDirectories(folder.Path("data")));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(IdFile(), good));
    const std::string path = IdFile();
    // Fails only reads of the id file. Writes still go through, so an attempt to replace the
    // stored id would succeed and show up in the last check.
    Engine::FileSystem::SetFaultInjector([path](Engine::FileSystem::Op op, const std::string& at) {
        return op == Engine::FileSystem::Op::READ && at == path;
    });
    TestSupport::LogCapture log;
    const std::string id = Application::deviceUniqueIdentifier();
    // The injector is shared by the whole process. It has to be removed before the test reads the
    // file itself, and so that it does not reach later tests.
    Engine::FileSystem::SetFaultInjector({});
    EXPECT_TRUE(IsLowerHex32(id));
    // The caller still gets a well-formed id, but a temporary one: a failed read does not prove
    // the stored id bad, unlike malformed text, which is replaced.
    EXPECT_NE(id, good);
    EXPECT_TRUE(log.Contains("the device id lasts for this run only", Engine::LogLevel::WARNING));
    std::string stored;
    ASSERT_TRUE(Engine::FileSystem::ReadText(IdFile(), stored));
    EXPECT_EQ(stored, good) << "the install's id stays for the next start";
}
