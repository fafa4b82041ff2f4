#include "foundation/types/UpdateAction.h"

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

}  // namespace Corvane
