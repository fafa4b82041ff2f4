#pragma once
// The question whether adverts may be personalised, in two modes: CONSENT, the first-start question of the
// splash screen ("targetedAdsConsent"), which only Accept or Decline can close; and REWARDED_VIDEO
// ("targetedAdsRewardedVideo"), the reminder shown before a video that needs the consent, which Escape
// also closes once the consent is known. The answer is stored as the advertising consent. The body's
// links open the terms of service and the privacy policy for the player's country.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "ui/navigation/Popup.h"

namespace Corvane {

class TargetedAdsPopup final : public Popup {
public:
    enum class Mode : int { CONSENT = 0, REWARDED_VIDEO = 1 };

    static constexpr const char* CONSENT_BODY_ID = "targetedAdsConsentPopupBody";
    static constexpr const char* REWARDED_VIDEO_BODY_ID = "targetedAdsRewardedVideoPopupBody";
    static constexpr const char* MODE_PARAM = "mode";

    // Every "<link>" ... "</link>" drawn underlined in `color`: "<u color=#H><color=#H><link>" and
    // "</link></color></u>", H the six lower-case hex digits of the colour's red, green and blue.
    static std::string FormatLinks(std::string_view text, const Engine::Color& color);
    // The six digits of FormatLinks: each channel clamped to 0..1, times 255, rounded half to even.
    static std::string LinkColorHex(const Engine::Color& color);

    Mode mode() const { return m_mode; }
    const Engine::Color& linkColor() const { return m_linkColor; }
    void SetLinkColor(const Engine::Color& color) { m_linkColor = color; }
    Engine::Text* bodyText() const { return m_bodyText.get(); }

    // Fields: "linkColor".
    void LoadFields(const Engine::Fields& fields) override;

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnUpdate() override;
    void OnBackKey() override;
    void OnButtonClicked(const std::string& name) override;

private:
    // On the frame the primary pointer goes down over a link of the body, opens that link's page.
    void CheckTextLinkClicks();
    static Mode ReadMode(const Params& param);

    Engine::Color m_linkColor{0.95f, 0.79f, 0.30f, 1.0f};
    Mode m_mode = Mode::REWARDED_VIDEO;
    Engine::Ref<Engine::Text> m_bodyText;
};

}  // namespace Corvane
