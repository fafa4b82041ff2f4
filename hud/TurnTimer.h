#pragma once
// The turn timer: a container of the two clock bars "Timer0" and "Timer1", set up by the match screen.
#include <array>

#include "engine/core/Component.h"
#include "hud/TurnTimerElement.h"

namespace Corvane {

class Level;

class TurnTimer final : public Engine::Component {
public:
    void Init(Level& level);
    TurnTimerElement* element(int index) const { return m_elements[static_cast<std::size_t>(index)].get(); }

private:
    std::array<Engine::Ref<TurnTimerElement>, 2> m_elements;
};

}  // namespace Corvane
