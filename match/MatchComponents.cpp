/*
 * Ties the match's component types to the text names by which the engine's registry knows them,
 * after the presentation parts they rely on. It is one flat list with no state of its own, and it
 * has to run before anything looks these components up by name.
 */
#include "match/MatchComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "match/AutoHint.h"
#include "match/Board.h"
#include "match/BoardScanAnimation.h"
#include "match/Collector.h"
#include "match/CollectorSlot.h"
#include "match/Combo.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/Walls.h"
#include "match/content/BoosterManager.h"
#include "match/content/EmoteManager.h"
#include "match/content/ItemManager.h"
#include "match/content/StageManager.h"
#include "ui/PresentationComponents.h"

namespace Corvane {

void RegisterMatchComponents() {
    // The match plays effects and its booster overlays relay their cues through the presentation parts.
    RegisterPresentationComponents();
    // The text is independent of the C++ type name. A class can be renamed freely, but changing
    // its string here breaks the scenes and templates that use the old one.
    Engine::ComponentRegistry::Register<Item>("Item");
    Engine::ComponentRegistry::Register<Walls>("Walls");
    Engine::ComponentRegistry::Register<Board>("Board");
    Engine::ComponentRegistry::Register<CollectorSlot>("CollectorSlot");
    Engine::ComponentRegistry::Register<Collector>("Collector");
    Engine::ComponentRegistry::Register<Combo>("Combo");
    Engine::ComponentRegistry::Register<Level>("Level");
    Engine::ComponentRegistry::Register<AutoHint>("AutoHint");
    Engine::ComponentRegistry::Register<BoardScanAnimation>("BoardScanAnimation");
    Engine::ComponentRegistry::Register<ItemManager>("ItemManager");
    Engine::ComponentRegistry::Register<StageManager>("StageManager");
    Engine::ComponentRegistry::Register<BoosterManager>("BoosterManager");
    Engine::ComponentRegistry::Register<EmoteManager>("EmoteManager");
}

}  // namespace Corvane
