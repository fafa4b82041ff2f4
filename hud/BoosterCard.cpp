/*
 * Shows a booster type as a portrait plus one rarity frame, and tints the whole card. Init must
 * run first, since Show and SetColor work on the children and graphics it gathers.
 */
#include "hud/BoosterCard.h"

#include "engine/core/Node.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/content/BoosterManager.h"

namespace Corvane {

void BoosterCard::Init() {
    Utils::BindComponent(m_portrait, "Portrait", &node());
    Utils::BindObject(m_frameBronze, "FrameBronze", &node());
    Utils::BindObject(m_frameSilver, "FrameSilver", &node());
    Utils::BindObject(m_frameGold, "FrameGold", &node());
    // Emptied first so a second Init does not list a graphic twice.
    m_graphics.clear();
    for (Engine::Graphic* graphic : node().GetComponentsInChildren<Engine::Graphic>(true))
        m_graphics.emplace_back(graphic);
}

void BoosterCard::Show(BoosterType type) {
    const BoosterManager* boosters = BoosterManager::instance.get();
    const BoosterProperties* properties = boosters ? boosters->GetProperties(type) : nullptr;
    // Covers both a missing manager and a type it has no properties for; a later Show with a known
    // type turns the card back on.
    if (!properties) {
        node().SetActive(false);
        return;
    }
    node().SetActive(true);
    Hud::SetTexture(m_portrait.get(), properties->portrait);
    Hud::SetActive(m_frameBronze.get(), properties->rarity == BoosterRarity::BRONZE);
    Hud::SetActive(m_frameSilver.get(), properties->rarity == BoosterRarity::SILVER);
    Hud::SetActive(m_frameGold.get(), properties->rarity == BoosterRarity::GOLD);
}

void BoosterCard::Hide() {
    node().SetActive(false);
}

void BoosterCard::SetColor(const Engine::Color& color) {
    for (const auto& ref : m_graphics)
        if (Engine::Graphic* graphic = ref.get()) graphic->SetColor(color);
}

}  // namespace Corvane
