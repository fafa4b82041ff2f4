/*
 * Delivers each log line to stderr and to the registered sinks. One lazily built state holds the
 * sinks and the console settings, and its mutex guards every access. Write takes what it needs
 * under the lock, then prints and calls the sinks after releasing it, so a slow sink does not hold
 * up other threads.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Matches exact lower-case names, so "INFO" or an unknown word gives WARNING. It runs once, when
// the state is built; a later change of the variable has no effect.
LogLevel LevelFromEnvironment() {
    const char* env = std::getenv("TESSAVALE_LOG");
    if (!env) return LogLevel::WARNING;
    std::string v(env);
    if (v == "debug") return LogLevel::DEBUG;
    if (v == "info") return LogLevel::INFO;
    if (v == "error") return LogLevel::ERROR;
    return LogLevel::WARNING;
}

struct LogState {
    std::recursive_mutex mutex;
    std::map<Log::SinkId, Log::Sink> sinks;
    Log::SinkId next = 1;
    LogLevel consoleLevel = LevelFromEnvironment();
    bool consoleQuiet = false;
};

LogState& state() {
    static LogState* s = new LogState();  // outlives every static that might log during exit
    return *s;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::DEBUG:
            return "debug";
        case LogLevel::INFO:
            return "info";
        case LogLevel::WARNING:
            return "warning";
        case LogLevel::ERROR:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = state();
    std::vector<Sink> sinks;
    bool console;
    {
        // Sinks are copied so that one may add or remove sinks while it is being called. A sink
        // removed meanwhile can still get this message.
        std::lock_guard lock(s.mutex);
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
        console = !s.consoleQuiet && level >= s.consoleLevel;
    }
    if (console) {
        // A string_view need not end in NUL, so the precision passes its length.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
    }
    for (auto& sink : sinks) sink(level, message);
}

Log::SinkId Log::AddSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so removing an old id cannot hit a newer sink.
    SinkId id = s.next++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(SinkId id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

void Log::SetConsoleQuiet(bool quiet) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.consoleQuiet = quiet;
}

std::string Log::Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 200)) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and turn into "?".
        unsigned char u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    return out;
}

}  // namespace Engine
