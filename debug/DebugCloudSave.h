#pragma once
// "Cloud Save": saves, loads or deletes the profile's cloud copy by hand (the service reports its own
// results) and shows whether the backup is on and signed in.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugCloudSave final : public DebugPopupBase {
public:
    std::string title() const override { return "Cloud Save"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
