/*
 * Collects log lines through a sink that lives exactly as long as the object, then answers queries
 * by scanning the collected lines.
 */
#include "tests/support/LogCapture.h"

namespace TestSupport {

LogCapture::LogCapture(bool echo) {
    if (!echo) Engine::Log::SetConsoleQuiet(true);
    m_sink = Engine::Log::AddSink(
        [this](Engine::LogLevel level, std::string_view text) { m_lines.push_back({level, std::string(text)}); });
}

// The sink's callback holds this, so it has to go before m_lines is destroyed.
LogCapture::~LogCapture() {
    Engine::Log::RemoveSink(m_sink);
    Engine::Log::SetConsoleQuiet(false);
}

bool LogCapture::Contains(std::string_view fragment, Engine::LogLevel level) const {
    for (auto& line : m_lines) {
        if (line.level >= level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(Engine::LogLevel level) const {
    int n = 0;
    for (auto& line : m_lines) n += line.level == level ? 1 : 0;
    return n;
}

}  // namespace TestSupport
