#pragma once
// "Rating": the stored data of the rate-the-game prompt, editable in memory, and the prompt itself on
// request.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugRatingPopup final : public DebugPopupBase {
public:
    static constexpr const char* RESET_MESSAGE = "Rating data was reset";
    static constexpr const char* POPUP_ID = "rateUs";

    std::string title() const override { return "Rating"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
