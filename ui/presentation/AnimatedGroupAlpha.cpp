/*
 * Forwards an animated "alpha" value to the node's CanvasGroup, looked up on each call; other
 * properties, or a missing group, change nothing.
 */
#include "ui/presentation/AnimatedGroupAlpha.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane {

void AnimatedGroupAlpha::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "alpha") return;
    if (Engine::CanvasGroup* group = node().GetComponent<Engine::CanvasGroup>()) group->SetAlpha(value);
}

}  // namespace Corvane
