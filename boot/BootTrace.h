#pragma once
// A record of one boot: every loader state as it was entered, with the real time, the frame and the
// progress at that moment. The app prints it; tests and the benchmark read it. Make it inside a running
// runtime and let it go before the runtime ends (it follows a static event).
#include <cstdint>
#include <string>
#include <vector>

#include "boot/Loader.h"
#include "engine/core/Event.h"

namespace Corvane {

class BootTrace {
public:
    struct Entry {
        Loader::State state = Loader::State::INITIAL;
        double realtime = 0.0;   // real seconds since start-up
        std::int64_t frame = 0;  // the frame it was entered in
        float progress = 0.0f;   // the loader's progress as it entered
    };

    BootTrace();
    BootTrace(const BootTrace&) = delete;
    BootTrace& operator=(const BootTrace&) = delete;

    const std::vector<Entry>& entries() const { return m_entries; }
    // DONE has been entered.
    bool done() const;
    // The id of the screen shown now, "" when there is none.
    static std::string CurrentScreen();
    // One line per state: its name, when it was entered, how long and how many frames it lasted (until
    // the next state, or until `now` / `frame` for the last one); then the final progress and the screen.
    std::string Report(double now, std::int64_t frame, float finalProgress) const;

private:
    std::vector<Entry> m_entries;
    Engine::Subscription m_onStateEntered;
};

}  // namespace Corvane
