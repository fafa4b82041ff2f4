/*
 * Tests a screen point against the node's rectangle, which RectTransform::Of adds if the node has
 * none.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

bool RectMask2D::Contains(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(*RectTransform::Of(node()), screenPoint);
}

}  // namespace Engine
