// The real game in a process of its own, for the tests that kill it: it boots on a data folder with the
// shipped resources, takes one step of the player's road and, when told, ends itself with SIGKILL at a
// named point of that step (a profile file operation, or a moment of a match). Only the tests build it.
//
//   road_child DATA STEP [--kill OP:N] [--kill-in-match SECONDS] [--cloud DIR] [--trace]
//
// STEP: show (prints the stored profile, decrypted, and starts nothing), boot (a start), fresh (a new player's
//       first start that accepts consent and terms and goes no further), settle (a start that accepts consent
//       and terms and completes every lesson), next (a start played on until the main screen shows or a match
//       has started; prints "next: main", "next: lesson" when the first match's lesson runs in that match, or
//       "next: match"), match (a whole match), purchase (buys
//       "coinPack500"), claim (the reward "trophyBoosterLightningStorm"), backup (level 9 and 4321 coins,
//       backed up to the cloud).
// --kill OP:N       die just before the N-th profile save of the step reaches OP (open: its temporary file,
//                   write, sync, rename, or folder: the folder sync after its rename)
// --arm WHEN        saves count from WHEN: start (the step's start; a boot's first frame), completed (the
//                   match is complete), results (each round's end: the first save after the last one
//                   is the match's result), win (just before the debug win: the first save is the
//                   match's result), login (signed in to the cloud)
// --kill-in-outro S die S seconds of game time after the match is complete
// --win             the local player wins the match at its first turn (the debug win)
// --kill-in-match S die S seconds of game time into the match's first turn
// --cloud DIR       the cloud folder of the cloud backup (the same for every run that shares it)
// --trace           print every profile file operation of the step on stderr
// Exit 0 when the step was done; 1 when it could not be.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "boot/GameComponents.h"
#include "boot/Loader.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/TutorialSequences.h"
#include "foundation/types/Consent.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/RewardManager.h"
#include "progression/StoreManager.h"
#include "sdk/cloudstore/LocalCloudKeyValueStore.h"
#include "sdk/purchasing/LocalPurchaseService.h"
#include "services/cloudsave/CloudSaveManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialSequence.h"
#include "ui/navigation/ScreenManager.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct Options {
    std::string data;
    std::string step;
    std::string killOp;  // "" : never
    int killSave = 0;
    double killInMatch = -1.0;
    double killInOutro = -1.0;
    bool win = false;
    std::string arm = "start";
    std::string cloud;
    bool trace = false;
};

[[noreturn]] void Die() {
    std::fflush(nullptr);
    raise(SIGKILL);
    _exit(99);  // never reached
}

// Counts the profile's saves from the moment it is armed and kills the process at the asked point.
class KillSwitch {
public:
    explicit KillSwitch(const Options& options) : m_options(options) {
        Engine::FileSystem::SetFaultInjector([this](Engine::FileSystem::Op op, const std::string& path) {
            if (m_armed) Observe(op, path);
            return false;
        });
    }
    // Saves count from here on (again from 1 when armed anew).
    void Arm() {
        m_armed = true;
        m_save = 0;
        m_lastWasRename = false;
    }

private:
    void Observe(Engine::FileSystem::Op op, const std::string& path) {
        using Op = Engine::FileSystem::Op;
        const bool profile = path.find("profile.dat") != std::string::npos;
        std::string name;
        if (profile && op == Op::OPEN && path.find(".tmp-") != std::string::npos) {
            ++m_save;
            m_lastWasRename = false;
            name = "open";
        } else if (profile && op == Op::WRITE) {
            name = "write";
        } else if (profile && op == Op::SYNC) {
            name = "sync";
        } else if (profile && op == Op::RENAME) {
            name = "rename";
            m_lastWasRename = true;
        } else if (op == Op::SYNC_FOLDER && m_lastWasRename) {
            name = "folder";
            m_lastWasRename = false;
        } else {
            return;
        }
        if (m_options.trace) std::fprintf(stderr, "save %d: %s\n", m_save, name.c_str());
        if (m_save == m_options.killSave && name == m_options.killOp) Die();
    }

    const Options& m_options;
    bool m_armed = false;
    int m_save = 0;
    bool m_lastWasRename = false;
};

bool RunUntil(Engine::Runtime& runtime, const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / FRAME) && !done(); ++i) runtime.Step(FRAME);
    return done();
}

bool Boot(Engine::Runtime& runtime) {
    Corvane::RegisterGameComponents();
    if (!Engine::SceneManager::LoadScene("Boot")) return false;
    return RunUntil(
        runtime, [] { return !Engine::SceneManager::FindComponentOfType<Corvane::Loader>(true); }, 60.0);
}

