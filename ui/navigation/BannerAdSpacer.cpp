/*
 * Moves the bottom edge of a rectangle between 0 and the computed banner height. Events call
 * SetVisible directly, while Update compares the last applied state with the banner's own. The
 * height is computed in OnEnable and Start, and SetVisible uses the stored value.
 */
#include "ui/navigation/BannerAdSpacer.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/navigation/BannerState.h"

namespace Corvane {

float BannerAdSpacer::ComputeOffset() const {
    float referenceHeight = DEFAULT_REFERENCE_HEIGHT;
    if (auto* scaler = GetComponentInParent<Engine::CanvasScaler>()) referenceHeight = scaler->referenceResolution().y;
    const float screenHeight = static_cast<float>(Engine::Application::displayHeight());
    // Avoids a division by zero when the display reports no height; the offset is then 0.
    if (screenHeight <= 0.0f) return 0.0f;
    // At 480 dpi, 50 points are 150 pixels; on a display 2400 pixels high with reference height
    // 1920 that gives 120 units.
    return std::ceil(referenceHeight * (Engine::Application::dpi() / 160.0f * BANNER_HEIGHT_IN_POINTS / screenHeight));
}

void BannerAdSpacer::OnEnable() {
    m_bannerShown = BannerState::OnBannerShown.Subscribe(this, [this] { SetVisible(true); });
    m_bannerHidden = BannerState::OnBannerHidden.Subscribe(this, [this] { SetVisible(false); });
    m_offset = ComputeOffset();
}

void BannerAdSpacer::OnDisable() {
    m_bannerShown.Reset();
    m_bannerHidden.Reset();
}

void BannerAdSpacer::Start() {
    m_rectTransform = Engine::RectTransform::Of(node());
    BannerState* banner = BannerState::Current();
    if (banner && banner->CanShowBanner()) {
        m_offset = ComputeOffset();
        SetVisible(true);
    }
}

void BannerAdSpacer::SetVisible(bool value) {
    m_visible = value;
    // Looks the rectangle up here too, because a call can come before Start has done so.
    if (!m_rectTransform) m_rectTransform = Engine::RectTransform::Of(node());
    const Engine::Vector2 offsetMin = m_rectTransform->offsetMin();
    m_rectTransform->SetOffsetMin(Engine::Vector2(offsetMin.x, value ? m_offset : 0.0f));
}

void BannerAdSpacer::Update() {
    BannerState* banner = BannerState::Current();
    const bool showing = banner && banner->bannerShowing();
    // Writes the rectangle only on a change, and catches changes whose events came while this
    // component was unsubscribed.
    if (m_visible != showing) SetVisible(showing);
}

}  // namespace Corvane
