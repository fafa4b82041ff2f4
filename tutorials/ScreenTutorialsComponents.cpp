/*
 * Pairs tutorial classes with string names in the component registry, through explicit calls that
 * take effect when the function runs, not at program start.
 */
#include "tutorials/ScreenTutorialsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tutorials/AvatarSelectionTutorial.h"
#include "tutorials/BoosterSelectionTutorial.h"
#include "tutorials/BoosterUnlockedTutorial.h"
#include "tutorials/FinalMatchTutorial.h"
#include "tutorials/FreeBoosterBoxTutorial.h"
#include "tutorials/FriendIntroTutorial.h"
#include "tutorials/MatchLostTutorial.h"
#include "tutorials/NicknameSelectionTutorial.h"
#include "tutorials/PartingWordsTutorial.h"
#include "tutorials/RisingStarTutorial.h"
#include "tutorials/ZeroBoostersTutorial.h"

namespace Corvane {

void RegisterScreenTutorialsComponents() {
    // The class and the string are separate arguments, so the compiler does not notice when they
    // stop matching: renaming a class leaves its registered name as it was. A further tutorial
    // needs its header included above as well as a line here, because the class is used as a
    // template argument.
    Engine::ComponentRegistry::Register<FriendIntroTutorial>("FriendIntroTutorial");
    Engine::ComponentRegistry::Register<FinalMatchTutorial>("FinalMatchTutorial");
    Engine::ComponentRegistry::Register<PartingWordsTutorial>("PartingWordsTutorial");
    Engine::ComponentRegistry::Register<BoosterUnlockedTutorial>("BoosterUnlockedTutorial");
    Engine::ComponentRegistry::Register<BoosterSelectionTutorial>("BoosterSelectionTutorial");
    Engine::ComponentRegistry::Register<ZeroBoostersTutorial>("ZeroBoostersTutorial");
    Engine::ComponentRegistry::Register<NicknameSelectionTutorial>("NicknameSelectionTutorial");
    Engine::ComponentRegistry::Register<AvatarSelectionTutorial>("AvatarSelectionTutorial");
    Engine::ComponentRegistry::Register<FreeBoosterBoxTutorial>("FreeBoosterBoxTutorial");
    Engine::ComponentRegistry::Register<MatchLostTutorial>("MatchLostTutorial");
    Engine::ComponentRegistry::Register<RisingStarTutorial>("RisingStarTutorial");
}

}  // namespace Corvane