void Settle() {
    Corvane::Profile& profile = Corvane::Profile::instance();
    profile.settings().general().SetConsent(Corvane::Consent::GRANTED);
    profile.player().SetTermsAccepted(true);
}

// A settled player has had the lessons of the first matches (whose clock waits for the player), while the
// main screen stays closed as for a new player.
void SkipLessons() {
    Corvane::TutorialSequences::CompleteMainSequences();
    // Completing the later menu lessons too opens what they unlock; a new player has none of it yet.
    for (Corvane::ProgressGate gate :
         {Corvane::ProgressGate::MAIN_SCREEN, Corvane::ProgressGate::PRE_MATCH, Corvane::ProgressGate::MATCH_START_UI,
          Corvane::ProgressGate::COMBO, Corvane::ProgressGate::BOOSTERS, Corvane::ProgressGate::BONUS_ITEMS})
        Corvane::ProgressGateManager::SetOpen(gate, false);
}

int Step(Engine::Runtime& runtime, const Options& options, KillSwitch& kill) {
    const std::string& step = options.step;
    if (step == "boot") {
        runtime.RunFor(1.0);
        return 0;
    }
    if (step == "fresh") {
        Settle();
        return Corvane::Profile::instance().Save() ? 0 : 1;
    }
    if (step == "next") {
        bool started = false;
        Engine::Subscription onStarted =
            Corvane::Level::OnStarted.Subscribe(nullptr, [&](Corvane::Level&) { started = true; });
        auto screen = [] {
            return Corvane::ScreenManager::instance ? Corvane::ScreenManager::instance->currentScreenName() : "";
        };
        if (!RunUntil(
                runtime, [&] { return started || screen() == "main"; }, 60.0))
            return 1;
        runtime.Step(FRAME);  // the lessons that start with the match have started
        const Corvane::TutorialManager* tutorials = Corvane::TutorialManager::instance.get();
        const Corvane::TutorialSequence* lesson = tutorials ? tutorials->GetSequence("basicGameplay") : nullptr;
        const bool teaching = lesson && lesson->state() != Corvane::TutorialSequence::State::WAITING_FOR_ACTIVATION &&
                              lesson->state() != Corvane::TutorialSequence::State::DONE;
        std::printf("next: %s\n", !started ? "main" : teaching ? "lesson" : "match");
        return 0;
    }
    if (step == "settle") {
        Settle();
        SkipLessons();
        if (options.arm == "start") kill.Arm();
        if (!Corvane::Profile::instance().Save()) return 1;
        runtime.RunFor(1.0);
        return 0;
    }
    if (step == "match") {
        Settle();
        if (options.arm == "start") kill.Arm();
        bool ended = false;
        Engine::Subscription onEnded = Corvane::Level::OnEnded.Subscribe(nullptr, [&](Corvane::Level&) {
            if (options.trace) std::fprintf(stderr, "the match ended\n");
            ended = true;
        });
        // The kill comes that long after the first turn started, in the middle of play, or after the
        // match was complete, in its closing moments.
        double killAt = -1.0;
        Engine::Subscription onTurn = Corvane::Level::OnTurnStarted.Subscribe(nullptr, [&](Corvane::Level& level) {
            if (killAt < 0.0 && options.killInMatch >= 0.0)
                killAt = Engine::Time::realtimeSinceStartup() + options.killInMatch;
            if (options.win && level.currentPlayerIndex == 0) {
                if (options.arm == "win") kill.Arm();
                level.CheatWin();
            }
        });
        Engine::Subscription onStarted = Corvane::Level::OnStarted.Subscribe(nullptr, [&](Corvane::Level&) {
            if (options.trace) std::fprintf(stderr, "the match started\n");
        });
        Engine::Subscription onRoundEnded = Corvane::Level::OnRoundEnded.Subscribe(nullptr, [&](Corvane::Level&) {
            if (options.arm == "results") kill.Arm();
        });
        Engine::Subscription onCompleted = Corvane::Level::OnCompleted.Subscribe(nullptr, [&](Corvane::Level&) {
            if (options.trace) std::fprintf(stderr, "the match is complete\n");
            if (options.killInOutro >= 0.0) killAt = Engine::Time::realtimeSinceStartup() + options.killInOutro;
        });
        auto done = [&] {
            if (killAt >= 0.0 && Engine::Time::realtimeSinceStartup() >= killAt) Die();
            return ended;
        };
        if (!RunUntil(runtime, done, 900.0)) return 1;
        runtime.RunFor(3.0);
        return 0;
    }
    if (step == "purchase") {
        Corvane::StoreManager* store = Corvane::StoreManager::instance.get();
        if (!store || !RunUntil(
                          runtime, [&] { return store->products() != nullptr; }, 10.0))
            return 1;
        bool complete = false;
        Engine::Subscription onComplete = Corvane::StoreManager::OnPurchaseComplete.Subscribe(
            nullptr,
            [&](bool success, const Sdk::Product*, const Corvane::StoreManager::Context*) { complete = success; });
        if (options.arm == "start") kill.Arm();
        store->Purchase("coinPack500");
        if (!RunUntil(
                runtime, [&] { return complete; }, 10.0))
            return 1;
        runtime.RunFor(1.0);
        return 0;
    }
    if (step == "claim") {
        Corvane::RewardManager* rewards = Corvane::RewardManager::instance.get();
        if (!rewards) return 1;
        if (options.arm == "start") kill.Arm();
        rewards->Claim("trophyBoosterLightningStorm", "roadChild");
        runtime.RunFor(1.0);
        return 0;
    }
    if (step == "backup") {
        Corvane::CloudSaveManager* cloud = Corvane::CloudSaveManager::instance.get();
        if (!cloud) return 1;
        Corvane::Profile& profile = Corvane::Profile::instance();
        profile.player().SetLevel(9);
        profile.player().SetCoins(4321);
        if (!profile.Save()) return 1;
        cloud->Save(true);
        runtime.RunFor(2.0);
        return 0;
    }
    std::fprintf(stderr, "road_child: no step \"%s\"\n", step.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: road_child DATA STEP [--kill OP:N] [--arm WHEN] [--kill-in-match S] [--cloud DIR] [--trace]\n");
        return 2;
    }
    Options options;
    options.data = argv[1];
    options.step = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string flag = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (flag == "--trace" || flag == "--win") {
            (flag == "--trace" ? options.trace : options.win) = true;
            continue;
        }
        ++i;
        if (flag == "--kill") {
            const std::size_t colon = value.find(':');
            options.killOp = value.substr(0, colon);
            options.killSave = colon == std::string::npos ? 1 : std::atoi(value.c_str() + colon + 1);
        } else if (flag == "--kill-in-match") {
            options.killInMatch = std::atof(value.c_str());
        } else if (flag == "--kill-in-outro") {
            options.killInOutro = std::atof(value.c_str());
        } else if (flag == "--arm") {
            options.arm = value;
        } else if (flag == "--cloud") {
            options.cloud = value;
        } else {
            std::fprintf(stderr, "road_child: no flag %s\n", flag.c_str());
            return 2;
        }
    }

    if (options.step == "show") {
        // The stored profile, decrypted, without starting a game on the folder.
        std::string text;
        if (!Engine::FileSystem::ReadText(options.data + "/profile.dat", text)) return 1;
        const std::optional<std::string> plain = Corvane::Profile::DecryptData(text);
        if (!plain) return 1;
        std::printf("%s\n", plain->c_str());
        return 0;
    }
    Engine::Log::SetConsoleQuiet(!options.trace);
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataFolder = options.data;
    runtimeOptions.frameTime = FRAME;
    int code = 1;
    {
        Engine::Runtime runtime(runtimeOptions);
        // What the outside services answer is the same in every run: the store sells, and the cloud
        // backup has its folder when one is given.
        Sdk::LocalPurchaseService& purchases = Sdk::LocalPurchaseService::Shared();
        purchases.ScriptInitialize(Sdk::LocalAnswer::Succeed());
        purchases.SetProduct("coinPack500", {{"$4.99", 4.99, "USD", "500 coins", ""}, true, std::nullopt, 30});
        if (!options.cloud.empty()) Sdk::LocalCloudKeyValueStore::Shared().SetCloudFolder(options.cloud);

        KillSwitch kill(options);
        // The starts themselves are steps: their saves count from the first frame.
        if (options.step == "boot" && options.arm == "start") kill.Arm();
        Engine::Subscription armAtCompletion = Corvane::Level::OnCompleted.Subscribe(nullptr, [&](Corvane::Level&) {
            if (options.arm == "completed") kill.Arm();
        });
        Engine::Subscription armAtLogin = Corvane::CloudSaveManager::OnLogin.Subscribe(nullptr, [&] {
            if (options.trace) std::fprintf(stderr, "signed in to the cloud\n");
            if (options.arm == "login") kill.Arm();
        });
        if (Boot(runtime)) code = Step(runtime, options, kill);
        Engine::FileSystem::SetFaultInjector({});
        runtime.Shutdown();
    }
    std::printf("road_child: %s %s\n", options.step.c_str(), code == 0 ? "done" : "failed");
    return code;
}
