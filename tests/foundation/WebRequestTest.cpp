// Web requests watched frame by frame, and downloads into the data folder: a callback runs once with the
// status and the body; an error status, no reply and an abort end the request too; a download saves only
// a whole 2xx reply, only inside the data folder, and never writes a token into the log.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Http.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/AsyncWebRequestManager.h"
#include "foundation/FoundationComponents.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/WebFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

using Corvane::AsyncWebRequestManager;
using Corvane::WebFiles;
using Engine::Http;
using Reply = TestSupport::LoopbackServer::Reply;

namespace {

struct Call {
    std::int32_t code;
    std::optional<std::string> text;
    std::any userData;
};

Reply Answer(int status, std::string body) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// Somewhere to run a download routine.
class Downloader final : public Engine::Component {};

class WebRequestTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        requests = Engine::Node::Create("Web")->AddComponent<AsyncWebRequestManager>();
    }

    Http::Request Get(const std::string& path) {
        Http::Request request;
        request.url = server.Url(path);
        return request;
    }
    AsyncWebRequestManager* requests = nullptr;
    std::vector<Call> calls;
    TestSupport::LoopbackServer server;

    Corvane::AsyncWebRequest::Callback Record() {
        return [this](std::int32_t code, const std::optional<std::string>& text, const std::any& userData) {
            calls.push_back({code, text, userData});
        };
    }
};

// A download with its outcome.
struct Outcome {
    std::optional<bool> success;
    std::function<void(bool)> Callback() {
        return [this](bool ok) { success = ok; };
    }
};

}  // namespace

TEST_F(WebRequestTest, EachCallbackRunsOnceWithTheStatusTheBodyAndItsData) {
    server.Script("/ok", Answer(200, "done"));
    server.Script("/missing", Answer(404, "no such account"));
    server.Script("/broken", Answer(500, "internal"));
    requests->Add(Get("/ok"), Record(), std::string("first"));
    requests->Add(Get("/missing"), Record(), 2);
    requests->Add(Get("/broken"), Record());
    EXPECT_EQ(requests->activeRequests(), 3);

    for (int i = 0; i < 10 && calls.size() < 3; ++i) Step();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(requests->activeRequests(), 0);
    auto find = [&](std::int32_t code) -> const Call& {
        for (const Call& c : calls) {
            if (c.code == code) return c;
        }
        ADD_FAILURE() << "no call with " << code;
        return calls.front();
    };
    EXPECT_EQ(find(200).text, "done");
    EXPECT_EQ(std::any_cast<std::string>(find(200).userData), "first");
    EXPECT_EQ(find(404).text, "no such account");
    EXPECT_EQ(std::any_cast<int>(find(404).userData), 2);
    EXPECT_EQ(find(500).text, "internal");
    EXPECT_FALSE(find(500).userData.has_value());

    RunFor(1.0);
    EXPECT_EQ(calls.size(), 3u);  // never again
}

