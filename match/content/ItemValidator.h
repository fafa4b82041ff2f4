#pragma once
// Checks one catalogue record against the shipped resources. Nothing in the game calls it; the content
// checks and tests do.
#include <string>

#include "match/content/ValidationIssue.h"

namespace Corvane {

struct ItemProperties;

class ItemValidator {
public:
    struct Issue final : ValidationIssue {
        std::string item;  // the record's id, "NULL" without a record
        Issue(std::string item_, std::string description_)
            : ValidationIssue(Severity::ERROR, std::move(description_), Type::ITEM), item(std::move(item_)) {}
    };

    // Every finding is an ERROR. With `breakOnIssue` the first one ends the check with false; otherwise it
    // goes on and answers true only when nothing was found. `issues` may be null.
    static bool Validate(const ItemProperties* item, ValidationIssues* issues, bool breakOnIssue);
    static bool IsValid(const ItemProperties* item) { return Validate(item, nullptr, true); }
};

}  // namespace Corvane
