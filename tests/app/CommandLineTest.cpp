// tessavale's command line, run as a player runs it: help, version, and the refusals of what it does not
// take (one line on stderr and exit code 2, before anything is booted or written).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// The code starts at -1, which none of the tests expects, so an unset result cannot pass for an
// exit code.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the real executable with TESSAVALE_DATA pointing at the test's own folder, so a test can
// tell from that folder whether anything was written. Both output streams are kept apart.
Outcome Tessavale(const std::vector<std::string>& args, const std::string& dataFolder) {
    Outcome outcome;
    outcome.code = TestSupport::ChildProcess::Run(TESSAVALE_EXECUTABLE, args, {{"TESSAVALE_DATA", dataFolder}},
                                                  &outcome.out, &outcome.err);
    return outcome;
}

// Counts line ends, so a last line without one is not counted: a result of 1 needs a finished
// line.
int Lines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

TEST(CommandLine, HelpNamesEveryCommandWithItsFlagsAndTheEnvironment) {
    TestSupport::TempFolder data;
    // The first element spells out its type because the loop cannot deduce one from bare braces.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}}) {
        const Outcome o = Tessavale(args, data.path());
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.err, "");
        for (const char* part : {"usage:", "tessavale [boot] [--seconds SECONDS]", "tessavale play [--data DIR]",
                                 "tessavale portraits [--out DIR]", "game time", "--version", "TESSAVALE_DATA",
                                 "TESSAVALE_RESOURCES", "TESSAVALE_SETTINGS", "TESSAVALE_LOG"})
            EXPECT_NE(o.out.find(part), std::string::npos) << part;
    }
    const Outcome boot = Tessavale({"boot", "--help"}, data.path());
    EXPECT_EQ(boot.code, 0);
    EXPECT_NE(boot.out.find("--seconds SECONDS"), std::string::npos);
    EXPECT_EQ(boot.out.find("TESSAVALE_DATA"), std::string::npos) << "a command's help is its own";
    EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "asking for help touches no data";
}

TEST(CommandLine, VersionPrintsTheVersion) {
    TestSupport::TempFolder data;
    const Outcome o = Tessavale({"--version"}, data.path());
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.out, "tessavale 0.1.0\n");
    EXPECT_EQ(o.err, "");
}

TEST(CommandLine, WhatItDoesNotTakeIsOneLineAndExitCodeTwo) {
    // A flag without a command is judged as a flag of boot, the default command, while a bare word
    // such as "5" is read as a command and not as a number of seconds. Each text is the part of
    // the message that must appear.
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"--frobnicate"}, "boot has no flag --frobnicate"},
        {{"inf"}, "there is no command \"inf\""},
        {{"5"}, "there is no command \"5\""},
        {{"--seconds", "inf"}, "--seconds takes a number from 1 to 86400, not \"inf\""},
        {{"--seconds=1e20"}, "--seconds takes a number from 1 to 86400, not \"1e20\""},
        {{"boot", "--seconds", "nan"}, "not \"nan\""},
        {{"boot", "--seconds", "0.5"}, "not \"0.5\""},
        {{"boot", "--seconds", "10s"}, "not \"10s\""},
        {{"boot", "--seconds"}, "--seconds needs a value"},
        {{"boot", "extra"}, "\"extra\" is no flag of boot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // A new folder for each case, so the emptiness check at the end speaks for this run alone.
        TestSupport::TempFolder data;
        const Outcome o = Tessavale(c.args, data.path());
        EXPECT_EQ(o.code, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(Lines(o.err), 1) << o.err;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix check.
        EXPECT_EQ(o.err.rfind("tessavale: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.said), std::string::npos) << o.err;
        EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "nothing was booted";
    }
}

TEST(CommandLine, ABootOnAMachineWithoutCloudServicesPrintsNoWarning) {
    TestSupport::TempFolder data;
    const Outcome o = Tessavale({"boot", "--seconds", "5"}, data.path());
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_NE(o.out.find("reached its first screen"), std::string::npos);
    // Matched without the number before it, so the test does not pin the exact time reported.
    EXPECT_NE(o.out.find("s of game time)"), std::string::npos);
}

}  // namespace
