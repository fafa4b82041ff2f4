// `tessavale validate` as a content author runs it: clean on the shipped resources, and on a copy with one
// planted fault it names the file and key of that fault and ends with 1; what the command line does not
// take is one line and exit code 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "engine/platform/ResourceFiles.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::ordered_json;
using TestSupport::ChildProcess;

// Runs `validate` in child processes and compares what it prints with exact lines. Each planted
// fault pairs a function that damages a resources folder with the line that damage must produce;
// Edit builds most of these functions from ReadJson, a change and WriteJson. Because planting
// writes in place, the shipped folder is first copied to a temporary one, and the child is started
// only after the damage is done. Lines splits the output so that whole lines can be matched.
ordered_json ReadJson(const std::string& path) {
    std::string text;
    Engine::FileSystem::ReadText(path, text);
    return ordered_json::parse(text);
}

// The temporary stream is closed at the end of the statement, so the file is complete before a
// child process can read it. ordered_json keeps the keys in their order, so an edit does not also
// shuffle the file.
void WriteJson(const std::string& path, const ordered_json& json) {
    std::ofstream(path, std::ios::trunc) << json.dump(2);
}

// Edits one JSON file of the copied resources.
std::function<void(const std::string&)> Edit(std::string file, std::function<void(ordered_json&)> change) {
    // The closure owns its file name and change, since it runs long after Edit has returned. The
    // folder comes in at the call, because the copy does not exist yet when the table of faults is
    // built.
    return [file = std::move(file), change = std::move(change)](const std::string& resources) {
        const std::string path = resources + "/" + file;
        ordered_json json = ReadJson(path);
        change(json);
        WriteJson(path, json);
    };
}

// Splits at newlines without adding an empty last line: "a\nb\n" gives "a" at 0 and "b" at 2, then
// start is 4, the size, and the loop ends. Empty text gives no lines, and a blank line in the
// middle is kept as "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // With no newline left, end is npos and the count is far too large, which substr cuts to
        // the rest of the text.
        lines.push_back(text.substr(start, end - start));
        // Has to come before the step below: npos + 1 wraps to 0 and would start the split over
        // again.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

TEST(ValidateCommand, TheShippedResourcesAreClean) {
    std::string out, err;
    // No --resources here, so the command picks its own folder, which the line checked below
    // expects to be the one this test process uses.
    const int code = ChildProcess::Run(TESSAVALE_EXECUTABLE, {"validate"}, {}, &out, &err);
    EXPECT_EQ(code, 0) << out << err;
    const std::vector<std::string> lines = Lines(out);
    // A sound folder prints its verdict and nothing else, so any extra line on stdout fails the
    // test.
    ASSERT_EQ(lines.size(), 1u) << out;
    EXPECT_EQ(lines[0], "tessavale: the resources in " + Engine::ResourceFiles::folder() + " are sound");
    EXPECT_EQ(err, "");
}

