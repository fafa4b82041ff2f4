/*
 * Runs a fixed series of checks on one item record: its prefab, its portrait and whether its type
 * may carry tags. Each failed check goes through the `report` lambda, which counts it, lists it if
 * asked, and tells the caller whether to stop.
 */
#include "match/content/ItemValidator.h"

#include "engine/platform/ResourceFiles.h"
#include "match/Item.h"
#include "match/content/ItemProperties.h"

namespace Corvane {

bool ItemValidator::Validate(const ItemProperties* item, ValidationIssues* issues, bool breakOnIssue) {
    int found = 0;
    const std::string id = item ? item->id : "NULL";
    // True when the check must stop here.
    auto report = [&](const char* description) {
        ++found;
        if (issues) issues->push_back(std::make_shared<Issue>(id, description));
        return breakOnIssue;
    };
    // The result of `report` is ignored here, because without a record there is nothing further to
    // check.
    if (!item) {
        report("Item's properties in null");
        return false;
    }
    if (item->prefab.empty()) {
        if (report("Prefab not defined")) return false;
    } else if (!Engine::ResourceFiles::IsSafe(item->prefab) || !Engine::ResourceFiles::Exists(item->prefab)) {
        if (report("Prefab file not found")) return false;
    }
    // Only NORMAL kinds need a portrait; the other types pass without one.
    if (item->type == ItemType::NORMAL) {
        if (item->portrait.empty()) {
            if (report("Portrait not defined")) return false;
        } else if (!Engine::ResourceFiles::IsSafe(item->portrait) || !Engine::ResourceFiles::Exists(item->portrait)) {
            if (report("Portrait file not found")) return false;
        }
    }
    if (item->type == ItemType::RESERVED && !item->tags.empty())
        if (report("Reserved items can't have tags")) return false;
    if (Item::IsSpecial(item->type) && !item->tags.empty())
        if (report("Special items can't have tags")) return false;
    // Reached with findings when breakOnIssue is false: a NORMAL record with neither path gives
    // found = 2, so false.
    return found == 0;
}

}  // namespace Corvane
