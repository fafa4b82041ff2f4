/*
 * Runs HTTP requests on one libcurl multi handle without blocking the frame. Send checks the URL
 * and headers and puts a Transfer in the active map; curl's callbacks fill it while Drive steps
 * it, and Finish turns it into an entry of the queue that Poll delivers from. Requests refused at
 * once go straight into that queue, so callbacks run only inside Poll. The calls share one State
 * that no lock guards, so they must come from one thread. A Transfer has to be detached from the
 * multi handle before it is destroyed.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"

// Sections: transfers and state, URL rules, curl callbacks, finishing, the public calls.

namespace Engine {
namespace {

// --- Transfers and state ---

// A request in flight. It knows how far it got so a headless wait can tell a reply that is on its way
// from one the peer is still holding back.
struct Transfer {
    // SENDING lasts until MarkWritten sees the whole request gone, AWAITING until the first part
    // of a reply arrives. Only AWAITING counts as standing still in AnyMoving.
    enum class Phase { SENDING, AWAITING, RECEIVING };

    Http::RequestId id = 0;
    Http::Callback callback;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool hasBody = false;
    std::size_t bodyOut = 0;
    bool written = false;
    Phase phase = Phase::SENDING;
    bool tooLarge = false;
    double sentAt = 0.0;
    double timeout = 0.0;
    Http::Response response;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle still refers to the header list and the error buffer, so it is cleaned up
    // first.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

struct Finished {
    Http::RequestId id = 0;
    Http::Callback callback;
    Http::Response response;
    bool cancelled = false;
};

// The id counter starts at 1, which leaves 0 free, and Shutdown does not reset it, so an old id
// cannot match a later request.
struct State {
    CURLM* multi = nullptr;
    std::map<Http::RequestId, std::unique_ptr<Transfer>> active;
    std::deque<Finished> finished;    // waiting for the next Poll
    std::deque<Finished> delivering;  // being delivered by the current Poll
    Http::RequestId nextId = 1;
    double now = 0.0;
    std::uint64_t written = 0;
    std::function<void(double)> hook;
    bool polling = false;
};

// Created on first use and never deleted, so it stays usable during static destruction; that first
// use also registers Shutdown, once.
State& state() {
    static State* s = [] {
        auto* created = new State();
        RuntimeScope::Register("Http", [] { Http::Shutdown(); });
        return created;
    }();
    return *s;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// --- URL rules ---

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Why a URL may not be requested; `quiet` marks the normal case of a service that is not configured.
bool CheckUrl(const std::string& url, bool allowLoopback, std::string& why, bool& quiet, bool& loopback) {
    loopback = false;
    quiet = false;
    // An empty host setting leaves "/path" or "https:///path": the service is simply not configured.
    std::size_t authority = url.find("://");
    bool emptyAuthority =
        authority != std::string::npos &&
        (authority + 3 == url.size() || std::string("/?#").find(url[authority + 3]) != std::string::npos);
    if (url.empty() || url.front() == '/' || emptyAuthority) {
        quiet = true;
        why = "no host (the service is not configured)";
        return false;
    }
    CURLU* parsed = curl_url();
    if (!parsed) {
        why = "out of memory";
        return false;
    }
    std::string scheme, host;
    CURLUcode code = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    if (code == CURLUE_OK) {
        char* part = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK && part) scheme = Lower(part);
        curl_free(part);
        part = nullptr;
        if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) host = Lower(part);
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    if (code == CURLUE_NO_HOST || (code == CURLUE_OK && host.empty())) {
        quiet = true;
        why = "no host (the service is not configured)";
        return false;
    }
    if (code != CURLUE_OK) {
        why = "malformed URL";
        return false;
    }
    // The whole lower-cased host must match, so "LocalHost" passes and "localhost.test" does not.
    // It is reported with the setting off as well, because Send uses it to bypass a proxy.
    loopback = host == "127.0.0.1" || host == "localhost";
    if (allowLoopback) {
        if (!loopback) {
            why = "only 127.0.0.1 and localhost may be contacted while allowLoopbackHttp is on";
            return false;
        }
        if (scheme != "http" && scheme != "https") {
            why = "only http: and https: are allowed";
            return false;
        }
        return true;
    }
    if (scheme != "https") {
        why = "only https: is allowed";
        return false;
    }
    return true;
}

// A line break would let a value start a header line of its own, and a NUL would cut the line
// short where it is passed on as a C string. The explicit length 3 keeps the NUL in the search
// set.
bool HasLineBreak(const std::string& text) {
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// --- Curl callbacks ---

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // The body never exceeds the cap, so the subtraction cannot wrap, and a reply of exactly
    // MAX_REPLY_BYTES still passes. The flag tells Complete why curl stopped.
    if (n > Http::MAX_REPLY_BYTES - t->response.body.size()) {
        t->tooLarge = true;
        return 0;  // any other count than n makes curl stop with a write error
    }
    t->response.body.append(data, n);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear();  // a new status line (an interim reply came first)
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        t->response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return n;
}

// Counts a request once, however often curl reports. The phase moves on only from SENDING, so a
// reply that began before the body was fully sent stays RECEIVING.
void MarkWritten(Transfer* t) {
    if (t->written) return;
    t->written = true;
    ++state().written;
    if (t->phase == Transfer::Phase::SENDING) t->phase = Transfer::Phase::AWAITING;
}

// Curl reports here what it has put on the wire and what came back; the data itself is not looked at.
int OnDebug(CURL*, curl_infotype type, char*, std::size_t size, void* user) {
    auto* t = static_cast<Transfer*>(user);
    switch (type) {
        case CURLINFO_HEADER_OUT:
            // With a body to follow, the header alone is not the whole request. A body of 10 bytes
            // reported as 6 and then 4 counts as written at the second report.
            if (!t->hasBody) MarkWritten(t);
            break;
        case CURLINFO_DATA_OUT:
            t->bodyOut += size;
            if (t->bodyOut >= t->body.size()) MarkWritten(t);
            break;
        case CURLINFO_HEADER_IN:
        case CURLINFO_DATA_IN:
            t->phase = Transfer::Phase::RECEIVING;
            break;
        default:
            break;
    }
    return 0;
}

// --- Finishing ---

void Detach(State& s, Transfer& t) {
    if (s.multi && t.easy) curl_multi_remove_handle(s.multi, t.easy);
}

void Finish(State& s, Http::RequestId id, Http::Response response) {
    auto it = s.active.find(id);
    if (it == s.active.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    s.active.erase(it);
    Detach(s, *t);
    s.finished.push_back(Finished{id, std::move(t->callback), std::move(response)});
}

void Complete(State& s, Transfer& t, CURLcode code) {
    Http::Response r = std::move(t.response);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.responseCode = status;
    // Comes before the general error case: when OnBody refuses bytes, curl reports only a write
    // error, which would otherwise end as CONNECTION_ERROR.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.result = HttpResult::DATA_PROCESSING_ERROR;
        r.error = "the reply is larger than " + std::to_string(Http::MAX_REPLY_BYTES) + " bytes";
        r.body.clear();
    } else if (code != CURLE_OK) {
        r.result = HttpResult::CONNECTION_ERROR;
        r.error = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(code));
        r.body.clear();
    } else if (status >= 200 && status < 300) {
        r.result = HttpResult::SUCCESS;
        r.error.clear();
    } else {
        // Redirects end here too: a 302 gives "HTTP 302" with its headers and body kept.
        r.result = HttpResult::PROTOCOL_ERROR;
        r.error = "HTTP " + std::to_string(status);
    }
    // Destroys t, so nothing may use it after this call.
    Finish(s, t.id, std::move(r));
}

// One non-blocking step of every transfer; finished ones move to the delivery queue.
void Drive(State& s) {
    if (!s.multi) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        // The result is passed by value because Complete removes the handle, which invalidates
        // msg.
        if (t) Complete(s, *t, msg->data.result);
    }
}

bool AnyMoving(const State& s) {
    for (auto& [id, t] : s.active) {
        if (t->phase != Transfer::Phase::AWAITING) return true;
    }
    return false;
}

Http::Response Failure(std::string error) {
    Http::Response r;
    r.result = HttpResult::CONNECTION_ERROR;
    r.error = std::move(error);
    return r;
}

// Drops a queued result. In the finished queue the entry goes at once; in the delivery queue it is
// only marked, and Poll skips it. A marked entry is not found again, so a second Abort returns
// false.
bool CancelIn(std::deque<Finished>& queue, Http::RequestId id, bool erase) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->id != id || it->cancelled) continue;
        if (erase) {
            queue.erase(it);
        } else {
            it->cancelled = true;
        }
        return true;
    }
    return false;
}

}  // namespace

// --- The public calls ---

std::string Http::Response::HeaderValue(std::string_view name) const {
    for (auto& [key, value] : headers) {
        if (key.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < key.size() && same; ++i) {
            same =
                std::tolower(static_cast<unsigned char>(key[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        }
        if (same) return value;
    }
    return {};
}

bool Http::IsAllowedUrl(const std::string& url, std::string* why) {
    std::string reason;
    bool quiet = false, loopback = false;
    bool ok = CheckUrl(url, BuildSettings::GetBool("allowLoopbackHttp"), reason, quiet, loopback);
    if (why) *why = reason;
    return ok;
}

Http::RequestId Http::Send(Request request, Callback callback) {
    State& s = state();
    GlobalInit();
    // Taken before the checks, so a refused request has an id too and reports through the next
    // Poll.
    RequestId id = s.nextId++;

    bool allowLoopback = BuildSettings::GetBool("allowLoopbackHttp");
    std::string why;
    bool quiet = false, loopback = false;
    if (!CheckUrl(request.url, allowLoopback, why, quiet, loopback)) {
        // An unconfigured service is normal in development builds; a refused scheme or host is not.
        if (quiet) {
            Log::Debug("Http: request not sent: " + why);
        } else {
            Log::Warning("Http: request refused: " + why);
        }
        s.finished.push_back(Finished{id, std::move(callback), Failure(why)});
        return id;
    }
    for (auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            Log::Warning("Http: request refused: a header name or value is malformed");
            s.finished.push_back(Finished{id, std::move(callback), Failure("malformed header")});
            return id;
        }
    }

    if (!s.multi) s.multi = curl_multi_init();
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->callback = std::move(callback);
    t->easy = curl_easy_init();
    if (!s.multi || !t->easy) {
        s.finished.push_back(Finished{id, std::move(t->callback), Failure("cannot start a transfer")});
        return id;
    }
    t->sentAt = s.now;
    // Zero, negative, infinite and NaN timeouts all become 0, which Poll takes as no limit.
    t->timeout = request.timeoutSeconds > 0.0 && std::isfinite(request.timeoutSeconds) ? request.timeoutSeconds : 0.0;

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    // The raw pointers given to curl stay valid because the map holds the Transfer by unique_ptr,
    // so the object itself does not move.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, allowLoopback ? "http,https" : "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    // Stops a reply whose announced length is over the cap; OnBody counts the bytes of one that
    // announces none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_REPLY_BYTES));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    // Without it the phase would stay SENDING, and WaitForDue would take a held-back reply for one
    // still moving.
    curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);  // feeds OnDebug only; nothing is printed
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, OnDebug);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, t.get());
    if (loopback) curl_easy_setopt(e, CURLOPT_PROXY, "");  // a proxy setting must not carry loopback traffic away
    if (request.method == Method::POST) {
        // CURLOPT_POSTFIELDS keeps only the pointer, so the body moves into the Transfer and must
        // not change while it runs. The explicit size lets it contain NUL bytes.
        t->body = std::move(request.body);
        t->hasBody = !t->body.empty();
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    curl_slist* list = curl_slist_append(nullptr, "Expect:");  // no 100-continue handshake
    for (auto& [name, value] : request.headers) {
        std::string line = value.empty() ? name + ";" : name + ": " + value;  // "Name;" sends an empty value
        if (curl_slist* grown = curl_slist_append(list, line.c_str())) list = grown;
    }
    t->headers = list;
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (curl_multi_add_handle(s.multi, e) != CURLM_OK) {
        s.finished.push_back(Finished{id, std::move(t->callback), Failure("cannot start a transfer")});
        return id;
    }
    s.active.emplace(id, std::move(t));
    return id;
}

bool Http::Abort(RequestId id) {
    State& s = state();
    // An id can be active, finished or in delivery. The entry whose callback is running has
    // already left all three, so aborting it from inside that callback returns false.
    if (auto it = s.active.find(id); it != s.active.end()) {
        Detach(s, *it->second);
        s.active.erase(it);
        return true;
    }
    return CancelIn(s.finished, id, true) || CancelIn(s.delivering, id, false);
}

bool Http::IsActive(RequestId id) {
    State& s = state();
    if (s.active.count(id)) return true;
    auto pending = [id](const Finished& f) { return f.id == id && !f.cancelled; };
    return std::any_of(s.finished.begin(), s.finished.end(), pending) ||
           std::any_of(s.delivering.begin(), s.delivering.end(), pending);
}

std::size_t Http::activeCount() {
    State& s = state();
    std::size_t count = s.active.size() + s.finished.size();
    for (auto& f : s.delivering) count += f.cancelled ? 0 : 1;
    return count;
}

void Http::Poll(double unscaledNow) {
    State& s = state();
    if (s.polling) return;  // a callback that polls again gets nothing
    s.polling = true;
    s.now = unscaledNow;
    // Runs before Drive, so replies that a hook brings in through WaitForDue are delivered by this
    // same Poll. The copy lets the hook replace itself while it runs.
    if (s.hook) {
        auto hook = s.hook;
        hook(unscaledNow);
    }
    Drive(s);
    // A reply that is in by now wins over a timeout that ends on the same poll.
    std::vector<RequestId> expired;
    // Ids are collected first because Finish erases from the map being walked. The 1e-9 absorbs
    // rounding: with a 10 s timeout, an elapsed 9.9999999999 s already counts.
    for (auto& [id, t] : s.active) {
        if (t->timeout > 0.0 && unscaledNow - t->sentAt >= t->timeout - 1e-9) expired.push_back(id);
    }
    for (RequestId id : expired) Finish(s, id, Failure("timeout"));

    // Requests sent or finished by the callbacks below wait for the next Poll.
    s.delivering.swap(s.finished);
    while (!s.delivering.empty()) {
        // Taken out before the call, so the callback sees its own id as no longer active and may
        // itself abort requests or shut down without touching f.
        Finished f = std::move(s.delivering.front());
        s.delivering.pop_front();
        if (f.cancelled || !f.callback) continue;
        // An escaping exception would leave the rest of the queue undelivered and polling set,
        // turning later Polls into no-ops.
        try {
            f.callback(f.response);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Http: a request callback threw: ") + ex.what());
        } catch (...) {
            Log::Error("Http: a request callback threw");
        }
    }
    s.polling = false;
}

double Http::now() {
    return state().now;
}

void Http::WaitForDue(double maxSeconds, const std::function<bool()>& owed) {
    State& s = state();
    if (!s.multi) return;
    // An infinite or NaN maxSeconds counts as 0, which still allows one Drive step before the
    // elapsed check ends the loop.
    double limit = std::clamp(std::isfinite(maxSeconds) ? maxSeconds : 0.0, 0.0, MAX_WAIT_SECONDS);
    auto start = std::chrono::steady_clock::now();
    while (!s.active.empty()) {
        // Ask before driving: a reply the peer has finished writing is then read by this very step. A request
        // that this step puts on the wire is asked about on the next round, once the peer has had a chance
        // to take it in.
        bool peerOwes = owed && owed();
        std::uint64_t writtenBefore = s.written;
        Drive(s);
        if (s.active.empty()) break;
        if (!peerOwes && !AnyMoving(s) && s.written == writtenBefore) break;
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed >= limit) break;
        // Waits 1 to 5 ms, or less when a socket becomes ready: 3.2 ms left gives 3, 2 s left
        // gives 5. The short cap means owed is soon asked again.
        int waitMs = static_cast<int>(std::clamp((limit - elapsed) * 1000.0, 1.0, 5.0));
        curl_multi_poll(s.multi, nullptr, 0, waitMs, nullptr);
    }
}

void Http::SetPollHook(std::function<void(double)> hook) {
    state().hook = std::move(hook);
}

std::uint64_t Http::requestsWritten() {
    return state().written;
}

void Http::Shutdown() {
    State& s = state();
    // The order matters to libcurl: detach the easy handles, destroy them with their Transfers,
    // and only then clean up the multi handle.
    for (auto& [id, t] : s.active) Detach(s, *t);
    s.active.clear();
    s.finished.clear();
    // A callback may call this from inside Poll's delivery loop, so the entries are marked and
    // left for that loop to drain.
    for (auto& f : s.delivering) f.cancelled = true;
    if (s.multi) {
        curl_multi_cleanup(s.multi);
        s.multi = nullptr;
    }
    s.now = 0.0;
}

}  // namespace Engine
