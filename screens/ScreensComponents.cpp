/*
 * Ties the component classes of the screens, popups, overlays and their smaller elements to string
 * names in the engine's component registry. There is one entry point, a flat run of Register calls
 * with no branches and no state of its own. The includes above it supply the types used as
 * template arguments, so a new component needs both its header there and a call below.
 */
#include "screens/ScreensComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "screens/AvatarSelectionPopup.h"
#include "screens/AvatarSelectionPopupElement.h"
#include "screens/BonusFtueButton.h"
#include "screens/BonusFtuePopup.h"
#include "screens/BonusFtuePopupElement.h"
#include "screens/DailyTasksRewardElement.h"
#include "screens/DailyTasksVisual.h"
#include "screens/FreeBoosterBoxButton.h"
#include "screens/FreeBoosterBoxOverlay.h"
#include "screens/GenericPopup.h"
#include "screens/LanguageSelectionPopup.h"
#include "screens/LanguageSelectionPopupElement.h"
#include "screens/LevelQuitConfirmationPopup.h"
#include "screens/MainScreen.h"
#include "screens/MatchScreen.h"
#include "screens/NicknameSelectionPopup.h"
#include "screens/PlayerAvatar.h"
#include "screens/PostMatchScreen.h"
#include "screens/PreMatchBoosterElement.h"
#include "screens/PreMatchScreen.h"
#include "screens/ProfileCounter.h"
#include "screens/QuickSettingsPopup.h"
#include "screens/RewardElement.h"
#include "screens/RewardOverlay.h"
#include "screens/RewardReceiveFeedback.h"
#include "screens/SettingsPopup.h"
#include "screens/ShineEffect.h"
#include "screens/SplashScreen.h"
#include "screens/StorePanel.h"
#include "screens/StorePopup.h"
#include "screens/StorePopupElement.h"
#include "screens/TargetedAdsPopup.h"
#include "screens/TrophyProgressVisual.h"
#include "screens/UserSupportInputPopup.h"

namespace Corvane {

// In each call the string repeats the class name, but the compiler does not compare the two.
// Renaming a class leaves its string as it was, and a mistyped string still compiles, so check
// both sides when editing. Anything that looks up one of these names in the registry depends on
// this function having run first.
void RegisterScreensComponents() {
    Engine::ComponentRegistry::Register<SplashScreen>("SplashScreen");
    Engine::ComponentRegistry::Register<MatchScreen>("MatchScreen");
    Engine::ComponentRegistry::Register<TargetedAdsPopup>("TargetedAdsPopup");
    Engine::ComponentRegistry::Register<GenericPopup>("GenericPopup");
    Engine::ComponentRegistry::Register<QuickSettingsPopup>("QuickSettingsPopup");
    Engine::ComponentRegistry::Register<LevelQuitConfirmationPopup>("LevelQuitConfirmationPopup");
    // CoinCounter and TrophyCounter are registered as two separate types, although no header above
    // bears either name.
    Engine::ComponentRegistry::Register<CoinCounter>("CoinCounter");
    Engine::ComponentRegistry::Register<TrophyCounter>("TrophyCounter");
    Engine::ComponentRegistry::Register<PlayerAvatar>("PlayerAvatar");
    Engine::ComponentRegistry::Register<RewardElement>("RewardElement");
    Engine::ComponentRegistry::Register<PostMatchScreen>("PostMatchScreen");
    Engine::ComponentRegistry::Register<PreMatchScreen>("PreMatchScreen");
    Engine::ComponentRegistry::Register<PreMatchBoosterElement>("PreMatchBoosterElement");
    Engine::ComponentRegistry::Register<AvatarSelectionPopup>("AvatarSelectionPopup");
    Engine::ComponentRegistry::Register<AvatarSelectionPopupElement>("AvatarSelectionPopupElement");
    Engine::ComponentRegistry::Register<NicknameSelectionPopup>("NicknameSelectionPopup");
    // SettingsPopup is registered, but the SoundSwitches it holds is not: that is a plain member
    // object, not a component, and it finds its switches by node name.
    Engine::ComponentRegistry::Register<SettingsPopup>("SettingsPopup");
    Engine::ComponentRegistry::Register<LanguageSelectionPopup>("LanguageSelectionPopup");
    Engine::ComponentRegistry::Register<LanguageSelectionPopupElement>("LanguageSelectionPopupElement");
    Engine::ComponentRegistry::Register<UserSupportInputPopup>("UserSupportInputPopup");
    Engine::ComponentRegistry::Register<StorePanel>("StorePanel");
    Engine::ComponentRegistry::Register<StorePopupElement>("StorePopupElement");
    Engine::ComponentRegistry::Register<StorePopup>("StorePopup");
    // The main screen with its bars and feature buttons, the seven-day bonus popup, the reward overlays,
    // the reward feedback and the box overlay.
    Engine::ComponentRegistry::Register<MainScreen>("MainScreen");
    Engine::ComponentRegistry::Register<TrophyProgressVisual>("TrophyProgressVisual");
    Engine::ComponentRegistry::Register<DailyTasksVisual>("DailyTasksVisual");
    Engine::ComponentRegistry::Register<DailyTasksRewardElement>("DailyTasksRewardElement");
    // RewardReceiveFeedback::Create looks for this component on the prefab it instantiates and
    // adds one only when the prefab has none.
    Engine::ComponentRegistry::Register<RewardReceiveFeedback>("RewardReceiveFeedback");
    Engine::ComponentRegistry::Register<FreeBoosterBoxButton>("FreeBoosterBoxButton");
    Engine::ComponentRegistry::Register<BonusFtueButton>("BonusFtueButton");
    // ShineEffect takes its period and sweep duration from loaded fields; a field that is not
    // supplied should be considered together with the defaults in its header.
    Engine::ComponentRegistry::Register<ShineEffect>("ShineEffect");
    Engine::ComponentRegistry::Register<BonusFtuePopup>("BonusFtuePopup");
    Engine::ComponentRegistry::Register<BonusFtuePopupElement>("BonusFtuePopupElement");
    Engine::ComponentRegistry::Register<RewardOverlay>("RewardOverlay");
    // The coin and booster overlays have names of their own beside RewardOverlay, so each of the
    // three can be registered and told apart.
    Engine::ComponentRegistry::Register<CoinRewardOverlay>("CoinRewardOverlay");
    Engine::ComponentRegistry::Register<BoosterRewardOverlay>("BoosterRewardOverlay");
    Engine::ComponentRegistry::Register<FreeBoosterBoxOverlay>("FreeBoosterBoxOverlay");
}

}  // namespace Corvane
