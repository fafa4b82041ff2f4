/*
 * Listens to the loader's state event, appends one entry for each state entered, and turns the
 * entries into a text report. They stand in order of entry, so a state's end is read from the
 * start of the one after it. A trace made after the loader has started lacks the earlier states.
 */
#include "boot/BootTrace.h"

#include <cstdio>

#include "engine/time/Time.h"
#include "ui/navigation/ScreenManager.h"

namespace Corvane {

BootTrace::BootTrace() {
    // The callback captures this object's address, so the object has to stay in place while it is
    // subscribed.
    m_onStateEntered = Loader::OnStateEntered.Subscribe(nullptr, [this](const Loader& loader, Loader::State state) {
        m_entries.push_back(
            {state, Engine::Time::realtimeSinceStartup(), Engine::Time::frameCount(), loader.progress()});
    });
}

bool BootTrace::done() const {
    return !m_entries.empty() && m_entries.back().state == Loader::State::DONE;
}

std::string BootTrace::CurrentScreen() {
    if (const ScreenManager* screens = ScreenManager::instance.get()) return screens->currentScreenName();
    return "";
}

std::string BootTrace::Report(double now, std::int64_t frame, float finalProgress) const {
    std::string text;
    char line[160];
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        const bool last = i + 1 == m_entries.size();
        // States entered at 1.0 s and 1.4 s, with `now` at 2.0, are reported as lasting 0.4 s and
        // 0.6 s.
        const double until = last ? now : m_entries[i + 1].realtime;
        const std::int64_t untilFrame = last ? frame : m_entries[i + 1].frame;
        std::snprintf(line, sizeof line, "  %2d %-28s at %7.4f s  lasted %7.4f s  %3lld frames  progress %.4f\n",
                      static_cast<int>(entry.state), Loader::StateName(entry.state), entry.realtime,
                      until - entry.realtime, static_cast<long long>(untilFrame - entry.frame), entry.progress);
        text += line;
    }
    std::snprintf(line, sizeof line, "  final progress %.4f, screen \"%s\"\n", finalProgress, CurrentScreen().c_str());
    text += line;
    return text;
}

}  // namespace Corvane
