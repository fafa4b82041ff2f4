/*
 * Maps update actions to their stored text and back. The two directions keep separate word lists,
 * so a new action has to be added to both.
 */
#include "foundation/types/UpdateAction.h"

#include <string>

#include "foundation/types/Keyword.h"

namespace Corvane {

std::string_view UpdateActionToText(UpdateAction action) {
    switch (action) {
        case UpdateAction::SUGGESTED_UPDATE:
            return "suggested-update";
        case UpdateAction::MANDATORY_UPDATE:
            return "mandatory-update";
        default:
            return "none";
    }
}

UpdateAction ParseUpdateAction(std::string_view text) {
    const std::string word = Keyword::Normalized(text);
    // The literals are compared with the normalised word, so any word added here must itself be in
    // normalised form.
    if (word == "suggested" || word == "suggestedupdate") return UpdateAction::SUGGESTED_UPDATE;
    if (word == "mandatory" || word == "mandatoryupdate" || word == "required") return UpdateAction::MANDATORY_UPDATE;
    return UpdateAction::NONE;
}

}  // namespace Corvane
