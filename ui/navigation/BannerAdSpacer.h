#pragma once
// Shrinks a UI rectangle from the bottom by the height of the advertising banner while the banner shows,
// so nothing the player needs sits under it. The offset is the banner's 50 points in canvas units of the
// nearest canvas scaler above (reference height 1920 without one). The spacer follows the banner's
// events and, every frame, its real state.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

class BannerAdSpacer final : public Engine::Component {
public:
    static constexpr float BANNER_HEIGHT_IN_POINTS = 50.0f;
    static constexpr float DEFAULT_REFERENCE_HEIGHT = 1920.0f;

    bool visible() const { return m_visible; }
    // Bottom edge at the offset when true, at 0 when false; the left edge stays.
    void SetVisible(bool value);
    float offset() const { return m_offset; }
    // The banner height in canvas units for this display: ceil(reference height x dpi / 160 x 50 /
    // display height in pixels).
    float ComputeOffset() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    float m_offset = 0.0f;
    bool m_visible = false;
    Engine::Subscription m_bannerShown;
    Engine::Subscription m_bannerHidden;
};

}  // namespace Corvane
