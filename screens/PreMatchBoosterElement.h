#pragma once
// One booster tile of the pre-match screen: the booster's portrait in its rarity frame, its stock and,
// on the selected tile only, the play button (with stock) or the buy-and-play button with the price
// (without). A booster the player has not unlocked shows its locked look. The tile's own buttons call
// the screen back directly: they are no screen buttons, so no tutorial filter stands between them.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "match/content/BoosterProperties.h"

namespace Corvane {

class PreMatchBoosterElement final : public Engine::Component {
public:
    using Callback = std::function<void(PreMatchBoosterElement*)>;

    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Elements/PreMatch/PreMatchBoosterElement";

    // Instantiates the tile under `parent` (scale 1, position 0), names its object by the booster's key
    // ("lightningStorm") and initialises it.
    static PreMatchBoosterElement* Create(Engine::Node& parent, const BoosterProperties& booster, Callback playCallback,
                                          Callback selectCallback);

    void Init(const BoosterProperties& booster, Callback playCallback, Callback selectCallback);
    // The look from the profile's stock: locked, or unlocked with count, price and buttons.
    void Refresh();
    // Only a selected tile offers play or buy-and-play; without `animate` the look jumps to its end state.
    void SetSelected(bool selected, bool animate);

    void OnSelectClicked();
    void OnPlayClicked();

    const BoosterProperties& booster() const { return m_booster; }
    void SetBooster(const BoosterProperties& value) { m_booster = value; }
    bool selected() const { return m_selected; }
    bool locked() const;
    int count() const;

private:
    void ShowButtons();

    BoosterProperties m_booster;
    Callback m_playCallback;
    Callback m_selectCallback;
    bool m_selected = false;
    Engine::Ref<Engine::Node> m_unlockedContainer;
    Engine::Ref<Engine::Node> m_lockedContainer;
    Engine::Ref<Engine::RawImage> m_portrait;
    Engine::Ref<Engine::RawImage> m_lockedPortrait;
    Engine::Ref<Engine::Node> m_frameBronze;
    Engine::Ref<Engine::Node> m_frameSilver;
    Engine::Ref<Engine::Node> m_frameGold;
    Engine::Ref<Engine::Node> m_lockedBronze;
    Engine::Ref<Engine::Node> m_lockedSilver;
    Engine::Ref<Engine::Node> m_lockedGold;
    Engine::Ref<Engine::Text> m_counterText;
    Engine::Ref<Engine::Button> m_selectButton;
    Engine::Ref<Engine::Button> m_playButton;
    Engine::Ref<Engine::Button> m_buyAndPlayButton;
    Engine::Ref<Engine::Text> m_price;
    Engine::Ref<Engine::Animator> m_animator;
};

}  // namespace Corvane
