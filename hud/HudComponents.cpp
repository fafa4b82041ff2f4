/*
 * Ties each HUD class to a text key in one flat run of calls on the shared ComponentRegistry.
 * Nothing is built here and no call uses the result of another, so their order carries no meaning.
 * The emote views rely on the components being on their nodes already: they search with
 * GetComponent or the Utils binders and skip a part that isn't found.
 */
#include "hud/HudComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "hud/BoardClearedFeedback.h"
#include "hud/BoardOverlay.h"
#include "hud/BonusItemsVisual.h"
#include "hud/BoosterCard.h"
#include "hud/BoosterOverlay.h"
#include "hud/BoosterVisual.h"
#include "hud/ComboVisual.h"
#include "hud/EmoteButton.h"
#include "hud/EmoteFeedback.h"
#include "hud/EmotePanel.h"
#include "hud/EmotePanelElement.h"
#include "hud/EmoteVisual.h"
#include "hud/InputRestoredFeedback.h"
#include "hud/LevelEndedFeedback.h"
#include "hud/PlayerVisual.h"
#include "hud/PointerVisual.h"
#include "hud/RoundFeedback.h"
#include "hud/ScoreCounter.h"
#include "hud/ScoreFeedback.h"
#include "hud/Scoreboard.h"
#include "hud/TurnCounter.h"
#include "hud/TurnFeedback.h"
#include "hud/TurnTimer.h"
#include "hud/TurnTimerElement.h"
#include "hud/match_start/MatchStartOpponentSpinner.h"
#include "hud/match_start/MatchStartOverlay.h"

namespace Corvane {

// Belongs before the HUD template is built, as the names have to be known by then. The string is
// the key and the template argument the class behind it; the two are equal throughout, but only by
// convention, so renaming a class alone leaves its key as it was.
void RegisterHudComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<PlayerVisual>("PlayerVisual");
    ComponentRegistry::Register<BoosterVisual>("BoosterVisual");
    ComponentRegistry::Register<BoosterCard>("BoosterCard");
    ComponentRegistry::Register<BoosterOverlay>("BoosterOverlay");
    ComponentRegistry::Register<EmoteVisual>("EmoteVisual");
    ComponentRegistry::Register<EmoteButton>("EmoteButton");
    ComponentRegistry::Register<EmotePanel>("EmotePanel");
    // EmotePanel::Init looks for this component on each slot's child and adds none itself, so a
    // slot has an element only if the child already carries one.
    ComponentRegistry::Register<EmotePanelElement>("EmotePanelElement");
    ComponentRegistry::Register<EmoteFeedback>("EmoteFeedback");
    ComponentRegistry::Register<InputRestoredFeedback>("InputRestoredFeedback");
    ComponentRegistry::Register<Scoreboard>("Scoreboard");
    ComponentRegistry::Register<ScoreCounter>("ScoreCounter");
    ComponentRegistry::Register<ScoreFeedback>("ScoreFeedback");
    ComponentRegistry::Register<TurnCounter>("TurnCounter");
    ComponentRegistry::Register<TurnTimer>("TurnTimer");
    ComponentRegistry::Register<TurnTimerElement>("TurnTimerElement");
    ComponentRegistry::Register<ComboVisual>("ComboVisual");
    ComponentRegistry::Register<BonusItemsVisual>("BonusItemsVisual");
    ComponentRegistry::Register<BoardOverlay>("BoardOverlay");
    ComponentRegistry::Register<RoundFeedback>("RoundFeedback");
    ComponentRegistry::Register<TurnFeedback>("TurnFeedback");
    ComponentRegistry::Register<BoardClearedFeedback>("BoardClearedFeedback");
    ComponentRegistry::Register<LevelEndedFeedback>("LevelEndedFeedback");
    ComponentRegistry::Register<PointerVisual>("PointerVisual");
    ComponentRegistry::Register<MatchStartOverlay>("MatchStartOverlay");
    ComponentRegistry::Register<MatchStartOpponentSpinner>("MatchStartOpponentSpinner");
}

}  // namespace Corvane
