/*
 * Forwards both static questions to the installed filter's virtual methods, looking it up on each
 * call and testing for null first.
 */
#include "foundation/TutorialButtonFilter.h"

namespace Corvane {

bool TutorialButtonFilter::IsButtonAllowed(std::string_view buttonId) {
    const TutorialButtonFilter* filter = Current();
    return !filter || filter->IsAllowed(buttonId);
}

bool TutorialButtonFilter::AnySequenceActive() {
    const TutorialButtonFilter* filter = Current();
    return filter && filter->sequenceActive();
}

}  // namespace Corvane
