/*
 * Binds the children "Timer0" and "Timer1" by index, so element i shows seat i; a missing child is
 * skipped.
 */
#include "hud/TurnTimer.h"

#include "foundation/Utils.h"

namespace Corvane {

void TurnTimer::Init(Level& level) {
    for (int i = 0; i < 2; ++i) {
        auto& element = m_elements[static_cast<std::size_t>(i)];
        Utils::BindComponent(element, "Timer" + std::to_string(i), &node());
        if (element) element->Init(level, i);
    }
}

}  // namespace Corvane
