// Saving and loading a full profile: every section filled as a long-time player's would be, with 200
// purchases in the history. Each save builds the document, indents it, encrypts it and writes it on the
// main thread, so both directions must stay well under a frame (target: under 1 ms each). The file write
// and the fsync are timed on their own: they depend on the device, not on our code.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/host/Runtime.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "profile/Profile.h"
#include "tests/support/TempFolder.h"

namespace {

using Corvane::Json;
using Corvane::Profile;

// The stored forms of every section, filled.
Json FullDocument() {
    // The 200 records cycle through 18 distinct ones: the pack number runs 1 to 6 and the day 10
    // to 27, so i = 0 and i = 18 both give pack 1 on day 10. Starting the day at 10 keeps it at
    // two digits, so the date string stays at 14 digits.
    Json purchases = Json::array();
    for (int i = 0; i < 200; ++i) {
        purchases.push_back({{"product", "com.corvane.tessavale.coins_pack_" + std::to_string(i % 6 + 1)},
                             {"date", "202603" + std::to_string(10 + i % 18) + "101500"},
                             {"price", "4.9900"},
                             {"originalPrice", "4.4900"},
                             {"originalCurrency", "EUR"}});
    }
    Json tiers = Json::array();
    // Each tier is an array of two reward choices whose amounts grow with the index: 50, 100 and
    // 150 for the coin, 1, 2 and 3 for the booster.
    for (int tier = 0; tier < 3; ++tier) {
        tiers.push_back(
            Json::array({{{"type", "coin"}, {"id", ""}, {"amount", 50 * (tier + 1)}, {"weight", 1.0}},
                         {{"type", "booster"}, {"id", "magicWand"}, {"amount", tier + 1}, {"weight", 0.5}}}));
    }
    Json avatars = Json::array();
    // Numbers are padded to three digits: i = 9 gives avatar009 and i = 24 gives avatar024. The
    // player's chosen avatar017 below is therefore among the owned ones.
    for (int i = 1; i <= 24; ++i) avatars.push_back("avatar0" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    // The JSON library decides from the shape of a braced list what it becomes: if every element
    // is a pair starting with a string it is an object, otherwise an array. So the starsAwarded
    // numbers and the emote names become arrays, while {{"owned", avatars}} becomes an object with
    // one key. A new list made of such pairs would need Json::array to stay an array.
    return {
        {"version", 1},
        {"meta",
         {{"sessions", 412},
          {"createdTimestamp", "20250301093000"},
          {"modifiedTimestamp", "20260311201500"},
          {"currentSessionStart", "20260311200000"},
          {"previousSessionStart", "20260310180000"},
          {"previousSessionEnd", "20260310183000"}}},
        {"player",
         {{"coins", 18250},
          {"trophies", 2375},
          {"level", 41},
          {"stage", "stage007"},
          {"difficulty", 4},
          {"nickname", "Marigold Quickfingers"},
          {"avatar", "avatar017"},
          {"adsRemoved", true},
          {"termsAccepted", true},
          {"stats",
           {{"levelResults",
             {{"none", 0},
              {"playerWon", 611},
              {"opponentWon", 402},
              {"tie", 17},
              {"playerQuit", 12},
              {"opponentQuit", 3},
              {"playerDisconnected", 1},
              {"opponentDisconnected", 0}}},
            {"currentWinStreak", 4},
            {"longestWinStreak", 19},
            {"levelsPlayed", 1046},
            {"stageLevelsPlayed", 37},
            {"totalScore", 1873221},
            {"highScore", 4410},
            {"itemsCollected", 98213},
            {"consecutiveOpponentStarted", 1},
            {"starsAwarded", {402, 181, 240, 223}}}}}},
        {"boosters",
         {{"selected", "laserBeams"},
          {"boosters",
           {{"lightningStorm", {{"count", 12}, {"unlocked", true}}},
            {"magicWand", {{"count", 7}, {"unlocked", true}}},
            {"laserBeams", {{"count", 31}, {"unlocked", true}}},
            {"magicTime", {{"count", 2}, {"unlocked", true}}},
            {"fan", {{"count", 0}, {"unlocked", true}}}}}}},
        {"avatars", {{"owned", avatars}}},
        {"emotes",
         {{"owned",
           {"hello", "thumbsUp", "laugh", "wow", "oops", "angry", "dance", "cry", "cool", "think", "clap", "sleepy"}},
          {"equipped", {"hello", "dance", "laugh", "wow", "cool", "clap"}}}},
        {"trophyProgress", {{"currentTier", 23}, {"progress", 75}, {"pending", 30}}},
        {"settings",
         {{"general", {{"language", "de"}, {"notifications", true}, {"consent", "granted"}, {"haptics", true}}},
          {"audio", {{"musicVolume", 0.8}, {"effectsVolume", 1.0}}}}},
        {"support", {{"lastSupportUIDate", "20260201143000"}}},
        {"segmentation",
         {{"sourceSegment", "org"},
          {"skillSegment", "group3"},
          {"habitSegment", "habit4"},
          {"countryCode", "DE"},
          {"rewardedVideosWatched", 233},
          {"originChannel", "organic"},
          {"originCampaign", ""},
          {"initialLevelsDuration", 612.5}}},
        {"versionUpdate",
         {{"checkTime", "20260311200005"},
          {"result", "none"},
          {"version", "1.14.2"},
          {"messageShownTime", "20260220110000"}}},
        {"rating",
         {{"rated", true},
          {"promptCounter", 2},
          {"lastPrompt", "20251012190000"},
          {"ratedCounter", 1},
          {"starsRated", 5},
          {"lastRatedLevel", 18}}},
        {"advertisement", {{"storeRVCounter", 3}, {"firstRVInLastDay", "20260311184500"}}},
        {"purchases", {{"history", purchases}}},
        {"remoteLevels", {{"url", "https://levels.example.invalid/pack12.json"}, {"downloadDate", "20260301120000"}}},
        {"tutorials",
         {{"completed",
           {"firstMatch", "collector", "combo", "boosters", "bonusItems", "emotes", "freeBoosterBox", "bonusFtue",
            "dailyTasks", "preMatch", "trophyRoad", "store", "stages", "avatars"}}}},
        {"progressGates",
         {{"open",
           {"mainScreen", "preMatch", "matchStartUi", "roundFeedback", "turnFeedback", "boosters", "bonusItems",
            "combo", "freeBoosterBox", "emotes", "bonusFtue", "dailyTasks"}}}},
        {"cloudSave", {{"lastWritingFailed", false}}},
        {"freeBoosterBox", {{"nextClaimDate", "20260312003000"}}},
        {"bonusFtue", {{"lastClaimedDate", "20250307100000"}, {"lastClaimedDay", 7}}},
        {"dailyTasks",
         {{"activeDate", "20260311000000"},
          {"progress", 3},
          {"pending", 1},
          {"lastClaimedReward", 1},
          {"rewards", tiers}}},
    };
}

// One runtime with the configuration loaded, a bench key and the full profile in memory.
class Session {
public:
    // The order matters: the key and the data folder are set before the runtime starts, and the
    // profile is filled last, once the runtime and the configuration are up. Benchmark functions
    // build their Session before the timed loop, so none of this is measured, though it is
    // repeated whenever the library reruns a function with another iteration count.
    Session() {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::ERROR);
        Engine::BuildSettings::Set(Profile::KEY_SETTING, "BenchProfileKey!");
        Engine::RuntimeOptions options;
        options.dataFolder = m_folder.path();
        m_runtime = std::make_unique<Engine::Runtime>(options);
        Corvane::Config::instance().Load();
        // The profile is a process-wide instance, so this call is what gives each benchmark the
        // same starting data after an earlier one has used it.
        Profile::instance().Deserialize(FullDocument());
    }
    // Shutdown runs while the runtime object and its folder both still exist; the members are
    // destroyed only after this body. The key is unset last, so it stays available throughout the
    // shutdown.
    ~Session() {
        m_runtime->Shutdown();
        Engine::BuildSettings::Unset(Profile::KEY_SETTING);
    }
    std::string FilePath(const char* name) const { return m_folder.Path(name); }

private:
    // Declared before the runtime so that it is destroyed after it: the data folder has to outlast
    // whatever uses it.
    TestSupport::TempFolder m_folder;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

// Needs a live Session, which fills the profile and sets the key. The result is dereferenced
// directly, so encryption has to succeed here.
std::string EncryptedText() {
    const Json document = Profile::instance().Serialize(Engine::DateTime::MinValue);
    // Indents by four spaces and leaves non-ASCII text as UTF-8. With the replace handler, invalid
    // UTF-8 becomes the replacement character, where the default handler would throw. The other
    // benchmarks pass the same arguments, so that they all work on the same form of text.
    return *Profile::EncryptData(document.dump(4, ' ', false, Json::error_handler_t::replace));
}

// The processor's share of a save, with no file involved. The document, text and cipher are local
// to the loop, so freeing them is timed too.
void SerializeAndEncrypt(benchmark::State& state) {
    Session session;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Json document = Profile::instance().Serialize(Engine::DateTime::MinValue);
        const std::string text = document.dump(4, ' ', false, Json::error_handler_t::replace);
        std::optional<std::string> cipher = Profile::EncryptData(text);
        bytes = cipher->size();
        benchmark::DoNotOptimize(cipher);
    }
    // The size of the encrypted text from the last iteration, not that of the JSON before
    // encryption.
    state.counters["fileBytes"] = static_cast<double>(bytes);
}

void DecryptAndLoad(benchmark::State& state) {
    Session session;
    // Made once outside the loop, so each iteration decrypts the same bytes and no save work is
    // timed.
    const std::string file = EncryptedText();
    for (auto _ : state) {
        std::optional<std::string> plain = Profile::DecryptData(file);
        std::optional<Json> document = Corvane::JsonView::Parse(*plain);
        // The profile is already full, from the Session at first and from the previous iteration
        // later, so this times loading over existing data rather than into an empty profile.
        Profile::instance().Deserialize(*document);
        // Deserialize leaves its result in memory and returns nothing that is used here, so the
        // compiler is told that memory may be read and must keep the writes.
        benchmark::ClobberMemory();
    }
    // A check on the round trip: the history size after the last load, to hold against the 200
    // entries put in.
    state.counters["purchases"] =
        static_cast<double>(Profile::instance().purchases().Save(Engine::DateTime::MinValue)["history"].size());
}

// The three steps of a load on their own, to show where its time goes.
void LoadStepDecrypt(benchmark::State& state) {
    Session session;
    const std::string file = EncryptedText();
    for (auto _ : state) benchmark::DoNotOptimize(Profile::DecryptData(file));
}

void LoadStepParse(benchmark::State& state) {
    Session session;
    // The text goes through encryption and back, so the parser gets what a real load would hand
    // it.
    const std::string text = *Profile::DecryptData(EncryptedText());
    for (auto _ : state) benchmark::DoNotOptimize(Corvane::JsonView::Parse(text));
    state.counters["jsonBytes"] = static_cast<double>(text.size());
}

void LoadStepApply(benchmark::State& state) {
    Session session;
    // Decrypted and parsed once up front; the loop only reads this document, so applying it is all
    // that is timed.
    const Json document = *Corvane::JsonView::Parse(*Profile::DecryptData(EncryptedText()));
    for (auto _ : state) {
        Profile::instance().Deserialize(document);
        benchmark::ClobberMemory();
    }
}

// A steady clock is not moved by changes to the system time. The result is in seconds, the unit
// SetIterationTime expects.
double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// The two halves of a file save, each on its own clock: writing the text into a fresh file, and syncing it
// to the device.
void WriteFileOnly(benchmark::State& state) {
    Session session;
    const std::string text = EncryptedText();
    const std::string path = session.FilePath("bench.tmp");
    for (auto _ : state) {
        // Truncating empties the file left by the previous iteration, so each write starts from
        // zero length. Opening and closing stay outside the measured span.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const auto start = std::chrono::steady_clock::now();
        const ssize_t written = write(fd, text.data(), text.size());
        state.SetIterationTime(Seconds(start));
        benchmark::DoNotOptimize(written);
        close(fd);
    }
}

void FsyncOnly(benchmark::State& state) {
    Session session;
    const std::string text = EncryptedText();
    const std::string path = session.FilePath("bench.tmp");
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Writing again in each iteration gives the sync new data to flush; repeated syncs of an
        // unchanged file would have little left to do.
        const ssize_t written = write(fd, text.data(), text.size());
        benchmark::DoNotOptimize(written);
        const auto start = std::chrono::steady_clock::now();
        fsync(fd);
        state.SetIterationTime(Seconds(start));
        close(fd);
    }
}

