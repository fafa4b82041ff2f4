/*
 * Carries a finding's severity, text and subject, passed around in lists of shared pointers, so a
 * derived finding keeps its full type.
 */
#pragma once
// One finding of the content validators (ItemValidator, LevelValidator).
#include <memory>
#include <string>
#include <vector>

namespace Corvane {

struct ValidationIssue {
    enum class Severity : int { INFO = 0, WARNING = 1, ERROR = 2 };
    enum class Type : int { ITEM = 0, LEVEL = 1 };

    Severity severity = Severity::ERROR;
    std::string description;
    Type type = Type::ITEM;

    // Declaring this removes the default constructor, so whoever creates a finding must supply all
    // three values.
    ValidationIssue(Severity severity_, std::string description_, Type type_)
        : severity(severity_), description(std::move(description_)), type(type_) {}
    virtual ~ValidationIssue() = default;
};

using ValidationIssues = std::vector<std::shared_ptr<ValidationIssue>>;

}  // namespace Corvane
