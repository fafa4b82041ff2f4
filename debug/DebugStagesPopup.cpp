#include "debug/DebugStagesPopup.h"

#include "debug/DebugHeaderControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleGroupControl.h"
#include "debug/DebugValueControl.h"
#include "foundation/Utils.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"

namespace Corvane {

void DebugStagesPopup::CreateControls(Engine::Transform* parent) {
    std::vector<std::string> texts;
    std::vector<DebugData> data;
    if (const StageManager* stages = StageManager::instance.get()) {
        for (const StageProperties& stage : stages->properties()) {
            texts.push_back(Utils::ToTitleCase(stage.id));
            data.emplace_back(stage.id);
        }
    }
    DebugHeaderControl::Create(parent, "Current Stage");
    DebugToggleGroupControl::Create(
        parent, texts, data, [] { return DebugData(Profile::instance().player().stage()); },
        [this](const DebugData& chosen) {
            const std::string* id = chosen.get<std::string>();
            if (!id) return;
            StageManager::SetCurrentStage(*id);  // the same stage changes nothing
            Profile::instance().Save();
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Stage Levels Played", [] { return Profile::instance().player().stats().stageLevelsPlayed; },
        [](int value) { Profile::instance().player().stats().stageLevelsPlayed = value; }, nullptr, 0, 1000, true,
        true);
}

}  // namespace Corvane
