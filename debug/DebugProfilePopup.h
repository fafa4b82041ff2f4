#pragma once
// "Profile": the player's level, trophies and coins, and the full profile reset. A level written through
// its row gives every feature manager the chance to unlock at once; the row's reset sets level 0 without
// that pass.
#include <set>
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugProfilePopup final : public DebugPopupBase {
public:
    static constexpr int MAX_VALUE = 999999;

    std::string title() const override { return "Profile"; }
    std::set<std::string> keywords() const override { return {"level", "trophies", "coins", "reset"}; }

    // Quits the application: the cloud backup's answer to the save of a reset profile.
    static void OnCloudDataSaved();

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
