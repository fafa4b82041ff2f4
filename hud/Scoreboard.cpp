/*
 * Finds the three scoreboard parts under this node and initialises those that are present.
 */
#include "hud/Scoreboard.h"

#include "foundation/Utils.h"

namespace Corvane {

void Scoreboard::Init(Level& level) {
    Utils::BindComponent(m_scoreCounter, "ScoreCounter", &node());
    if (ScoreCounter* counter = m_scoreCounter.get()) counter->Init(level);
    Utils::BindComponent(m_turnCounter, "TurnCounter", &node());
    if (TurnCounter* turns = m_turnCounter.get()) turns->Init();
    Utils::BindComponent(m_scoreFeedback, "ScoreFeedback", &node());
    // The pop-ups need the counter for their own Init, so it is bound earlier; without it their
    // pools stay empty.
    if (ScoreFeedback* feedback = m_scoreFeedback.get(); feedback && m_scoreCounter) feedback->Init(*m_scoreCounter);
}

}  // namespace Corvane
