#pragma once
// "Remote Data": the parameters last received from remote configuration, each as its name over its value
// on one line; a configuration parameter whose key the local configuration lacks (and which the client
// therefore never applies) is marked with a red bullet.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugRemoteDataPopup final : public DebugPopupBase {
public:
    static constexpr const char* NO_DATA_TEXT = "No Remote Data Defined";

    std::string title() const override { return "Remote Data"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
