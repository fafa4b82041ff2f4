#pragma once
// The score pop-ups: a pool of eight per participant, made once; each scored trio (a booster's too)
// shows the first free pop-up of the participant whose turn it is, beside that participant's score.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "hud/ScoreFeedbackElement.h"

namespace Corvane {

class Item;
class Level;
class ScoreCounter;

class ScoreFeedback final : public Engine::Component {
public:
    static constexpr int POOL_SIZE = 8;
    // World offsets of a pop-up from its participant's score text.
    static inline const std::array<Engine::Vector3, 2> OFFSETS{Engine::Vector3{-170, 0, 0}, Engine::Vector3{170, 0, 0}};

    void Init(ScoreCounter& scoreCounter);
    void OnMatch(Level& level, const std::vector<Item*>& items, int score, bool isBonus);

    const std::vector<Engine::Ref<ScoreFeedbackElement>>& pool(int index) const {
        return m_elements[static_cast<std::size_t>(index)];
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<std::vector<Engine::Ref<ScoreFeedbackElement>>, 2> m_elements;
    Engine::Ref<ScoreCounter> m_scoreCounter;
    Engine::Subscription m_onMatch;
};

}  // namespace Corvane
