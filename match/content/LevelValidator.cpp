/*
 * Walks a board template and reports each entry the item catalogue cannot resolve. The `report`
 * lambda filters by severity, counts and lists the finding, and says whether to stop; the count
 * decides the final answer.
 */
#include "match/content/LevelValidator.h"

#include "match/Item.h"
#include "match/content/ItemManager.h"
#include "match/content/LevelProperties.h"

namespace Corvane {

bool LevelValidator::Validate(const std::string& stage, int index, const LevelProperties* level,
                              ValidationIssues* issues, bool breakOnError, ValidationIssue::Severity minSeverity) {
    int counted = 0;
    auto report = [&](std::string description) {
        constexpr ValidationIssue::Severity severity = ValidationIssue::Severity::ERROR;
        // A finding below the threshold is neither counted nor listed and never stops the check,
        // so even a null level can then answer true.
        if (severity < minSeverity) return false;
        ++counted;
        if (issues) issues->push_back(std::make_shared<Issue>(stage, index, std::move(description)));
        return breakOnError;
    };
    if (!level) return !report("Level's properties is null") && counted == 0;
    if (!level->items || level->items->empty()) return !report("No items defined") && counted == 0;
    const ItemManager* catalogue = ItemManager::instance.get();
    for (const std::string& entry : *level->items) {
        if (entry.empty()) continue;
        if (entry.front() == Item::TAG_PREFIX) {
            const std::string_view tag = std::string_view(entry).substr(1);
            // Without a catalogue every non-empty entry is a finding, since no tag or id can be
            // confirmed.
            if (!catalogue || !catalogue->propertiesByTags().contains(tag))
                if (report("Invalid tag ID: '" + entry + "'")) return false;
        } else if (!catalogue || !catalogue->GetProperties(entry)) {
            if (report("Invalid item ID: '" + entry + "'")) return false;
        }
    }
    return counted == 0;
}

}  // namespace Corvane
