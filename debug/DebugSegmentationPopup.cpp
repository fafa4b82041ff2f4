#include "debug/DebugSegmentationPopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugPageText.h"
#include "debug/DebugSpacerControl.h"
#include "engine/platform/TextCase.h"
#include "foundation/types/HabitSegment.h"
#include "foundation/types/SkillSegment.h"
#include "foundation/types/SourceSegment.h"
#include "profile/Profile.h"
#include "services/segmentation/SegmentationManager.h"

namespace Corvane {

namespace {

ProfileSegmentation& segments() {
    return Profile::instance().segmentation();
}

SegmentationManager* service() {
    return SegmentationManager::instance.get();
}

// Every member of the enumeration as a choice: its title (`title` of the name) and the value itself.
template <ReflectedEnum E, class Title>
void Choices(std::vector<std::string>& texts, std::vector<DebugData>& data, Title title) {
    for (const EnumMember& member : MembersOf<E>()) {
        texts.push_back(title(member.name));
        data.emplace_back(static_cast<E>(member.value));
    }
}

}  // namespace

void DebugSegmentationPopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Reset",
        [] {
            if (service()) service()->Reset();
        },
        true, true);

    std::vector<std::string> texts;
    std::vector<DebugData> data;
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Source Segment");
    // The three-letter channel names read best as they are written (CPI, ORG...); the rest in title case.
    Choices<SourceSegment>(texts, data, [](std::string_view name) {
        return name.size() == 3 ? Engine::TextCase::ToUpperInvariant(name) : DebugPageText::EnumTitle(name);
    });
    m_sourceSegmentToggleGroup = DebugToggleGroupControl::Create(
        parent, texts, data, [] { return DebugData(segments().sourceSegment()); },
        [](const DebugData& chosen) {
            if (const auto* segment = chosen.get<SourceSegment>(); segment && service())
                service()->SetSourceSegment(*segment);
        },
        true, true);

    texts.clear();
    data.clear();
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Skill Segment");
    Choices<SkillSegment>(texts, data, [](std::string_view name) { return DebugPageText::EnumTitle(name); });
    m_skillSegmentToggleGroup = DebugToggleGroupControl::Create(
        parent, texts, data, [] { return DebugData(segments().skillSegment()); },
        [](const DebugData& chosen) {
            if (const auto* segment = chosen.get<SkillSegment>(); segment && service())
                service()->SetSkillSegment(*segment, true);
        },
        true, true);

    texts.clear();
    data.clear();
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Habit Segment");
    Choices<HabitSegment>(texts, data, [](std::string_view name) { return DebugPageText::EnumTitle(name); });
    m_habitSegmentToggleGroup = DebugToggleGroupControl::Create(
        parent, texts, data, [] { return DebugData(segments().habitSegment()); },
        [](const DebugData& chosen) {
            if (const auto* segment = chosen.get<HabitSegment>()) segments().SetHabitSegment(*segment);
        },
        true, true);
}

void DebugSegmentationPopup::Update() {
    DebugPopupBase::Update();
    for (const auto& group : {m_sourceSegmentToggleGroup, m_skillSegmentToggleGroup, m_habitSegmentToggleGroup})
        if (group) group->Refresh();
}

}  // namespace Corvane
