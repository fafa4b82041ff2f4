#include "tutorials/RisingStarTutorial.h"

#include "foundation/Config.h"
#include "profile/Profile.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

bool RisingStarTutorial::Triggers(const Screen& screen) const {
    // Whatever the result: the streak is read as the screen shows.
    return IsScreen(screen, POST_MATCH_SCREEN) && Profile::instance().player().stats().currentWinStreak >=
                                                      Config::instance().GetValue<int>(WINS_REQUIRED_KEY, 0);
}

void RisingStarTutorial::ReportCurrentStep() {
    ReportShownStep<Step>();
}

}  // namespace Corvane
