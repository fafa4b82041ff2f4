/*
 * Builds the rows that edit the player's level, trophies and coins, plus the button that resets
 * the whole profile. The value rows read and write the profile in memory through player(), and the
 * save comes when the page hides. The reset button instead hands over to DebugProfileReset, which
 * saves by itself.
 */
#include "debug/DebugProfilePopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugProfileReset.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugValueControl.h"
#include "foundation/FeatureManagerBase.h"
#include "foundation/InitializationManager.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

ProfilePlayer& player() {
    return Profile::instance().player();
}

// Every feature manager, in start order, may open its gate for the new level; their answers do not matter.
void TryToUnlockFeatures() {
    const InitializationManager* managers = InitializationManager::instance.get();
    if (!managers) return;
    // The cast skips managers that are not feature managers.
    for (const auto& manager : managers->featureManagers())
        if (auto* feature = dynamic_cast<FeatureManagerBase*>(manager.get())) feature->TryToUnlock();
}

}  // namespace

void DebugProfilePopup::OnCloudDataSaved() {
    DebugProfileReset::OnCloudDataSaved();
}

void DebugProfilePopup::CreateControls(Engine::Transform* parent) {
    DebugValueControl::Create(
        parent, "Current Level", [] { return player().level(); },
        [](int level) {
            // The level goes in first, so a manager that checks it while trying to unlock sees the
            // new value.
            player().SetLevel(level);
            TryToUnlockFeatures();
        },
        [] { player().SetLevel(0); }, 0, MAX_VALUE, true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Trophies", [] { return player().trophies(); }, [](int value) { player().SetTrophies(value); }, nullptr,
        0, MAX_VALUE, true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Coins", [] { return player().coins(); }, [](int value) { player().SetCoins(value); }, nullptr, 0,
        MAX_VALUE, true, true);
    DebugSpacerControl::Create(parent);
    // Run gets the page's own ShowToast, so both the success and the failure message appear in the
    // popup hosting this page.
    DebugButtonControl::Create(
        parent, "Reset Profile", [this] { DebugProfileReset::Run([this](const std::string& m) { ShowToast(m); }); },
        nullptr, DebugButtonControl::Style::CRITICAL, true, true);
}

}  // namespace Corvane
