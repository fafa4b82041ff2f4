/*
 * Normalises the direction, so that GetPoint's distance is a true length.
 */
#include "engine/render/Ray.h"

namespace Engine {

Ray::Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

}  // namespace Engine
