#pragma once
// Checks one board template's entries against the item catalogue (ItemManager::instance). Nothing in the
// game calls it; the content checks and tests do.
#include <string>

#include "match/content/ValidationIssue.h"

namespace Corvane {

struct LevelProperties;

class LevelValidator {
public:
    struct Issue final : ValidationIssue {
        std::string stage;
        int index = -1;
        Issue(std::string stage_, int index_, std::string description_)
            : ValidationIssue(Severity::ERROR, std::move(description_), Type::LEVEL),
              stage(std::move(stage_)),
              index(index_) {}
    };

    // Every finding is an ERROR; only findings at or above `minSeverity` count and are listed. With
    // `breakOnError` the first counted one ends the check with false; otherwise it answers true only when
    // none was counted. An empty entry is valid (a random NORMAL kind).
    static bool Validate(const std::string& stage, int index, const LevelProperties* level, ValidationIssues* issues,
                         bool breakOnError, ValidationIssue::Severity minSeverity);
    static bool IsValid(const LevelProperties* level) {
        return Validate("", -1, level, nullptr, true, ValidationIssue::Severity::ERROR);
    }
};

}  // namespace Corvane
