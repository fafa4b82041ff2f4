// `tessavale simulate` and `tessavale balance`.
//
// A batch is a list of matches, each played headless in a fresh runtime and physics world on a scratch data
// folder, on a seed derived from the batch seed and the match's index alone. With --jobs J the list is dealt
// out to J worker processes (match k to worker k mod J) and the parent gathers the rows in match order, so
// the file is the one a single process writes; --first K starts at match K, to split a batch over machines.
// The player's own data folder is never opened.
//
// Sections: settings · one match · workers · progress · simulate · merge · balance
#include "app/SimulateCommand.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ai/AIParametersManager.h"
#include "ai/AISimulationBatch.h"
#include "ai/AISimulationData.h"
#include "ai/SimulationCsv.h"
#include "boot/GameComponents.h"
#include "engine/core/Node.h"
#include "engine/host/Runtime.h"
#include "foundation/JSONUtils.h"
#include "match/content/StageManager.h"

namespace Tessavale {

namespace {

using Corvane::AISimulationBatch;
using Corvane::AISimulationData;
using Corvane::SimulationCsv;

// Returned for a command line that can't be run as typed; a run that starts and then fails returns
// 1 instead.
constexpr int EXIT_USAGE = 2;
constexpr int MAX_JOBS = 256;

// Hands back the exit code so that a caller can print the problem and leave in one statement.
int UsageError(const char* command, const std::string& problem) {
    std::fprintf(stderr, "tessavale %s: %s\n", command, problem.c_str());
    return EXIT_USAGE;
}

// ---- settings

// "lightningStorm:1,magicWand:15": two presets, each an optional booster key (or "none") and a row.
std::optional<std::array<Corvane::PlayerPreset, 2>> ParsePresets(const std::string& text, std::string& error) {
    std::array<Corvane::PlayerPreset, 2> presets;
    std::stringstream parts(text);
    std::string part;
    int count = 0;
    while (std::getline(parts, part, ',')) {
        // Tested before the part is parsed, so count stays a valid index into the two-element
        // array when the preset is stored below.
        if (count == 2) {
            error = "--players takes two presets, not more";
            return std::nullopt;
        }
        Corvane::PlayerPreset preset;
        // Without a colon the whole part is the row and the booster stays as PlayerPreset sets it
        // up; "none" before a colon leaves it alone too. So "lightningStorm:1,magicWand:15" gives
        // rows 1 and 15 with a booster each, while "3,none:4" gives rows 3 and 4 with neither
        // booster touched.
        std::string row = part;
        if (const std::size_t colon = part.find(':'); colon != std::string::npos) {
            const std::string booster = part.substr(0, colon);
            row = part.substr(colon + 1);
            if (booster != "none") {
                try {
                    preset.booster = Corvane::JSONUtils::StringToEnum<Corvane::BoosterType>(booster);
                } catch (const Corvane::DataError&) {
                    error = "--players: \"" + booster +
                            "\" is no booster (lightningStorm, magicWand, laserBeams, "
                            "magicTime, fan or none)";
                    return std::nullopt;
                }
            }
        }
        char* end = nullptr;
        const long difficulty = std::strtol(row.c_str(), &end, 10);
        // The empty test is needed because strtol reads "" as 0 and stops at the terminator, so
        // "magicWand:" would otherwise pass as row 0. The end test turns down trailing text such
        // as "15x", and a number too large for long comes back as LONG_MAX and fails the upper
        // bound.
        if (row.empty() || !end || *end != '\0' || difficulty < 0 || difficulty > 1000) {
            error = "--players: \"" + part + "\" is not BOOSTER:ROW with a row from 0";
            return std::nullopt;
        }
        preset.difficulty = static_cast<int>(difficulty);
        presets[static_cast<std::size_t>(count++)] = preset;
    }
    if (count != 2) {
        error = "--players takes two presets, seat 0's and seat 1's (\"lightningStorm:1,magicWand:15\")";
        return std::nullopt;
    }
    return presets;
}

// A --jobs of 0 means one worker per core. hardware_concurrency may return 0 when the count is
// unknown, which the clamp turns into 1; on a machine with more than 256 threads it stops at
// MAX_JOBS.
int JobsOf(const App::Arguments& arguments) {
    const int jobs = static_cast<int>(arguments.Number("--jobs", 1));
    if (jobs > 0) return jobs;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MAX_JOBS);
}

// ---- one match

struct Task {
    // Each task holds its own settings, because a balance batch changes the presets from match to
    // match.
    AISimulationData data;
    std::int64_t seed = 0;
    int index = 0;
};

// What the parent needs of a match once its runtime is gone. It holds only numbers and strings, so
// Encode can send it through a pipe; a field added here must also go into Encode and Decode, or it
// is lost whenever more than one worker runs.
struct Outcome {
    bool completed = false;
    int winner = -1;  // 0 or 1, 2 for a tie, -1 for anything else
    int score[2] = {0, 0};
    int stars = 0;
    double gameSeconds = 0;
    std::string header;  // CSV lines
    std::string row;
};

// A scratch data folder of this process (a worker makes its own), removed when the process ends.
struct Scratch {
    // A forked worker inherits this record with the parent's pid in it. Comparing owner with
    // getpid() is how the functions below tell a folder of their own from an inherited one.
    pid_t owner = -1;
    std::string path;
};
Scratch& scratch() {
    static Scratch folder;
    return folder;
}
void RemoveScratchFolder() {
    // Without the owner test a worker would delete the folder its parent still uses.
    if (scratch().owner != getpid() || scratch().path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(scratch().path, ignored);
    scratch().path.clear();
}
// Makes the folder on the first call in a process and returns the same one afterwards. In a worker
// the inherited owner differs from its own pid, so the first call there replaces the inherited
// path with a new folder.
const std::string& ScratchFolder() {
    Scratch& folder = scratch();
    if (folder.owner != getpid()) {
        const bool first = folder.owner < 0;
        folder.owner = getpid();
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // pattern holds the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tessavale-simulate-XXXXXX").string();
        folder.path = mkdtemp(pattern.data()) ? pattern : std::string();
        // Registered once, by the process that starts with no owner. Workers leave through _exit,
        // which skips atexit handlers, so they call RemoveScratchFolder themselves.
        if (first) std::atexit(RemoveScratchFolder);
    }
    return folder.path;
}

// A figure that Get does not find counts as 0, so scores and stars can be read without a test at
// each call.
int IntOf(const Corvane::AnalyticsParams& parameters, const char* key) {
    const std::int32_t* value = parameters.Get<std::int32_t>(key);
    return value ? *value : 0;
}

// Plays one match from start to end in a runtime of its own. RunTasks calls it either in the
// parent or inside a worker, and ScratchFolder picks the folder that belongs to whichever process
// is running.
Outcome PlayTask(const Task& task) {
    Engine::RuntimeOptions options;
    options.dataFolder = ScratchFolder();
    options.frameTime = AISimulationBatch::FRAME_TIME;
    Outcome outcome;
    // Declared outside the block below so that the match's figures outlive the runtime that
    // produced them.
    Corvane::SimulatedMatch match;
    {
        Engine::Runtime runtime(options);
        // Follows the construction of the runtime and comes before the match is played;
        // ReadCatalogues keeps the same order.
        Corvane::RegisterGameComponents();
        match = AISimulationBatch::PlayMatch(task.data, task.seed, task.index);
        runtime.Shutdown();
    }
    outcome.completed = match.completed;
    outcome.gameSeconds = match.gameSeconds;
    outcome.header = SimulationCsv::FormatRecord(AISimulationBatch::Header(match));
    outcome.row = SimulationCsv::FormatRecord(AISimulationBatch::Row(match));
    // A missing or unknown result leaves winner at -1, which neither Summary nor RunBalance counts
    // as a win or a tie.
    if (const std::string* result = match.parameters.Get<std::string>("matchResult")) {
        if (*result == "playerWon") outcome.winner = 0;
        if (*result == "opponentWon") outcome.winner = 1;
        if (*result == "tie") outcome.winner = 2;
    }
    outcome.score[0] = IntOf(match.parameters, "matchPlayerFinalScore");
    outcome.score[1] = IntOf(match.parameters, "matchOpponentFinalScore");
    outcome.stars = IntOf(match.parameters, "matchPlayerStarsAwarded");
    return outcome;
}

// ---- progress

class Progress {
public:
    // The clock starts here through m_start, so the object is built right before RunTasks to keep
    // the setup out of the measured time.
    Progress(const char* what, int total) : m_what(what), m_total(total), m_terminal(isatty(STDERR_FILENO)) {}

    // Takes the total finished so far, not an increment. The time left assumes the average rate
    // holds: 15 of 50 matches after 30 s is 0.5 per second, so the other 35 need 70 s, shown as
    // 1:10, and the bar has 30 * 15 / 50 = 9 marks.
    void Done(int done) {
        const double elapsed = Seconds();
        const double rate = elapsed > 0 ? done / elapsed : 0;
        const double left = rate > 0 ? (m_total - done) / rate : 0;
        // On a terminal the carriage return redraws one line, and the line break comes only with
        // the last match. Elsewhere, such as in a log file, each report is a line of its own.
        if (m_terminal) {
            constexpr int WIDTH = 30;
            const int filled = m_total > 0 ? WIDTH * done / m_total : WIDTH;
            std::fprintf(stderr, "\r%s [%s%s] %d/%d matches  %.2f/s  %s left ", m_what,
                         std::string(filled, '#').c_str(), std::string(WIDTH - filled, '.').c_str(), done, m_total,
                         rate, Clock(left).c_str());
            if (done == m_total) std::fputc('\n', stderr);
        } else if (done == m_total || done * 10 / std::max(m_total, 1) != m_lastTenth) {
            m_lastTenth = done * 10 / std::max(m_total, 1);
            std::fprintf(stderr, "%s: %d/%d matches, %.2f/s, %s left\n", m_what, done, m_total, rate,
                         Clock(left).c_str());
        }
        std::fflush(stderr);
    }
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }

private:
    // Minutes are not split into hours: 125 s reads 2:05 and 3725 s reads 62:05.
    static std::string Clock(double seconds) {
        const long long s = std::llround(seconds);
        char text[32];
        std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
        return text;
    }

    const char* m_what;
    int m_total;
    bool m_terminal;
    int m_lastTenth = -1;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// ---- workers

// One outcome on a pipe: a line of numbers with the lengths of the two CSV lines, then the lines.
std::string Encode(int task, const Outcome& outcome) {
    char head[160];
    // 17 significant digits bring the double back exactly on the other side, so the parent sums
    // the same seconds a single process would. With 32-bit ints and 64-bit sizes the line needs at
    // most about 130 characters, which fits head.
    std::snprintf(head, sizeof head, "%d %d %d %d %d %d %.17g %zu %zu\n", task, outcome.completed ? 1 : 0,
                  outcome.winner, outcome.score[0], outcome.score[1], outcome.stars, outcome.gameSeconds,
                  outcome.header.size(), outcome.row.size());
    // The sizes in the head line, not line ends, tell Decode where the CSV text stops.
    return head + outcome.header + outcome.row;
}

// Takes every whole message off the front of `buffer`.
void Decode(std::string& buffer, std::vector<std::optional<Outcome>>& outcomes, int& done) {
    while (true) {
        // Parsing waits for the head line's end, because a read can stop in the middle of a number
        // and a cut "123" would pass as "12".
        const std::size_t newline = buffer.find('\n');
        if (newline == std::string::npos) return;
        int task = 0, completed = 0;
        Outcome outcome;
        std::size_t headerSize = 0, rowSize = 0;
        if (std::sscanf(buffer.c_str(), "%d %d %d %d %d %d %lg %zu %zu", &task, &completed, &outcome.winner,
                        &outcome.score[0], &outcome.score[1], &outcome.stars, &outcome.gameSeconds, &headerSize,
                        &rowSize) != 9) {
            buffer.clear();  // a worker that writes anything else has failed; its matches stay missing
            return;
        }
        // The head has arrived but its CSV text has not, so the buffer is left untouched and the
        // head is parsed again after the next read. For "3 1 0 12 9 2 61.5 40 38" the newline is
        // at 23 and the whole message takes 24 + 40 + 38 = 102 bytes.
        if (buffer.size() < newline + 1 + headerSize + rowSize) return;
        outcome.completed = completed != 0;
        outcome.header = buffer.substr(newline + 1, headerSize);
        outcome.row = buffer.substr(newline + 1 + headerSize, rowSize);
        buffer.erase(0, newline + 1 + headerSize + rowSize);
        // An index outside the list is dropped, and so is a second outcome for the same task, so
        // done equals the number of filled slots.
        if (task >= 0 && task < static_cast<int>(outcomes.size()) && !outcomes[static_cast<std::size_t>(task)]) {
            outcomes[static_cast<std::size_t>(task)] = std::move(outcome);
            ++done;
        }
    }
}

// Every task's outcome in task order (none for a task whose worker died).
std::vector<std::optional<Outcome>> RunTasks(const std::vector<Task>& tasks, int jobs, Progress& progress) {
    std::vector<std::optional<Outcome>> outcomes(tasks.size());
    int done = 0;
    // More workers than tasks would have nothing to do, so 8 jobs for 3 tasks become 3. The inner
    // max keeps the upper bound at 1 or more for an empty list, as std::clamp needs.
    jobs = std::clamp(jobs, 1, std::max(1, static_cast<int>(tasks.size())));
    // One job plays in this process without a fork or a pipe, in the scratch folder ReadCatalogues
    // has already made.
    if (jobs == 1) {
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            outcomes[i] = PlayTask(tasks[i]);
            progress.Done(++done);
        }
        return outcomes;
    }
    // Text still waiting in stdio buffers would be copied into each child by fork and could be
    // written twice.
    std::fflush(nullptr);
    struct Worker {
        pid_t pid = -1;
        int fd = -1;
        std::string buffer;
    };
    std::vector<Worker> workers(static_cast<std::size_t>(jobs));
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        // If a pipe or a fork fails, no further workers are started. The shares of those workers
        // stay empty in outcomes, while the workers already running are still read to their end.
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // Steps through the list by the number of jobs: with 10 tasks and 3 jobs, worker 0
            // plays 0, 3, 6 and 9, worker 1 plays 1, 4 and 7, and worker 2 plays 2, 5 and 8. The
            // parent relies on no such order, since each message carries its task index.
            for (std::size_t i = static_cast<std::size_t>(w); i < tasks.size(); i += static_cast<std::size_t>(jobs)) {
                const std::string message = Encode(static_cast<int>(i), PlayTask(tasks[i]));
                std::size_t written = 0;
                while (written < message.size()) {
                    // A write to a pipe may take only part of the message, so the loop goes on
                    // from where the last one stopped. When the pipe is full the worker waits here
                    // until the parent reads.
                    const ssize_t n = write(fds[1], message.data() + written, message.size() - written);
                    if (n <= 0) _exit(1);
                    written += static_cast<std::size_t>(n);
                }
            }
            close(fds[1]);
            // Must come before _exit, which runs neither atexit handlers nor the destructors of
            // static objects inherited from the parent.
            RemoveScratchFolder();
            _exit(0);
        }
        // The parent has to close its write end before the next fork. A copy left open here or in
        // a later worker would keep the pipe alive, and the read below would never report the end
        // of this worker's output.
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            break;
        }
        workers[static_cast<std::size_t>(w)] = {pid, fds[0], {}};
    }
    std::vector<pollfd> open;
    while (true) {
        open.clear();
        // The poll list is rebuilt each round from the workers whose pipe is still open; the loop
        // ends when the last one has closed.
        for (const Worker& worker : workers) {
            if (worker.fd >= 0) open.push_back({worker.fd, POLLIN, 0});
        }
        if (open.empty()) break;
        if (poll(open.data(), open.size(), -1) < 0) break;
        for (const pollfd& entry : open) {
            // A hang-up is read like data: bytes still in the pipe come first, and only then does
            // read return 0.
            if (!(entry.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& worker = *std::find_if(workers.begin(), workers.end(),
                                           [&](const Worker& candidate) { return candidate.fd == entry.fd; });
            char chunk[65536];
            const ssize_t n = read(worker.fd, chunk, sizeof chunk);
            if (n <= 0) {
                close(worker.fd);
                // -1 takes the worker out of the next poll list and keeps a closed descriptor from
                // matching in the search above.
                worker.fd = -1;
                continue;
            }
            worker.buffer.append(chunk, static_cast<std::size_t>(n));
            // One read may complete no message or several, so progress is reported only when done
            // has moved.
            const int before = done;
            Decode(worker.buffer, outcomes, done);
            if (done != before) progress.Done(done);
        }
    }
    for (const Worker& worker : workers) {
        // Reaps each child so that none is left as a zombie. The exit status is not looked at,
        // because a worker that failed already shows as empty slots in outcomes.
        if (worker.pid > 0) waitpid(worker.pid, nullptr, 0);
    }
    return outcomes;
}

// A short-lived runtime that reads the catalogues a batch is checked against: the tuning rows and the
// stages with boards.
struct Catalogues {
    int rows = 0;
    std::vector<std::string> stages;
};

// Runs before the matches and hands back copies, the stage ids as strings, so nothing in the
// result points into the runtime once it is shut down.
Catalogues ReadCatalogues() {
    Engine::RuntimeOptions options;
    options.dataFolder = ScratchFolder();
    Catalogues found;
    Engine::Runtime runtime(options);
    Corvane::RegisterGameComponents();
    Engine::Node* node = Engine::Node::Create("Catalogues");
    auto* tuning = node->AddComponent<Corvane::AIParametersManager>();
    tuning->Init();
    found.rows = static_cast<int>(tuning->parameters().size());
    auto* stages = node->AddComponent<Corvane::StageManager>();
    stages->Init();
    for (const auto& stage : stages->properties()) {
        // Matches draw their board from the stage, so one without levels can't be played and is
        // left out, which makes RunSimulate turn it down by name.
        if (!stage.levels.empty()) found.stages.push_back(stage.id);
    }
    runtime.Shutdown();
    return found;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // The flush pushes out what the stream still buffers, so a full disk shows here. A file that
    // could not be opened ends in false as well, and binary mode keeps the line ends as formatted.
    return static_cast<bool>(file.flush());
}

// ---- simulate

struct Summary {
    int matches = 0;
    int unfinished = 0;
    int wins[2] = {0, 0};
    int ties = 0;
    double scoreSum[2] = {0, 0};
    double scoreSquares[2] = {0, 0};
    int stars[4] = {0, 0, 0, 0};
    double gameSeconds = 0;

    // A match that did not finish raises only the two counters; its scores, stars and seconds
    // would distort the averages. Lost matches never get here.
    void Add(const Outcome& outcome) {
        ++matches;
        if (!outcome.completed) {
            ++unfinished;
            return;
        }
        if (outcome.winner == 0 || outcome.winner == 1) ++wins[outcome.winner];
        if (outcome.winner == 2) ++ties;
        for (int seat = 0; seat < 2; ++seat) {
            scoreSum[seat] += outcome.score[seat];
            // Widened before multiplying, since the square of a large score can overflow int.
            scoreSquares[seat] += static_cast<double>(outcome.score[seat]) * outcome.score[seat];
        }
        // The clamp keeps an out-of-range star count inside the four-element array.
        stars[std::clamp(outcome.stars, 0, 3)] += 1;
        gameSeconds += outcome.gameSeconds;
    }

    void Print(double wallSeconds, int jobs) const {
        const int played = matches - unfinished;
        // At least 1, so a batch in which nothing finished prints zeros instead of dividing by
        // zero.
        const double n = std::max(played, 1);
        std::printf("matches: %d (%d unfinished), %d job%s\n", matches, unfinished, jobs, jobs == 1 ? "" : "s");
        for (int seat = 0; seat < 2; ++seat) {
            const double mean = scoreSum[seat] / n;
            // The standard deviation from running sums: the mean of the squares minus the square
            // of the mean. Scores 10 and 14 give a sum of 24 and squares of 296, so 148 - 144 = 4
            // and a spread of 2. Rounding can push the difference slightly below zero when all
            // scores are equal, hence the max.
            const double spread = std::sqrt(std::max(0.0, scoreSquares[seat] / n - mean * mean));
            std::printf("seat %d: wins %.1f %%, ties %.1f %%, score %.1f +- %.1f\n", seat, 100.0 * wins[seat] / n,
                        100.0 * ties / n, mean, spread);
        }
        std::printf("seat 0 stars: 0: %d  1: %d  2: %d  3: %d\n", stars[0], stars[1], stars[2], stars[3]);
        std::printf("speed: %.1f simulated s per wall s, %.3f matches per s (%.1f s of matches in %.1f s)\n",
                    wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0, wallSeconds > 0 ? matches / wallSeconds : 0.0,
                    gameSeconds, wallSeconds);
    }
};

// Reads and checks every file before it writes anything, so a bad shard leaves the output
// untouched. The map sorts by match index, which makes the order of the files on the command line
// irrelevant.
int Merge(const std::vector<std::string>& files, const std::string& out) {
    std::optional<SimulationCsv::Record> header;
    std::map<long long, SimulationCsv::Record> rows;
    for (const std::string& path : files) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "tessavale simulate: cannot read %s\n", path.c_str());
            return 1;
        }
        std::stringstream text;
        text << file.rdbuf();
        const auto records = SimulationCsv::Parse(text.str());
        if (!records || records->empty()) {
            std::fprintf(stderr, "tessavale simulate: %s is not a batch file\n", path.c_str());
            return 1;
        }
        if (!header) header = records->front();
        // The first file sets the columns and the others must match them exactly. The empty test
        // comes before front(), which an empty record does not allow.
        if (records->front() != *header || header->empty() || header->front() != "match") {
            std::fprintf(stderr, "tessavale simulate: %s has other columns than %s\n", path.c_str(), files[0].c_str());
            return 1;
        }
        for (std::size_t i = 1; i < records->size(); ++i) {
            const SimulationCsv::Record& row = (*records)[i];
            char* end = nullptr;
            // An empty row leaves end null and index -1, and the test below catches both. The row
            // number in the message counts the header as 0, so 1 is the first match.
            const long long index = row.empty() ? -1 : std::strtoll(row[0].c_str(), &end, 10);
            if (row.size() != header->size() || !end || *end != '\0' || index < 0) {
                std::fprintf(stderr, "tessavale simulate: %s has a damaged row %zu\n", path.c_str(), i);
                return 1;
            }
            // emplace does not replace an existing key; its false return reveals shards whose
            // ranges overlap, such as one from --first 0 and one from --first 40, each with 50
            // matches.
            if (!rows.emplace(index, row).second) {
                std::fprintf(stderr, "tessavale simulate: match %lld is in more than one file\n", index);
                return 1;
            }
        }
    }
    std::string text = SimulationCsv::FormatRecord(*header);
    for (const auto& [index, row] : rows) text += SimulationCsv::FormatRecord(row);
    // An empty name sends the joined rows to standard output.
    if (out.empty()) {
        std::fputs(text.c_str(), stdout);
    } else if (!WriteText(out, text)) {
        std::fprintf(stderr, "tessavale simulate: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int RunSimulate(const App::Arguments& arguments) {
    if (arguments.Has("--merge")) {
        if (arguments.operands().empty()) return UsageError("simulate", "--merge needs the batch files to join");
        return Merge(arguments.operands(), arguments.Text("--out"));
    }
    if (!arguments.operands().empty()) {
        return UsageError("simulate", "\"" + arguments.operands().front() + "\" is no flag (files go with --merge)");
    }
    AISimulationData data;
    data.randomLevel = true;  // every match draws its board from the stage, by its seed
    data.stage = arguments.Text("--stage", data.stage);
    data.speed = static_cast<float>(arguments.Number("--speed", data.speed));
    if (arguments.Has("--players")) {
        std::string error;
        const auto presets = ParsePresets(arguments.Text("--players"), error);
        if (!presets) return UsageError("simulate", error);
        data.players = *presets;
    }
    const int matches = static_cast<int>(arguments.Number("--matches", 20));
    // The flag's limits of 9e15 lie below 2^53, so every whole seed in that range has an exact
    // double.
    const auto seed = static_cast<std::int64_t>(arguments.Number("--seed", 1));
    const int first = static_cast<int>(arguments.Number("--first", 0));
    const int jobs = JobsOf(arguments);
    const std::string out = arguments.Text("--out", "simulation.csv");

    // Checked before any match is played, so a mistyped stage fails at once. It also creates the
    // parent's scratch folder and registers its removal ahead of the forks.
    const Catalogues catalogues = ReadCatalogues();
    if (std::find(catalogues.stages.begin(), catalogues.stages.end(), data.stage) == catalogues.stages.end()) {
        return UsageError("simulate", "there is no stage \"" + data.stage + "\" with boards");
    }
    if (catalogues.rows == 0) {
        std::fprintf(stderr, "tessavale simulate: the AI tuning has no rows\n");
        return 1;
    }

    std::vector<Task> tasks;
    // The index goes on from --first: 50 matches from 100 are 100 to 149, and the next shard
    // starts at 150. Pushing them in order is what keeps the rows of the file sorted.
    for (int i = 0; i < matches; ++i) tasks.push_back({data, seed, first + i});
    Progress progress("simulate", matches);
    const auto outcomes = RunTasks(tasks, jobs, progress);
    const double wall = progress.Seconds();

    Summary summary;
    std::string header;
    std::string rows;
    int missing = 0;
    for (const auto& outcome : outcomes) {
        if (!outcome) {
            ++missing;
            continue;
        }
        summary.Add(*outcome);
        // The header comes from the first finished match. If none finished, both texts are empty
        // and so is the file.
        if (header.empty() && outcome->completed) header = outcome->header;
        if (outcome->completed) rows += outcome->row;
    }
    if (!WriteText(out, header + rows)) {
        std::fprintf(stderr, "tessavale simulate: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("tessavale simulate: %d matches from %d on seed %lld, stage %s, speed %g -> %s\n", matches, first,
                static_cast<long long>(seed), data.stage.c_str(), data.speed, out.c_str());
    // The same limits RunTasks applies, so the summary names the number of workers it asked for
    // and not the larger --jobs value.
    summary.Print(wall, std::min(jobs, std::max(matches, 1)));
    // The finished rows are already written by now; the exit code of 1 only says that the batch
    // has gaps.
    if (missing > 0 || summary.unfinished > 0) {
        std::fprintf(stderr, "tessavale simulate: %d matches were lost and %d did not finish\n", missing,
                     summary.unfinished);
        return 1;
    }
    return 0;
}

// ---- balance

int RunBalance(const App::Arguments& arguments) {
    const int matches = static_cast<int>(arguments.Number("--matches", 50));
    const int jobs = JobsOf(arguments);
    const auto seed = static_cast<std::int64_t>(arguments.Number("--seed", 1));
    const Catalogues catalogues = ReadCatalogues();
    if (catalogues.rows < 2) {
        std::fprintf(stderr, "tessavale balance: the AI tuning has fewer than two rows\n");
        return 1;
    }
    // Pair p sets row p + 1 against row p; the stronger row takes seat 0 in the even matches, seat 1 in the odd.
    std::vector<Task> tasks;
    // Four rows make three pairs. Swapping the seats every other match keeps an advantage of one
    // seat from counting for one row.
    for (int pair = 0; pair + 1 < catalogues.rows; ++pair) {
        for (int i = 0; i < matches; ++i) {
            AISimulationData data;
            data.randomLevel = true;
            data.players[0] = Corvane::PlayerPreset(Corvane::BoosterType::NONE, i % 2 == 0 ? pair + 1 : pair);
            data.players[1] = Corvane::PlayerPreset(Corvane::BoosterType::NONE, i % 2 == 0 ? pair : pair + 1);
            data.speed = static_cast<float>(arguments.Number("--speed", data.speed));
            // The index restarts at 0 for each pair, so the seed has to differ. Seed 1 gives pair
            // 2 the batch seed 2000007, and the step of 1000003 is larger than the most matches a
            // pair may have.
            tasks.push_back({data, seed + pair * 1000003LL, i});
        }
    }
    Progress progress("balance", static_cast<int>(tasks.size()));
    const auto outcomes = RunTasks(tasks, jobs, progress);
    const double wall = progress.Seconds();

    std::printf("tessavale balance: %d matches per pair of neighbouring rows, seed %lld, %d job%s, %.1f s\n", matches,
                static_cast<long long>(seed), jobs, jobs == 1 ? "" : "s", wall);
    std::printf("%-8s %8s %8s %8s %8s %10s\n", "rows", "matches", "higher", "lower", "ties", "higher %");
    int failing = 0;
    for (int pair = 0; pair + 1 < catalogues.rows; ++pair) {
        int higher = 0, lower = 0, ties = 0, played = 0;
        for (int i = 0; i < matches; ++i) {
            // The slot follows from the order in which the tasks were pushed: with 50 matches per
            // pair, match 5 of pair 2 is slot 105. Lost and unfinished matches leave the row's
            // figures alone, including played.
            const auto& outcome = outcomes[static_cast<std::size_t>(pair * matches + i)];
            if (!outcome || !outcome->completed) continue;
            ++played;
            // Has to mirror the seating chosen when the tasks were built, or wins go to the wrong
            // row.
            const int higherSeat = i % 2 == 0 ? 0 : 1;
            if (outcome->winner == 2) {
                ++ties;
            } else if (outcome->winner == higherSeat) {
                ++higher;
            } else if (outcome->winner >= 0) {
                ++lower;
            }
        }
        // Ties stay in the divisor: 27 wins, 18 losses and 5 ties in 50 matches give 54.0 and a
        // star, 28 wins give 56.0 and none. A pair with no finished match gets 0.0 and counts as
        // below the mark.
        const double rate = played > 0 ? 100.0 * higher / played : 0.0;
        if (rate < 55.0) ++failing;
        char rows[32];
        std::snprintf(rows, sizeof rows, "%d>%d", pair + 1, pair);
        std::printf("%-8s %8d %8d %8d %8d %9.1f%s\n", rows, played, higher, lower, ties, rate, rate < 55.0 ? " *" : "");
    }
    std::printf("%d of %d pairs below 55 %% (*)\n", failing, catalogues.rows - 1);
    // Pairs below the mark do not change the exit code; the table is a report, not a test.
    return 0;
}

// The defaults appear here only as help text; the values themselves are in RunSimulate and JobsOf,
// so the two must be changed together. Within these limits the highest match index is 1e9 +
// 999999, which a 32-bit int holds.
App::Command SimulateCommand() {
    return {
        "simulate",
        "Plays AI-against-AI matches headless, each in a fresh game on a scratch data folder, and writes one\n"
        "CSV row per match (its \"matchEnded\" figures with the match index, seed, stage and board); prints win\n"
        "and tie rates per seat, scores, stars and speed. A match's row depends only on --seed and its index,\n"
        "so --jobs and --first split a batch without changing it; --merge joins shard files by match index.",
        {{"--matches", App::Flag::Kind::NUMBER, "N", "matches to play (1 to 1000000; default 20)", 1, 1e6, true},
         {"--seed", App::Flag::Kind::NUMBER, "S", "the batch seed (default 1)", -9e15, 9e15, true},
         {"--stage", App::Flag::Kind::TEXT, "ID", "the stage whose boards are played (default studio)"},
         {"--speed", App::Flag::Kind::NUMBER, "X", "game time scale of the matches (0.1 to 100; default 10)", 0.1, 100},
         {"--players", App::Flag::Kind::TEXT, "PRESETS",
          "seat 0 and seat 1 as BOOSTER:ROW,BOOSTER:ROW (default lightningStorm:1,magicWand:15)"},
         {"--jobs", App::Flag::Kind::NUMBER, "J", "worker processes (0 = one per core; default 1)", 0, MAX_JOBS, true},
         {"--first", App::Flag::Kind::NUMBER, "K", "index of the first match (default 0)", 0, 1e9, true},
         {"--out", App::Flag::Kind::TEXT, "FILE.csv", "where the rows go (default simulation.csv)"},
         {"--merge", App::Flag::Kind::SWITCH, "", "join the batch files given after the flags into --out"}},
        RunSimulate,
        nullptr,
        "FILE.csv ..."};
}

// Offers no --players, because RunBalance sets both presets itself, and no --out, because its
// result is a printed table.
App::Command BalanceCommand() {
    return {
        "balance",
        "Plays every pair of neighbouring AI tuning rows against each other (seats swapped every other\n"
        "match) and prints how often the higher row wins.",
        {{"--matches", App::Flag::Kind::NUMBER, "N", "matches per pair (1 to 100000; default 50)", 1, 1e5, true},
         {"--jobs", App::Flag::Kind::NUMBER, "J", "worker processes (0 = one per core; default 1)", 0, MAX_JOBS, true},
         {"--seed", App::Flag::Kind::NUMBER, "S", "the batch seed (default 1)", -9e15, 9e15, true},
         {"--speed", App::Flag::Kind::NUMBER, "X", "game time scale of the matches (0.1 to 100; default 10)", 0.1,
          100}},
        RunBalance,
        nullptr,
        ""};
}

}  // namespace Tessavale
