/*
 * Ties the progression's component classes to the text names by which the engine's component
 * registry knows them.
 */
#include "progression/ProgressionComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "progression/AvatarManager.h"
#include "progression/BonusFtueManager.h"
#include "progression/DailyTasksManager.h"
#include "progression/FreeBoosterBoxManager.h"
#include "progression/GeneralStoreSaleManager.h"
#include "progression/RewardManager.h"
#include "progression/StoreManager.h"
#include "progression/StorePurchaseHandler.h"
#include "progression/TrophyProgressManager.h"

namespace Corvane {

void RegisterProgressionComponents() {
    // Each string is a key that scene files hold, so it must stay as it is when its class is
    // renamed, or scenes using the old name no longer match. A new progression component needs
    // both its include and a line here before scenes can name it.
    Engine::ComponentRegistry::Register<AvatarManager>("AvatarManager");
    Engine::ComponentRegistry::Register<RewardManager>("RewardManager");
    Engine::ComponentRegistry::Register<TrophyProgressManager>("TrophyProgressManager");
    Engine::ComponentRegistry::Register<GeneralStoreSaleManager>("GeneralStoreSaleManager");
    Engine::ComponentRegistry::Register<DailyTasksManager>("DailyTasksManager");
    Engine::ComponentRegistry::Register<StoreManager>("StoreManager");
    Engine::ComponentRegistry::Register<StorePurchaseHandler>("StorePurchaseHandler");
    Engine::ComponentRegistry::Register<BonusFtueManager>("BonusFtueManager");
    Engine::ComponentRegistry::Register<FreeBoosterBoxManager>("FreeBoosterBoxManager");
}

}  // namespace Corvane
