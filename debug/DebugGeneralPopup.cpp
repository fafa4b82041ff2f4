/*
 * Builds a page of two switches followed by blocks of read-only facts, and manages the frame-rate
 * meter that one of the switches controls. The switches are given functions, so they work on live
 * state, whereas the labels receive text worked out while the page is being built. The meter is
 * held in a process-wide reference rather than by the page, so a newly built page finds the one an
 * earlier page created.
 */
#include "debug/DebugGeneralPopup.h"

#include <cstdio>

#include "debug/DebugLabelControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/RuntimeScope.h"
#include "engine/platform/TextCase.h"
#include "foundation/TextFormat.h"
#include "profile/Profile.h"
#include "screens/MatchScreen.h"
#include "services/attribution/AttributionEventReporter.h"
#include "services/attribution/DeepLinkManager.h"

namespace Corvane {

namespace {

// Shared by every General page of the process; let go with the runtime.
Engine::Ref<Engine::Node>& FpsMeterRef() {
    static Engine::Ref<Engine::Node> meter;
    // A static initialiser runs once, so the clean-up is registered on the first call and not
    // again. It empties the reference, and a later switch-on can then create a new meter.
    static const bool registered = [] {
        Engine::RuntimeScope::Register("DebugGeneralPopup fpsMeter", [] { meter = nullptr; });
        return true;
    }();
    (void)registered;
    return meter;
}

// Up to six significant digits without trailing zeros: 44 gives "44" and 0.5 gives "0.5", where
// std::to_string would give "44.000000".
std::string PlainNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// All entries are in lower case. The engine's entry is built from ENGINE_NAME, so it follows that
// constant; at present it reads "engine version".
std::set<std::string> DebugGeneralPopup::keywords() const {
    return {"fps",        "app id",    Engine::TextCase::ToLowerInvariant(ENGINE_NAME) + " version",
            "device",     "os",        "memory",
            "resolution", "safe area", "language",
            "link",       "sessions"};
}

std::string DebugGeneralPopup::FormatLink() {
    const DeepLinkManager* links = DeepLinkManager::instance.get();
    // A copy, so the erasing below leaves the manager's own link intact.
    std::string link = links ? links->url : std::string();
    static constexpr std::string_view SCHEME = "https://";
    // Removes every occurrence, not just a leading one. The search resumes at the same position
    // because the erase has moved the following text there, so two prefixes in a row both go. Each
    // pass shortens the string, which ends the loop.
    for (std::size_t at = link.find(SCHEME); at != std::string::npos; at = link.find(SCHEME, at))
        link.erase(at, SCHEME.size());
    return link.empty() ? "-" : link;
}

Engine::Node* DebugGeneralPopup::fpsMeter() {
    return FpsMeterRef().get();
}

// The node's own active flag is the state; no second flag has to be kept in step. No meter counts
// as not showing.
bool DebugGeneralPopup::fpsMeterShowing() {
    const Engine::Node* meter = fpsMeter();
    return meter && meter->activeSelf();
}

void DebugGeneralPopup::SetFpsMeterShowing(bool show) {
    Engine::Ref<Engine::Node>& meter = FpsMeterRef();
    // Created on the first call and reused afterwards. With no parent given, it does not belong to
    // the debug page and can outlive it. If nothing could be created the reference stays null, and
    // the next call tries again.
    if (!meter) meter = Engine::Resources::Instantiate(FPS_METER_PATH, nullptr);
    if (meter) meter->SetActive(show);
}

void DebugGeneralPopup::CreateControls(Engine::Transform* parent) {
    // The last two arguments mark the first and last row of a block. A row added at either end of
    // a block must take over the mark from its neighbour.
    DebugToggleSwitchControl::Create(parent, "FPS Meter", fpsMeterShowing, SetFpsMeterShowing, true, false);
    DebugToggleSwitchControl::Create(parent, "Show Debug Info", MatchScreen::showDebug, MatchScreen::SetShowDebug,
                                     false, true);
    DebugSpacerControl::Create(parent);

    using Engine::Application;
    DebugLabelControl::Create(parent, "App ID", Application::identifier(), true, false);
    DebugLabelControl::Create(parent, std::string(ENGINE_NAME) + " Version", Application::engineVersion(), false,
                              false);
    DebugLabelControl::Create(parent, "Debug Build", "False", false, true);
    DebugSpacerControl::Create(parent);

    const Engine::Rect safeArea = Application::safeArea();
    Profile& profile = Profile::instance();
    DebugLabelControl::Create(parent, "Device", Application::deviceModel(), true, false);
    DebugLabelControl::Create(parent, "OS", Application::operatingSystem(), false, false);
    DebugLabelControl::Create(parent, "Memory", TextFormat::Format("{0:N0} MB", {Application::systemMemorySize()}),
                              false, false);
    DebugLabelControl::Create(
        parent, "Resolution",
        std::to_string(Application::displayWidth()) + " x " + std::to_string(Application::displayHeight()), false,
        false);
    // The lower and upper vertical edges of the safe area, such as "44 - 2388".
    DebugLabelControl::Create(parent, "Safe Area", PlainNumber(safeArea.yMin()) + " - " + PlainNumber(safeArea.yMax()),
                              false, false);
    DebugLabelControl::Create(parent, "Country",
                              Engine::TextCase::ToUpperInvariant(profile.segmentation().countryCode()), false, false);
    DebugLabelControl::Create(parent, "Language", Application::systemLanguage(), false, true);
    DebugSpacerControl::Create(parent);

    const auto& campaign = AttributionEventReporter::campaign();
    DebugLabelControl::Create(parent, "Link", FormatLink(), true, false);
    // The campaign may be absent, so it is tested before it is read; the row then shows an empty
    // value, unlike the link's "-".
    DebugLabelControl::Create(parent, "Campaign", campaign ? *campaign : std::string(), false, true);
    DebugSpacerControl::Create(parent);

    // The dates go through the label's own FormatDate, so they all look alike.
    const ProfileMeta& meta = profile.meta();
    DebugLabelControl::Create(parent, "Sessions", std::to_string(meta.sessions()), true, false);
    DebugLabelControl::Create(parent, "Created", DebugLabelControl::FormatDate(meta.createdTimestamp()), false, false);
    DebugLabelControl::Create(parent, "Start", DebugLabelControl::FormatDate(meta.currentSessionStart()), false, false);
    DebugLabelControl::Create(parent, "Start (prev.)", DebugLabelControl::FormatDate(meta.previousSessionStart()),
                              false, false);
    DebugLabelControl::Create(parent, "End (prev.)", DebugLabelControl::FormatDate(meta.previousSessionEnd()), false,
                              true);
}

}  // namespace Corvane