// The steps of a save on their own, in the order Profile::Save takes them, to show where its time goes.
void SaveStepSerialize(benchmark::State& state) {
    Session session;
    for (auto _ : state) benchmark::DoNotOptimize(Profile::instance().Serialize(Engine::DateTime::MinValue));
}

void SaveStepDump(benchmark::State& state) {
    Session session;
    // Built once, so the loop times only the conversion to text and the freeing of that text.
    const Json document = Profile::instance().Serialize(Engine::DateTime::MinValue);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = document.dump(4, ' ', false, Json::error_handler_t::replace);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["jsonBytes"] = static_cast<double>(bytes);
}

void SaveStepEncrypt(benchmark::State& state) {
    Session session;
    // The plain text is prepared outside the loop, leaving encryption alone on the clock.
    const std::string text =
        Profile::instance().Serialize(Engine::DateTime::MinValue).dump(4, ' ', false, Json::error_handler_t::replace);
    for (auto _ : state) benchmark::DoNotOptimize(Profile::EncryptData(text));
}

// The atomic write as the save makes it: temporary file, write, sync, close, rename, folder sync.
void SaveStepWriteAtomic(benchmark::State& state) {
    Session session;
    const std::string text = EncryptedText();
    const std::string path = session.FilePath("bench.dat");
    // The first iteration creates the file and later ones replace it.
    for (auto _ : state) benchmark::DoNotOptimize(Engine::FileSystem::WriteAtomic(path, text));
}

