#pragma once
// One booster's portrait in its rarity frame, bound by child name; the match HUD's booster bar and the
// screens' cards use it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "foundation/types/BoosterType.h"

namespace Corvane {

class BoosterCard final : public Engine::Component {
public:
    // Binds "Portrait", "FrameBronze", "FrameSilver" and "FrameGold" (inactive ones too) and collects every
    // graphic of the card.
    void Init();
    // The type's portrait and exactly the frame of its rarity; a type the catalogue lacks hides the card.
    void Show(BoosterType type);
    void Hide();
    // Sets the colour of every collected graphic.
    void SetColor(const Engine::Color& color);

    Engine::RawImage* portrait() const { return m_portrait.get(); }
    const std::vector<Engine::Ref<Engine::Graphic>>& graphics() const { return m_graphics; }

private:
    Engine::Ref<Engine::RawImage> m_portrait;
    Engine::Ref<Engine::Node> m_frameBronze;
    Engine::Ref<Engine::Node> m_frameSilver;
    Engine::Ref<Engine::Node> m_frameGold;
    std::vector<Engine::Ref<Engine::Graphic>> m_graphics;
};

}  // namespace Corvane