TEST_F(WebRequestTest, AnAbsentRequestIsIgnored) {
    EXPECT_EQ(requests->activeRequests(), 0);
    requests->Add(std::nullopt, Record());
    EXPECT_EQ(requests->activeRequests(), 0);
    Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(WebRequestTest, ARequestWithoutAReplyEndsWithCodeZeroAndNoText) {
    Http::Request unconfigured;  // an empty host: fails at once, nothing is sent
    requests->Add(unconfigured, Record());
    Step(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, 0);
    EXPECT_FALSE(calls[0].text);
    EXPECT_EQ(requests->activeRequests(), 0);
}

TEST_F(WebRequestTest, ARequestWithoutALimitOfItsOwnGivesUpAfterTenSeconds) {
    Reply silent;
    silent.noAnswer = true;
    server.Script("/silent", silent);
    requests->Add(Get("/silent"), Record());
    RunFor(9.9);
    EXPECT_TRUE(calls.empty());
    RunFor(0.2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, 0);
}

TEST_F(WebRequestTest, AbortEndsEveryRequestOnTheNextFrame) {
    Reply slow = Answer(200, "late");
    slow.delay = 5.0;
    server.Script("/slow", slow);
    requests->Add(Get("/slow"), Record());
    requests->Add(Get("/slow"), Record());
    Step();
    requests->Abort();
    EXPECT_EQ(requests->activeRequests(), 2);  // the list itself is left alone
    Step();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].code, 0);
    EXPECT_FALSE(calls[1].text);
    EXPECT_EQ(requests->activeRequests(), 0);
    EXPECT_EQ(Http::activeCount(), 0u);
    RunFor(6.0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(WebRequestTest, ADownloadSavesTheWholeReplyInTheDataFolder) {
    // Large and sent in chunks: the file must hold all of it.
    std::string content;
    for (int i = 0; content.size() < 300 * 1024; ++i) content += "line " + std::to_string(i) + "\n";
    Reply reply = Answer(200, content);
    reply.chunked = true;
    server.Script("/pack.zip", reply);
    auto* host = Engine::Node::Create("Downloader")->AddComponent<Downloader>();
    Outcome outcome;
    host->StartRoutine(
        WebFiles::DownloadAndSaveFile(server.Url("/pack.zip"), "downloads/pack.zip", outcome.Callback()));
    for (int i = 0; i < 20 && !outcome.success; ++i) Step();
    ASSERT_EQ(outcome.success, true);
    std::string saved;
    ASSERT_TRUE(Engine::FileSystem::ReadText(Engine::Application::DataPath("downloads/pack.zip"), saved));
    EXPECT_EQ(saved.size(), content.size());
    EXPECT_EQ(saved, content);
}

TEST_F(WebRequestTest, ADownloadKeepsOnlyA2xxReplyWithinItsCap) {
    server.Script("/gone", Answer(404, "not here"));
    server.Script("/big", Answer(200, std::string(4096, 'x')));
    auto* host = Engine::Node::Create("Downloader")->AddComponent<Downloader>();
    TestSupport::LogCapture log;
    Outcome gone, big;
    host->StartRoutine(WebFiles::DownloadAndSaveFile(server.Url("/gone"), "gone.txt", gone.Callback()));
    host->StartRoutine(WebFiles::DownloadAndSaveFile(server.Url("/big"), "big.txt", big.Callback(), 1024));
    for (int i = 0; i < 20 && !(gone.success && big.success); ++i) Step();
    EXPECT_EQ(gone.success, false);
    EXPECT_EQ(big.success, false);
    EXPECT_FALSE(Engine::FileSystem::Exists(Engine::Application::DataPath("gone.txt")));
    EXPECT_FALSE(Engine::FileSystem::Exists(Engine::Application::DataPath("big.txt")));
    EXPECT_TRUE(
        log.Contains("ZipFilesLoader DownloadAndExtractZip url:" + server.Url("/gone") + " error:PROTOCOL_ERROR 404",
                     Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("larger than 1024 bytes", Engine::LogLevel::WARNING));
}

TEST_F(WebRequestTest, ADownloadNeverWritesOutsideTheDataFolder) {
    server.Script("/evil", Answer(200, "payload"));
    auto* host = Engine::Node::Create("Downloader")->AddComponent<Downloader>();
    const std::string outside = Engine::Application::dataFolder() + "/../outside.txt";
    TestSupport::LogCapture log;
    for (const std::string& target :
         {std::string("../outside.txt"), std::string("a/../../outside.txt"), outside, std::string("/tmp/outside.txt"),
          std::string("sub\\file.txt"), std::string(""), std::string(".")}) {
        SCOPED_TRACE(target);
        Outcome outcome;
        host->StartRoutine(WebFiles::DownloadAndSaveFile(server.Url("/evil"), target, outcome.Callback()));
        EXPECT_EQ(outcome.success, false);  // refused at once
    }
    Step(3);
    EXPECT_EQ(server.RequestCount(), 0u);  // nothing was even asked for
    EXPECT_FALSE(Engine::FileSystem::Exists(outside));
    EXPECT_TRUE(log.Contains("not a file in the data folder", Engine::LogLevel::WARNING));
    // Inside the folder, relative or absolute, is fine.
    EXPECT_EQ(WebFiles::ResolveInDataFolder("a/./b.txt"), Engine::Application::DataPath("a/b.txt"));
    EXPECT_EQ(WebFiles::ResolveInDataFolder(Engine::Application::DataPath("c.txt")),
              Engine::Application::DataPath("c.txt"));
}

TEST_F(WebRequestTest, NoTokenOfARequestReachesTheLog) {
    const std::string token = "tok-5f0c8e2a9b7d4e11";
    harness().RegisterSecret(token);
    server.Script("/fail", Answer(500, "nope"));
    auto* host = Engine::Node::Create("Downloader")->AddComponent<Downloader>();
    TestSupport::LogCapture log;
    Outcome outcome;
    const std::string url =
        "http://user:" + token + "@127.0.0.1:" + std::to_string(server.port()) + "/fail?token=" + token + "#" + token;
    host->StartRoutine(WebFiles::DownloadAndSaveFile(url, "file.bin", outcome.Callback()));
    Http::Request request = Get("/fail?access_token=" + token);
    request.headers.emplace_back("Authorization", "Bearer " + token);
    requests->Add(request, Record());
    for (int i = 0; i < 20 && !(outcome.success && !calls.empty()); ++i) Step();
    EXPECT_EQ(outcome.success, false);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, 500);
    // The failure is logged, without the parts of the address that carry credentials.
    EXPECT_TRUE(log.Contains("url:http://127.0.0.1:" + std::to_string(server.port()) + "/fail error:",
                             Engine::LogLevel::WARNING));
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(WebRequestTest, AnEndedDownloadRoutineAbandonsItsRequest) {
    Reply slow = Answer(200, "late");
    slow.delay = 5.0;
    server.Script("/slow", slow);
    auto* host = Engine::Node::Create("Downloader")->AddComponent<Downloader>();
    Outcome outcome;
    host->StartRoutine(WebFiles::DownloadAndSaveFile(server.Url("/slow"), "slow.txt", outcome.Callback()));
    Step();
    EXPECT_EQ(Http::activeCount(), 1u);
    Engine::Destroy(&host->node());
    Step();
    EXPECT_EQ(Http::activeCount(), 0u);
    RunFor(6.0);
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(Engine::FileSystem::Exists(Engine::Application::DataPath("slow.txt")));
}

TEST(WebFilesUrl, LoggableUrlDropsCredentialsQueryAndFragment) {
    EXPECT_EQ(WebFiles::LoggableUrl("https://cdn.example/packs/a.zip?sig=abc#frag"), "https://cdn.example/packs/a.zip");
    EXPECT_EQ(WebFiles::LoggableUrl("https://me:secret@cdn.example/a.zip"), "https://cdn.example/a.zip");
    EXPECT_EQ(WebFiles::LoggableUrl("https://cdn.example/a@b.zip"), "https://cdn.example/a@b.zip");
    EXPECT_EQ(WebFiles::LoggableUrl("https://me:pw@cdn.example"), "https://cdn.example");
}

class NetComponentsTest : public TestSupport::RuntimeTest {};

TEST_F(NetComponentsTest, SceneFilesCanNameTheClockAnalyticsAndRequestList) {
    Corvane::RegisterFoundationComponents();
    const auto json = nlohmann::ordered_json::parse(R"({"name": "Services", "components": [
        {"type": "OnlineTimeManager", "initializationPriority": 3},
        {"type": "AnalyticsManager", "initializationPriority": -5},
        {"type": "AsyncWebRequestManager"}]})");
    Engine::Node* node = Engine::Resources::InstantiateJson(json);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetComponent<Corvane::OnlineTimeManager>(), nullptr);
    EXPECT_EQ(node->GetComponent<Corvane::OnlineTimeManager>()->initializationPriority(), 3);
    ASSERT_NE(node->GetComponent<Corvane::AnalyticsManager>(), nullptr);
    EXPECT_EQ(node->GetComponent<Corvane::AnalyticsManager>()->initializationPriority(), -5);
    EXPECT_NE(node->GetComponent<AsyncWebRequestManager>(), nullptr);
}
