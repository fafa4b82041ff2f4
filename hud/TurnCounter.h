#pragma once
// The turn pips: a row of three per participant ("Turns0", "Turns1"), one pip per round; at each match
// start the pips of rounds the match does not have are hidden (a match of more rounds shows three).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "hud/TurnCounterElement.h"

namespace Corvane {

class Level;

class TurnCounter final : public Engine::Component {
public:
    static constexpr int MAX_ELEMENTS_PER_PLAYER = 3;

    void Init();
    void OnLevelStarted(Level& level);

    TurnCounterElement* element(int playerIndex, int turnIndex) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<std::vector<Engine::Ref<TurnCounterElement>>, 2> m_elements;
    Engine::Subscription m_onStarted;
};

}  // namespace Corvane
