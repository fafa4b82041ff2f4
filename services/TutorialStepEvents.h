#pragma once
// What the services learn of the tutorials: each reported tutorial step. The tutorials sit above the
// services, so the sequence record and the event live here; the tutorial sequence names the same event as
// its own static member (`static inline auto& OnStepShownReported = TutorialStepEvents::OnStepShownReported;`)
// and uses this record as its properties.
#include <string>

#include "engine/core/Event.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class TutorialSequenceType : int { MAIN = 0, REACTIVE = 1 };

template <>
struct EnumMembers<TutorialSequenceType> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(TutorialSequenceType, MAIN),
        CORVANE_ENUM_MEMBER(TutorialSequenceType, REACTIVE),
    };
};

// One tutorial sequence of the tutorial catalogue ("JSON/Tutorials.json"), made once and never changed.
struct TutorialSequenceProperties {
    std::string id;
    std::string name;
    TutorialSequenceType type = TutorialSequenceType::MAIN;
    std::string prefab;  // resource path of the sequence's template

    // From a list entry {"id", "type", "name", "prefab"}: a missing text reads as empty; the type is its
    // lower-camel key in any letter case, MAIN when missing or unknown.
    static TutorialSequenceProperties Deserialize(JsonView node);
    // The same four keys, the type as its lower-camel key.
    Json Serialize() const;
};

struct TutorialStepEvents {
    // Right after a step's "ftueStep" analytics event: the step's name, its sequence, and how many steps of
    // that sequence were reported before it (0 for the first).
    static inline Engine::Event<const std::string&, const TutorialSequenceProperties&, int> OnStepShownReported;
};

}  // namespace Corvane