TEST(ValidateCommand, EachPlantedFaultIsOneLineWithItsFileAndKey) {
    struct Fault {
        const char* name;
        // Takes the root folder of the copy, not the path of a single file.
        std::function<void(const std::string&)> plant;
        const char* line;  // the line it must print
    };
    const Fault faults[] = {
        {"an item's template path that does not exist",
         Edit("JSON/Items.json", [](ordered_json& j) { j["items"][0]["prefab"] = "Prefabs/Items/Nowhere"; }),
         "JSON/Items.json: items[0].prefab: names 'Prefabs/Items/Nowhere', which does not exist"},
        {"a popup whose template does not exist",
         Edit("JSON/UI/Popups.json",
              [](ordered_json& j) { j["popups"]["targetedAdsConsent"]["prefab"] = "Prefabs/UI/Popups/Gone"; }),
         "JSON/UI/Popups.json: popups.targetedAdsConsent.prefab: names 'Prefabs/UI/Popups/Gone', which does not "
         "exist"},
        {"a string id one language lacks",
         Edit("JSON/Strings/de/Game.json", [](ordered_json& j) { j.erase("loadingText"); }),
         "JSON/Strings/de/Game.json: loadingText: language 'de' has no text for this id ('en' has it in "
         "JSON/Strings/en/Game.json)"},
        {"a board template entry no item carries",
         Edit("JSON/Stages.json", [](ordered_json& j) { j["stages"][0]["levels"][0]["items"][0] = "!nosuchtag"; }),
         "JSON/Stages.json: stages[id=studio].levels[0]: the board cannot be filled from its pool: Invalid tag ID: "
         "'!nosuchtag'"},
        {"a reward naming an emote no catalogue holds",
         Edit("JSON/Rewards.json", [](ordered_json& j) { j["trophyEmoteCool"][0][0]["id"] = "shrug"; }),
         "JSON/Rewards.json: trophyEmoteCool[0][0].id: the reward id 'shrug' is in no catalogue (JSON/Emotes.json)"},
        {"a trophy tier naming a reward the catalogue lacks",
         Edit("JSON/TrophyProgress.json", [](ordered_json& j) { j["tiers"][0]["reward"] = "trophyNowhere"; }),
         "JSON/TrophyProgress.json: tiers[0].reward: names the reward 'trophyNowhere', which JSON/Rewards.json "
         "does not hold"},
        {"the AI chatter naming an emote the catalogue lacks",
         Edit("JSON/AI.json", [](ordered_json& j) { j["emotes"]["triggers"][0]["positive"][0]["emote"] = "shrug"; }),
         "JSON/AI.json: emotes.triggers[trigger=levelStarted].positive[0].emote: names the emote 'shrug', which "
         "JSON/Emotes.json does not hold"},
        {"the new player's avatar missing from the catalogue",
         Edit("JSON/Config/BaseConfig.json", [](ordered_json& j) { j["profile"]["initialAvatar"] = "avatar999"; }),
         "JSON/Config/BaseConfig.json: profile.initialAvatar: names the avatar 'avatar999', which JSON/Avatars.json "
         "does not hold"},
        {"a template with a component the game does not have",
         Edit("Prefabs/UI/Popups/TargetedAdsConsentPopup.json",
              [](ordered_json& j) {
                  // The inner braces are read as one key with its value, so the array gains the
                  // object {"type": "Teleporter"}.
                  j["components"].push_back({{"type", "Teleporter"}});
              }),
         "Prefabs/UI/Popups/TargetedAdsConsentPopup.json: unknown component type 'Teleporter' on "
         "'TargetedAdsConsentPopup'"},
        {"a catalogue that is not JSON",
         [](const std::string& resources) { std::ofstream(resources + "/JSON/Emotes.json", std::ios::trunc) << "{"; },
         "JSON/Emotes.json: is not JSON"},
    };
    // Every fault on a copy of its own, the checks run side by side.
    struct Run {
        // Points into the faults array, which is declared before the runs and outlives them.
        const Fault* fault;
        // Keeps the folder alive while the child reads it. Members are destroyed in reverse order,
        // so the process object goes before its folder.
        std::unique_ptr<TestSupport::TempFolder> resources;
        std::unique_ptr<ChildProcess> process;
    };
    std::vector<Run> runs;
    for (const Fault& fault : faults) {
        auto resources = std::make_unique<TestSupport::TempFolder>();
        std::filesystem::copy(Engine::ResourceFiles::folder(), resources->path(),
                              std::filesystem::copy_options::recursive);
        // Must stand between the copy and the start of the child, which would otherwise check
        // undamaged resources or see them change midway.
        fault.plant(resources->path());
        auto process = std::make_unique<ChildProcess>(
            TESSAVALE_EXECUTABLE, std::vector<std::string>{"validate", "--resources", resources->path()});
        // The folder's path was already read for the command line above; after this move the local
        // pointer is null.
        runs.push_back({&fault, std::move(resources), std::move(process)});
    }
    // Waiting starts only once every child has been launched; a wait inside the loop above would
    // run the checks one after another.
    for (Run& run : runs) {
        SCOPED_TRACE(run.fault->name);
        // Code 1 means that faults were found in the resources; a command line that is not
        // accepted ends with 2.
        EXPECT_EQ(run.process->Wait(), 1);
        const std::vector<std::string> lines = Lines(run.process->out());
        // The line must match in full but may stand anywhere, so one fault may bring further lines
        // with it.
        EXPECT_NE(std::find(lines.begin(), lines.end(), run.fault->line), lines.end()) << run.process->out();
        // Guards lines.back() below, which needs at least one line.
        ASSERT_FALSE(lines.empty());
        // The last line is a summary that names the folder checked, here this run's own copy.
        EXPECT_NE(lines.back().find(" in the resources in " + run.resources->path()), std::string::npos)
            << lines.back();
    }
}

TEST(ValidateCommand, WhatItDoesNotTakeIsOneLineAndExitCodeTwo) {
    TestSupport::TempFolder folder;
    const std::string file = folder.Path("file.json");
    // A regular file where a folder is expected, which must be turned down just like the path
    // "missing" that is never created.
    std::ofstream(file) << "{}";
    struct Case {
        std::vector<std::string> args;
        // A string of its own rather than a literal, because some messages contain the temporary
        // folder's path.
        std::string message;
    };
    const Case cases[] = {
        {{"--resources", folder.Path("missing")}, "\"" + folder.Path("missing") + "\" is none"},
        {{"--resources", file}, "\"" + file + "\" is none"},
        {{"--resources"}, "--resources"},
        {{"--strict"}, "validate has no flag --strict"},
        {{"JSON"}, "\"JSON\" is no flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args{"validate"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string out, err;
        EXPECT_EQ(ChildProcess::Run(TESSAVALE_EXECUTABLE, args, {}, &out, &err), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // Refusals go to stderr alone, so a script that reads stdout gets no stray text.
        EXPECT_EQ(out, "");
    }
}

}  // namespace
