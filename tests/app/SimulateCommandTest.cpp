// `tessavale simulate` as a player of the tool runs it: a short batch to a CSV file, the same rows however
// the batch is split over processes or shards, and one line with exit code 2 for what it does not take.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/SimulationCsv.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using Corvane::SimulationCsv;

// Runs the built executable in a child process and judges it by its exit code, its captured output
// and the CSV files it leaves in a temporary folder. Simulate puts the subcommand before the
// arguments and hands back an Outcome; Read and SimulationCsv::Parse then turn a written file into
// records, with the header as record 0. The tests share no state, and files are compared as whole
// text first and record by record after that.
struct Outcome {
    // Stays -1 until the child's exit code is stored, so an unfilled Outcome matches none of the
    // codes 0, 1 and 2 that the tests expect.
    int code = -1;
    std::string out;
    std::string err;
};

Outcome Simulate(const std::vector<std::string>& args) {
    Outcome run;
    std::vector<std::string> words{"simulate"};
    words.insert(words.end(), args.begin(), args.end());
    run.code = TestSupport::ChildProcess::Run(TESSAVALE_EXECUTABLE, words, {}, &run.out, &run.err);
    return run;
}

// The result of ReadText is dropped, so a failed read shows only in what the caller checks next:
// the parse, or the test for empty text.
std::string Read(const std::string& path) {
    std::string text;
    Engine::FileSystem::ReadText(path, text);
    return text;
}

TEST(SimulateCommand, ShortBatchWritesOneRowPerMatchAndItsSummary) {
    TestSupport::TempFolder folder;
    const Outcome run = Simulate({"--matches", "3", "--seed", "5", "--out", folder.Path("batch.csv")});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto records = SimulationCsv::Parse(Read(folder.Path("batch.csv")));
    ASSERT_TRUE(records.has_value());
    // The header and three matches: 1 + 3 = 4 records.
    ASSERT_EQ(records->size(), 4u);
    const SimulationCsv::Record& header = records->front();
    // Must hold before header[0] to header[4] are read below.
    ASSERT_GE(header.size(), 5u);
    EXPECT_EQ((SimulationCsv::Record{header[0], header[1], header[2], header[3], header[4]}),
              (SimulationCsv::Record{"match", "seed", "stage", "board", "matchID"}));
    // Gives the index of a named column, or header.size() when the header lacks it, which is why
    // the names are checked against the size before rows are indexed.
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    ASSERT_LT(column("matchResult"), header.size());
    ASSERT_LT(column("matchOpponentLevel"), header.size());
    for (std::size_t i = 1; i < records->size(); ++i) {
        const SimulationCsv::Record& row = (*records)[i];
        // A column index found in the header is valid in a row only if both have the same width.
        ASSERT_EQ(row.size(), header.size());
        // Matches count from 0 while record 0 is the header, so record 1 holds match "0" and
        // record 3 holds match "2".
        EXPECT_EQ(row[0], std::to_string(i - 1));
        EXPECT_EQ(row[2], "studio");
        EXPECT_EQ(row[column("matchPlayerLevel")], "1");  // the default presets: row 1 against row 15
        EXPECT_EQ(row[column("matchOpponentLevel")], "15");
        EXPECT_FALSE(row[column("matchResult")].empty());
    }
    EXPECT_NE((*records)[1][4], (*records)[2][4]);  // each match has its own id
    EXPECT_NE(run.out.find("seat 0: wins"), std::string::npos);
    EXPECT_NE(run.out.find("simulated s per wall s"), std::string::npos);
}

TEST(SimulateCommand, JobsShardsAndMergeGiveTheFileOfOneProcess) {
    TestSupport::TempFolder folder;
    ASSERT_EQ(Simulate({"--matches", "3", "--seed", "9", "--out", folder.Path("one.csv")}).code, 0);
    ASSERT_EQ(Simulate({"--matches", "3", "--seed", "9", "--jobs", "3", "--out", folder.Path("jobs.csv")}).code, 0);
    // Two matches from number 1 on, so matches 1 and 2; a.csv below supplies match 0 of the same
    // seed.
    ASSERT_EQ(Simulate({"--matches", "2", "--seed", "9", "--first", "1", "--out", folder.Path("b.csv")}).code, 0);
    ASSERT_EQ(Simulate({"--matches", "1", "--seed", "9", "--out", folder.Path("a.csv")}).code, 0);
    // The later shard is named first, so the merged file can equal one.csv only if the merge
    // orders rows by match and not by argument.
    ASSERT_EQ(
        Simulate({"--merge", "--out", folder.Path("merged.csv"), folder.Path("b.csv"), folder.Path("a.csv")}).code, 0);
    ASSERT_EQ(Simulate({"--matches", "1", "--seed", "10", "--out", folder.Path("other.csv")}).code, 0);
    const std::string one = Read(folder.Path("one.csv"));
    // Without this, empty texts would compare equal below and the test would pass on nothing.
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(Read(folder.Path("jobs.csv")), one);
    EXPECT_EQ(Read(folder.Path("merged.csv")), one);
    // The second shard is rows 1 and 2 of the whole batch; another seed plays another match 0.
    const auto whole = SimulationCsv::Parse(one);
    const auto shard = SimulationCsv::Parse(Read(folder.Path("b.csv")));
    const auto other = SimulationCsv::Parse(Read(folder.Path("other.csv")));
    ASSERT_TRUE(whole && shard && other);
    ASSERT_EQ(whole->size(), 4u);
    ASSERT_EQ(shard->size(), 3u);
    // Both files carry a header, so the shard's record 1 is match 1, which is record 2 of the
    // whole batch.
    EXPECT_EQ((*shard)[1], (*whole)[2]);
    EXPECT_EQ((*shard)[2], (*whole)[3]);
    ASSERT_EQ(other->size(), 2u);
    EXPECT_NE((*other)[1], (*whole)[1]);

    // A shard given twice is refused.
    EXPECT_EQ(Simulate({"--merge", "--out", folder.Path("twice.csv"), folder.Path("a.csv"), folder.Path("a.csv")}).code,
              1);
}

TEST(SimulateCommand, WhatItDoesNotTakeIsOneLineAndExitCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the expected line; it is searched for in stderr, so the text around it
        // may change freely.
        const char* message;
    };
    const Case cases[] = {
        {{"--rounds", "2"}, "simulate has no flag --rounds"},
        {{"--matches", "2.5"}, "--matches takes a whole number"},
        {{"--matches", "0"}, "--matches takes a whole number from 1"},
        {{"--speed", "fast"}, "--speed takes a number"},
        {{"--players", "magicWand:3"}, "--players takes two presets"},
        {{"--players", "rocket:1,fan:2"}, "\"rocket\" is no booster"},
        {{"--stage", "nowhere", "--matches", "1"}, "there is no stage \"nowhere\""},
        {{"extra.csv"}, "\"extra.csv\" is no flag"},
        {{"--merge"}, "--merge needs the batch files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome run = Simulate(c.args);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // One newline means a single line that is also terminated.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // Help is a success: its text is looked for on stdout, not on stderr where the refusals go.
    const Outcome help = Simulate({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* flag :
         {"--matches", "--seed", "--stage", "--speed", "--players", "--jobs", "--first", "--out", "--merge"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
