/*
 * Keeps scripted replies, recorded requests and a virtual clock in Impl, where the test thread and
 * httplib's handler threads meet under one mutex. A handler records its request, sleeps on the
 * condition variable until the clock reaches the release time or the server stops, then fills in
 * the reply; httplib's logger marks it written afterwards. Owes reads those marks, and Frame waits
 * on it both before and after moving the clock. Teardown has to wake the sleeping handlers before
 * it joins the server thread.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Http.h"

// The server thread never logs through Engine::Log: log sinks in tests are not thread-safe.

namespace TestSupport {
namespace {

constexpr const char* LOOPBACK_SETTING = "allowLoopbackHttp";
constexpr std::size_t NONE = static_cast<std::size_t>(-1);

// The request the current server thread is answering, so the logger (called after the reply is written)
// can mark it.
thread_local std::size_t t_answering = NONE;

// The casts matter: tolower is undefined for a negative char, which a header byte above 127 can
// be.
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

struct LoopbackServer::Impl {
    struct Hold {
        double releaseAt = 0.0;
        bool noAnswer = false;
        bool written = false;
    };

    httplib::Server server;
    std::thread thread;
    int port = 0;
    bool followHttpPoll = true;
    std::optional<std::string> previousSetting;
    // Http's request counter as it stood when this server started; Owes subtracts it so that
    // earlier requests are not counted.
    std::uint64_t writtenBaseline = 0;

    // Guards the members from now down to holds. received and holds grow together, so one index
    // names a request in both.
    mutable std::mutex mutex;
    std::condition_variable cv;
    double now = 0.0;
    bool stopping = false;
    std::map<std::string, Reply> script;
    std::vector<Received> received;
    std::vector<Hold> holds;

    void Handle(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex);
        Received record;
        record.method = req.method;
        record.path = req.path;
        record.body = req.body;
        for (auto& [name, value] : req.headers) record.headers.emplace_back(name, value);
        record.receivedAt = now;
        Reply reply;
        if (auto it = script.find(req.path); it != script.end()) {
            reply = it->second;
        } else {
            reply.status = 404;
            reply.body = "not found";
        }
        std::size_t index = received.size();
        received.push_back(std::move(record));
        holds.push_back(Hold{now + reply.delay, reply.noAnswer, false});
        // Copied out because holds may reallocate while this handler sleeps and others append.
        const double releaseAt = holds[index].releaseAt;
        cv.notify_all();
        // The tolerance absorbs rounding in a clock built from frame steps: ten steps of 0.1 sum
        // to 0.9999999999999999, which must still release a delay of 1.0.
        cv.wait(lock, [&] { return stopping || (!reply.noAnswer && now >= releaseAt - 1e-9); });
        // A reply already due when the server stops is still sent as scripted; the others end here
        // with 503.
        if (stopping && (reply.noAnswer || now < releaseAt - 1e-9)) {
            holds[index].written = true;  // nobody waits for it any more
            res.status = 503;
            return;
        }
        res.status = reply.status;
        for (auto& [name, value] : reply.headers) res.set_header(name, value);
        if (reply.chunked) {
            // The provider runs after Handle has returned and its local reply is gone, so the body
            // is kept alive by the shared pointer. A body of 150000 bytes goes out as 65536, 65536
            // and 18928; an empty one skips the write and goes straight to done.
            auto body = std::make_shared<std::string>(std::move(reply.body));
            res.set_chunked_content_provider(reply.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
                std::size_t n = std::min<std::size_t>(64 * 1024, body->size() - offset);
                if (n > 0 && !sink.write(body->data() + offset, n)) return false;
                if (offset + n >= body->size()) sink.done();
                return true;
            });
        } else {
            res.set_content(reply.body, reply.contentType.c_str());
        }
        t_answering = index;
    }

    // httplib calls its logger once the reply has been written (or the write failed).
    void Written() {
        std::lock_guard lock(mutex);
        if (t_answering != NONE && t_answering < holds.size()) holds[t_answering].written = true;
        // Handler threads are reused, so the index is cleared lest a later request that ends in
        // 503 marks this one again.
        t_answering = NONE;
    }

    bool Owes() const {
        std::uint64_t written = Engine::Http::requestsWritten() - writtenBaseline;
        std::lock_guard lock(mutex);
        // With three requests written by Http and two received here, the third is still in transit
        // and counts as owed.
        if (received.size() < written) return true;  // on its way in
        for (auto& hold : holds) {
            if (!hold.noAnswer && !hold.written && now >= hold.releaseAt - 1e-9) return true;
        }
        return false;
    }

    void SetNow(double value) {
        std::lock_guard lock(mutex);
        if (value > now) now = value;
        cv.notify_all();
    }

    // One frame: let what was sent before this poll arrive at the old time, move the clock, then take
    // the replies that came due.
    void Frame(double value) {
        auto owes = [this] { return Owes(); };
        auto start = std::chrono::steady_clock::now();
        // A request sent at 1.0 with a delay of 0.5 must be recorded at 1.0 and fall due at 1.5.
        // Moving the clock to 1.1 first would shift that to 1.6.
        Engine::Http::WaitForDue(Engine::Http::MAX_WAIT_SECONDS, owes);
        SetNow(value);
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Engine::Http::WaitForDue(Engine::Http::MAX_WAIT_SECONDS - spent, owes);  // one budget for the poll
    }
};

std::string LoopbackServer::Received::Header(std::string_view name) const {
    for (auto& [key, value] : headers) {
        if (SameNoCase(key, name)) return value;
    }
    return {};
}

bool LoopbackServer::Received::HasHeader(std::string_view name) const {
    for (auto& [key, value] : headers) {
        if (SameNoCase(key, name)) return true;
    }
    return false;
}

LoopbackServer::LoopbackServer(bool followHttpPoll) : m_impl(std::make_unique<Impl>()) {
    Impl& impl = *m_impl;
    impl.followHttpPoll = followHttpPoll;
    // Empty when no override was in force, which tells the destructor to unset the setting rather
    // than restore a value.
    impl.previousSetting = Engine::BuildSettings::Override(LOOPBACK_SETTING);
    Engine::BuildSettings::Set(LOOPBACK_SETTING, "true");
    impl.writtenBaseline = Engine::Http::requestsWritten();

    auto handler = [&impl](const httplib::Request& req, httplib::Response& res) { impl.Handle(req, res); };
    impl.server.Get(".*", handler);
    impl.server.Post(".*", handler);
    impl.server.set_logger([&impl](const httplib::Request&, const httplib::Response&) { impl.Written(); });
    impl.server.set_keep_alive_max_count(1);  // one request per connection: nothing is reused across tests
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    if (impl.port <= 0) throw std::runtime_error("LoopbackServer: cannot bind to 127.0.0.1");
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    // The socket already listens; wait only until the accept loop runs, so stop() cannot miss it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl.server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();

    if (followHttpPoll) Engine::Http::SetPollHook([&impl](double now) { impl.Frame(now); });
}

LoopbackServer::~LoopbackServer() {
    Impl& impl = *m_impl;
    // The hook refers to Impl, so it is removed before anything is torn down.
    if (impl.followHttpPoll) Engine::Http::SetPollHook({});
    Engine::Http::Shutdown();
    {
        // The lock is confined to this block: woken handlers need the mutex to finish, and the
        // join below waits for them.
        std::lock_guard lock(impl.mutex);
        impl.stopping = true;
        impl.cv.notify_all();
    }
    impl.server.stop();
    if (impl.thread.joinable()) impl.thread.join();
    if (impl.previousSetting) {
        Engine::BuildSettings::Set(LOOPBACK_SETTING, *impl.previousSetting);
    } else {
        Engine::BuildSettings::Unset(LOOPBACK_SETTING);
    }
}

int LoopbackServer::port() const {
    return m_impl->port;
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_impl->port) + std::string(path);
}

// Replaces an earlier script for the path. A request already being held keeps the reply copied
// when it arrived.
void LoopbackServer::Script(const std::string& path, Reply reply) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->script[path] = std::move(reply);
}

double LoopbackServer::now() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->now;
}

void LoopbackServer::SetNow(double now) {
    m_impl->SetNow(now);
}

void LoopbackServer::Advance(double seconds) {
    m_impl->SetNow(now() + seconds);
}

bool LoopbackServer::Owes() const {
    return m_impl->Owes();
}

// Returns a copy, since handler threads may append while the test reads.
std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->received;
}

std::size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->received.size();
}

}  // namespace TestSupport
