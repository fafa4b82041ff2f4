#pragma once
// "Segmentation": the player's source, skill and habit segments. The source and skill segments are set
// through the segmentation service (which saves and announces a change); the habit segment is written
// straight into the profile, unannounced and saved when the page hides. The three lists follow the profile
// every frame, so a segment the service changes shows at once.
#include <set>
#include <string>

#include "debug/DebugPopupBase.h"
#include "debug/DebugToggleGroupControl.h"
#include "engine/core/Ref.h"

namespace Corvane {

class DebugSegmentationPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Segmentation"; }
    std::set<std::string> keywords() const override {
        return {
            "skill segment", "source segment", "habit segment", "cpi", "cpe", "cpb", "pay", "org", "roi", "net", "tor"};
    }

    void CreateControls(Engine::Transform* parent) override;
    void Update() override;

private:
    Engine::Ref<DebugToggleGroupControl> m_sourceSegmentToggleGroup;
    Engine::Ref<DebugToggleGroupControl> m_skillSegmentToggleGroup;
    Engine::Ref<DebugToggleGroupControl> m_habitSegmentToggleGroup;
};

}  // namespace Corvane
