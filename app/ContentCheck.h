#pragma once
// The content checker behind `tessavale validate`: the real game boots on a resources folder (its own
// loaders read every configuration file, string table and catalogue, and log what they cannot take), then
// every template and scene is built the way the game builds them, and the loaded catalogues are checked
// against one another: ids that one names and another lacks, resource paths that lead nowhere, strings
// that a language lacks, board templates that cannot be filled from their pool, reward ids that no
// catalogue holds.
//
// Sections of ContentCheck.cpp: the log capture, the boot, resource paths, templates and scenes, strings,
// items and boards, rewards, ids named across catalogues.
#include <string>
#include <vector>

namespace Tessavale {

// One finding: where (the resource file, as the game names it, and the key inside it) and what.
struct ContentProblem {
    std::string file;
    std::string key;  // "" when the finding is about the whole file
    std::string what;
    // "FILE: KEY: WHAT" (or "FILE: WHAT" without a key), on one line.
    std::string Line() const;
};

class ContentCheck {
public:
    // Runs every check on the current runtime's resources folder (a fresh runtime on a scratch data
    // folder, nothing loaded yet). The findings in the order they were made, each once.
    std::vector<ContentProblem> Run();

private:
    class LogLines;

    void Add(std::string file, std::string key, std::string what);
    // The warnings and errors logged since the last call become problems: of the resource the line names
    // in quotes, else of `file` (with `always`, of `file` in every case).
    void TakeLog(const std::string& file, bool always = false);
    void Boot();
    void CheckResourcePaths();
    void CheckTemplatesAndScenes();
    void CheckStrings();
    void CheckItemsAndBoards();
    void CheckRewards();
    void CheckNamedIds();

    // A string id that content names; checked in every language once the tables are known.
    struct StringUse {
        std::string id;
        std::string file;
        std::string key;
    };
    std::vector<StringUse> m_stringUses;
    std::vector<ContentProblem> m_problems;
    LogLines* m_log = nullptr;
    bool m_booted = false;
};

}  // namespace Tessavale
