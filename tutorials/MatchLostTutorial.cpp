/*
 * Starts the post-match explanation after a lost match by combining the screen, the booster gate
 * and the result; the base sequence runs the steps.
 */
#include "tutorials/MatchLostTutorial.h"

#include "match/Level.h"
#include "profile/ProgressGateManager.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

bool MatchLostTutorial::IsLoss(LevelResult result) {
    return result == LevelResult::OPPONENT_WON || result == LevelResult::PLAYER_QUIT ||
           result == LevelResult::PLAYER_DISCONNECTED;
}

bool MatchLostTutorial::Triggers(const Screen& screen) const {
    const Level* finished = level();
    // The finished test must come before IsLoss, which reads the result through that pointer.
    return IsScreen(screen, POST_MATCH_SCREEN) && ProgressGateManager::IsOpen(ProgressGate::BOOSTERS) && finished &&
           IsLoss(finished->stats().result);
}

void MatchLostTutorial::ReportCurrentStep() {
    ReportShownStep<Step>();
}

}  // namespace Corvane
