#pragma once
// Captures log lines for a test: expected warnings are asserted, not printed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace TestSupport {

struct LogLine {
    Engine::LogLevel level;
    std::string text;
};

class LogCapture {
public:
    // While alive, every line is recorded; the console sink is silenced unless `echo` is true.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return m_lines; }
    // True when a line at `level` or above contains `fragment`.
    bool Contains(std::string_view fragment, Engine::LogLevel level = Engine::LogLevel::DEBUG) const;
    int Count(Engine::LogLevel level) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<LogLine> m_lines;
    Engine::Log::SinkId m_sink;
};

}  // namespace TestSupport
