#include "debug/DebugRatingPopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugDateTimeControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugValueControl.h"
#include "profile/Profile.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {

namespace {

ProfileRating& rating() {
    return Profile::instance().rating();
}

}  // namespace

void DebugRatingPopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast(RESET_MESSAGE);
            rating().Reset();
            Profile::instance().Save();
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Show Popup",
        [] {
            if (PopupManager* popups = PopupManager::instance.get()) popups->Show(POPUP_ID);
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Stars Rated", [] { return rating().starsRated(); }, [](int value) { rating().SetStarsRated(value); },
        nullptr, 0, 5, true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Times Rated", [] { return rating().ratedCounter(); },
        [](int value) { rating().SetRatedCounter(value); }, nullptr, 0, 2, true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Rated on Level", [] { return rating().lastRatedLevel(); },
        [](int value) { rating().SetLastRatedLevel(value); }, nullptr, 0, 5000, true, true);
    DebugSpacerControl::Create(parent);
    DebugDateTimeControl::Create(
        parent, "Last Prompt", [] { return rating().lastPrompt(); },
        [](const Engine::DateTime& date) { rating().SetLastPrompt(date); }, true, true);
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "Times Prompted", [] { return std::to_string(rating().promptCounter()); }, true, false);
    DebugLabelControl::Create(
        parent, "Rated", [] { return std::string(rating().rated() ? "Yes" : "No"); }, false, true);
}

}  // namespace Corvane
