// The attribution start and the deep links: the SDK starts as the boot object wakes, under the player id
// and the build's developer key; what it reports is kept for readers that come later and announced to
// those already listening; the link of the app-open data becomes the deep link.
#include "services/attribution/AttributionInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/AnalyticsManager.h"
#include "sdk/attribution/LocalInstallAttribution.h"
#include "services/attribution/DeepLinkManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::AttributionInitializer;
using Corvane::DeepLinkManager;
using Sdk::LocalAnswer;
using Sdk::LocalInstallAttribution;
using Sdk::LocalOutcome;

const char* DEV_KEY = "Kq3Vx8Ln2Rt6Wb9Mz4Hc7P";  // 22 letters and digits

// Supplies the developer key for every test but leaves waking the component to them. The SDK
// starts during that wake, so a scripted answer or a listener has to be in place before Wake is
// called.
class AttributionTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::BuildSettings::Set(AttributionInitializer::DEV_KEY_SETTING, DEV_KEY);
        harness().RegisterSecret(DEV_KEY);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        // The key is set through a static call and is not tied to one test's runtime, so it is
        // removed here to keep it from reaching later tests.
        Engine::BuildSettings::Unset(AttributionInitializer::DEV_KEY_SETTING);
    }
    static void Wake() { Engine::Node::Create("Attribution")->AddComponent<AttributionInitializer>(); }
    LocalInstallAttribution& sdk() { return LocalInstallAttribution::Shared(); }
};

TEST_F(AttributionTest, StartsAsItWakesUnderThePlayerIdAndKeepsTheConversionData) {
    const std::string data = R"({"af_status":"Non-organic","campaign":"spring_cpi_"})";
    // The answer is scripted before Wake, because the request for it begins there.
    sdk().ScriptConversionData(LocalAnswer::Succeed(), data);
    std::vector<std::string> heard;
    Engine::Subscription onData = AttributionInitializer::OnCoversionDataReceived.Subscribe(
        nullptr, [&](const std::string& d) { heard.push_back(d); });
    Wake();
    EXPECT_TRUE(sdk().started());
    EXPECT_EQ(sdk().devKey(), DEV_KEY);
    EXPECT_EQ(sdk().appId(), "");
    EXPECT_EQ(sdk().customerUserId(), Corvane::AnalyticsManager::userID());
    // The SDK has started by now, but its answer only comes in a later frame. Readers must
    // therefore accept an empty text until then.
    EXPECT_EQ(AttributionInitializer::conversionData(), "");
    Step(2);
    EXPECT_EQ(heard, std::vector<std::string>{data});
    EXPECT_EQ(AttributionInitializer::conversionData(), data);
    EXPECT_EQ(AttributionInitializer::conversionDataFail(), "");
}

TEST_F(AttributionTest, AFailureIsKeptAsItsReason) {
    sdk().ScriptConversionData(LocalAnswer::Fail("no network"));
    std::vector<std::string> heard;
    Engine::Subscription onFail = AttributionInitializer::OnCoversionDataFail.Subscribe(
        nullptr, [&](const std::string& e) { heard.push_back(e); });
    Wake();
    Step(2);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(AttributionInitializer::conversionDataFail().empty());
    // The announced reason and the kept one must be the same text. Its wording is left open; only
    // an empty one is refused.
    EXPECT_EQ(heard[0], AttributionInitializer::conversionDataFail());
    EXPECT_EQ(AttributionInitializer::conversionData(), "");
}

TEST_F(AttributionTest, TheDeepLinkReadsStoredAndLaterLinksAndIgnoresPayloadsWithoutOne) {
    Wake();
    sdk().OpenFromLink(R"({"link":"tessavale://open/first","c":"x"})");
    // The link is delivered while no DeepLinkManager exists, so Init can find it only in what the
    // initializer has kept.
    Step(2);
    DeepLinkManager* links = Engine::Node::Create("DeepLinkManager")->AddComponent<DeepLinkManager>();
    std::vector<std::string> announced;
    // Listening begins before Init, because Init itself announces the stored link.
    Engine::Subscription onLink =
        DeepLinkManager::OnLinkReceived.Subscribe(nullptr, [&](const std::string& url) { announced.push_back(url); });
    links->Init();  // the link stored before the start
    EXPECT_EQ(links->url, "tessavale://open/first");
    EXPECT_EQ(DeepLinkManager::instance.get(), links);

    // In turn: an object without a link, text that is not JSON, an empty text, and valid JSON that
    // is not an object. Each leaves the current link in place.
    for (const char* payload : {R"({"deep_link_value":"shop"})", "not json", "", "[1,2]"}) {
        SCOPED_TRACE(payload);
        sdk().OpenFromLink(payload);
        Step(2);
        EXPECT_EQ(links->url, "tessavale://open/first");
    }
    // One entry shows that the stored link was announced once and that none of the four payloads
    // was announced.
    EXPECT_EQ(announced, std::vector<std::string>{"tessavale://open/first"});

    // A later link replaces the current one without another Init, and is announced after the
    // first.
    sdk().OpenFromLink(R"({"link":"tessavale://open/second"})");
    Step(2);
    EXPECT_EQ(links->url, "tessavale://open/second");
    EXPECT_EQ(announced, (std::vector<std::string>{"tessavale://open/first", "tessavale://open/second"}));
}

}  // namespace
