#include "engine/physics/CollisionListener.h"

namespace Engine {

CollisionListener::CollisionListener() {
    ++s_epoch;
    ++s_live;
}

CollisionListener::~CollisionListener() {
    ++s_epoch;
    --s_live;
}

}  // namespace Engine
