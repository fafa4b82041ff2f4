#pragma once
// The scoreboard: a container of the score texts ("ScoreCounter"), the score pop-ups ("ScoreFeedback")
// and the turn pips ("TurnCounter"), set up once by the match screen.
#include "engine/core/Component.h"
#include "hud/ScoreCounter.h"
#include "hud/ScoreFeedback.h"
#include "hud/TurnCounter.h"

namespace Corvane {

class Level;

class Scoreboard final : public Engine::Component {
public:
    void Init(Level& level);

    ScoreCounter* scoreCounter() const { return m_scoreCounter.get(); }
    TurnCounter* turnCounter() const { return m_turnCounter.get(); }
    ScoreFeedback* scoreFeedback() const { return m_scoreFeedback.get(); }

private:
    Engine::Ref<ScoreCounter> m_scoreCounter;
    Engine::Ref<TurnCounter> m_turnCounter;
    Engine::Ref<ScoreFeedback> m_scoreFeedback;
};

}  // namespace Corvane