// The two syncs of the atomic write on their own clocks: the file's and the folder's.
void SaveStepFolderSync(benchmark::State& state) {
    Session session;
    const std::string text = EncryptedText();
    const std::string folder = session.FilePath("");
    const std::string path = session.FilePath("bench.dat");
    for (auto _ : state) {
        Engine::FileSystem::WriteAtomic(path, text);
        // A folder can only be opened for reading, which is enough to sync it. O_DIRECTORY makes
        // the open fail if the path is anything else.
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Only the folder's sync is on this clock; the whole atomic write has finished before it
        // starts.
        const auto start = std::chrono::steady_clock::now();
        fsync(fd);
        state.SetIterationTime(Seconds(start));
        close(fd);
    }
}

// The whole Profile::Save as the game calls it: document, encryption, temporary file, sync, rename and
// folder sync.
void FullSave(benchmark::State& state) {
    Session session;
    for (auto _ : state) benchmark::DoNotOptimize(Profile::instance().Save());
}

}  // namespace

// Results are in microseconds, so the 1 ms target reads as 1000.
BENCHMARK(SerializeAndEncrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecryptAndLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadStepDecrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadStepParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadStepApply)->Unit(benchmark::kMicrosecond);
// Manual time makes the library report what SetIterationTime was given. Without it the opening and
// closing of the file would count as well.
BENCHMARK(WriteFileOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FsyncOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveStepSerialize)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveStepDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveStepEncrypt)->Unit(benchmark::kMicrosecond);
// No manual time here: the whole call is measured. Waiting for the device shows in the wall time
// but hardly in the CPU time, so compare the wall time with the manually timed steps.
BENCHMARK(SaveStepWriteAtomic)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveStepFolderSync)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FullSave)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
