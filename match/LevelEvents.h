#pragma once
// The match controller's events that the parts it drives (the combo meter, the boosters, the scan wave)
// listen to. They live here, below the controller, so those parts do not depend on it: the controller
// names the same objects as its own static members,
//
//     static inline auto& OnMatch = LevelEvents::OnMatch;
//
// so `Level::OnMatch` and `LevelEvents::OnMatch` are one event.
#include <vector>

#include "engine/core/Event.h"

namespace Corvane {

class Item;
class Level;

struct LevelEvents {
    // The end of every scored trio (a collector merge or a booster's trio): the level, the three items,
    // the points added, whether it was a bonus trio. Raised after the score, the extra time and the
    // board-cleared switch.
    static inline Engine::Event<Level&, const std::vector<Item*>&, int, bool> OnMatch;
};

}  // namespace Corvane
