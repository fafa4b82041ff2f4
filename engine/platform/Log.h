#pragma once
// The engine's log: levelled lines delivered to sinks. The default sink writes warnings and errors to
// stderr; tests add a capturing sink (tests/support) and can silence the default one.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };

const char* ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using SinkId = int;

    static void Debug(std::string_view message) { Write(LogLevel::DEBUG, message); }
    static void Info(std::string_view message) { Write(LogLevel::INFO, message); }
    static void Warning(std::string_view message) { Write(LogLevel::WARNING, message); }
    static void Error(std::string_view message) { Write(LogLevel::ERROR, message); }
    static void Write(LogLevel level, std::string_view message);

    // Outside text (a refused path or URL) made safe for a log line: control characters become "?" and
    // only the first 200 bytes are kept.
    static std::string Printable(std::string_view text);

    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);

    // The stderr sink prints lines at or above this level (WARNING by default; the env var
    // TESSAVALE_LOG=debug|info|warning|error changes it). `quiet` turns it off entirely.
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleQuiet(bool quiet);
};

}  // namespace Engine
