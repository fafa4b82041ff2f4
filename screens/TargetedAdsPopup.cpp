/*
 * Shows a text about ads with tappable links and stores the player's consent answer. OnShow reads
 * the mode first, because the body text, the link targets, the back key and the analytics events
 * all depend on it. Each update checks for a tap on a link, while the accept and decline buttons
 * save the answer and close the popup.
 */
#include "screens/TargetedAdsPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/StringManager.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "screens/AdConsent.h"
#include "screens/PointerInput.h"
#include "services/legal/Legal.h"
#include "ui/navigation/NavigationInput.h"
#include "ui/navigation/ScreenManager.h"

namespace Corvane {

namespace {

int ChannelByte(float channel) {
    // nearbyint keeps the default rounding, half to even: 0.5 gives 127.5, which becomes 128.
    return static_cast<int>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string TargetedAdsPopup::LinkColorHex(const Engine::Color& color) {
    // Six digits and the terminator fit in the buffer. Alpha is left out: red 1, green 0.5, blue 0
    // gives "ff8000".
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02x%02x%02x", ChannelByte(color.r), ChannelByte(color.g),
                  ChannelByte(color.b));
    return digits;
}

std::string TargetedAdsPopup::FormatLinks(std::string_view text, const Engine::Color& color) {
    const std::string hex = LinkColorHex(color);
    std::string result(text);
    // The link tag stays innermost and the closing tags come in reverse order, so the markup nests
    // properly.
    StringManager::ReplaceAll(result, "<link>", "<u color=#" + hex + "><color=#" + hex + "><link>");
    StringManager::ReplaceAll(result, "</link>", "</link></color></u>");
    return result;
}

void TargetedAdsPopup::LoadFields(const Engine::Fields& fields) {
    fields.Read("linkColor", m_linkColor);
}

void TargetedAdsPopup::OnInit() {
    Utils::BindComponent(m_bodyText, "BodyText", &node());
}

TargetedAdsPopup::Mode TargetedAdsPopup::ReadMode(const Params& param) {
    // The mode is an integer enumeration: an opener may pass the enumeration or its number.
    if (const std::any* value = param.Find(MODE_PARAM)) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // value stored as the enumeration falls through to GetParam. A number other than CONSENT
        // counts as REWARDED_VIDEO.
        if (const int* number = std::any_cast<int>(value))
            return *number == static_cast<int>(Mode::CONSENT) ? Mode::CONSENT : Mode::REWARDED_VIDEO;
    }
    return GetParam(param, MODE_PARAM, Mode::REWARDED_VIDEO);
}

void TargetedAdsPopup::OnShow(const Params& param) {
    m_mode = ReadMode(param);
    std::string body;
    if (StringManager::instance) {
        if (auto text =
                StringManager::instance->GetString(m_mode == Mode::CONSENT ? CONSENT_BODY_ID : REWARDED_VIDEO_BODY_ID))
            body = *text;
    }
    // Set even when no string was found, so a text from an earlier showing does not remain.
    if (m_bodyText) m_bodyText->SetText(FormatLinks(body, m_linkColor));
    if (m_mode == Mode::CONSENT && AnalyticsManager::instance) {
        const std::string location = ScreenManager::instance ? ScreenManager::instance->currentScreenName() : "";
        AnalyticsManager::instance->ReportEvent("uiInteraction", "uiType", std::string("popup"), "uiName",
                                                node().name(), "uiLocation", location);
    }
}

void TargetedAdsPopup::OnUpdate() {
    CheckTextLinkClicks();
}

void TargetedAdsPopup::OnBackKey() {
    // The first-start question must be answered; the reminder can be put away once an answer exists.
    if (m_mode != Mode::REWARDED_VIDEO || AdConsent::Get() == Consent::UNKNOWN) return;
    if (!NavigationInput::KeyDown(Engine::KeyCode::ESCAPE)) return;
    NavigationInput::ConsumeKey(Engine::KeyCode::ESCAPE);
    // True marks the close as cancelled; an answer closes with false.
    Close(true);
}

void TargetedAdsPopup::CheckTextLinkClicks() {
    if (!m_bodyText) return;
    Engine::Vector2 point;
    if (!PointerInput::PrimaryPointerDown(point)) return;
    const int link = m_bodyText->FindIntersectingLink(point);
    if (link < 0) return;
    const std::string& country = Profile::instance().segmentation().countryCode();
    // The order of links in the text matters: in consent mode the first opens the terms and later
    // ones the privacy policy. In the other mode even the first opens the privacy policy.
    if (m_mode == Mode::CONSENT && link == 0)
        Legal::OpenTermsOfService(country);
    else
        Legal::OpenPrivacyPolicy(country);
}

void TargetedAdsPopup::OnButtonClicked(const std::string& name) {
    if (m_mode == Mode::CONSENT && AnalyticsManager::instance)
        AnalyticsManager::instance->ReportEvent("uiInteraction", "uiType", std::string("button"), "uiName", name,
                                                "uiLocation", node().name());
    // The answer is stored before Close, so code that reacts to the closing can already read it.
    if (name == "AcceptButton")
        AdConsent::Set(Consent::GRANTED);
    else if (name == "DeclineButton")
        AdConsent::Set(Consent::DENIED);
    else
        return;  // the dimmer's "CloseButton" included: only an answer closes it
    Close(false);
}

}  // namespace Corvane
