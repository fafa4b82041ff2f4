#include "match/MatchComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "match/Item.h"
#include "match/Walls.h"
#include "match/content/ItemManager.h"

namespace Corvane {

void RegisterMatchComponents() {
    Engine::ComponentRegistry::Register<Item>("Item");
    Engine::ComponentRegistry::Register<Walls>("Walls");
    Engine::ComponentRegistry::Register<ItemManager>("ItemManager");
}

}  // namespace Corvane
