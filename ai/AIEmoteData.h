#pragma once
// The records of the AI's emote chatter as the tuning catalogue reads them: personalities (how chatty,
// relevant and positive an opponent is) and, per trigger, the chance, delay and weighted emotes of its
// reaction. The chatter itself aliases these under its own names.
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/EnumMembers.h"

namespace Corvane {

// What the chatter reacts to. In JSON the lower-camel key ("comboReachedLow"); a missing or unknown name
// reads as LEVEL_STARTED.
enum class AIEmoteTrigger : int {
    LEVEL_STARTED = 0,
    VICTORY = 1,
    DEFEAT = 2,
    TURN_STARTED = 3,
    TURN_ENDED = 4,
    COMBO_REACHED_LOW = 5,
    COMBO_REACHED_HIGH = 6,
    BOOSTER_USED = 7,
    BONUS_ITEM_MATCHED = 8,
    ALL_BONUS_ITEMS_MATCHED = 9,
    BOARD_CLEARED = 10,
    IDLE = 11,
    EMOTE_SENT = 12,
};

template <>
struct EnumMembers<AIEmoteTrigger> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, LEVEL_STARTED),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, VICTORY),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, DEFEAT),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, TURN_STARTED),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, TURN_ENDED),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, COMBO_REACHED_LOW),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, COMBO_REACHED_HIGH),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, BOOSTER_USED),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, BONUS_ITEM_MATCHED),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, ALL_BONUS_ITEMS_MATCHED),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, BOARD_CLEARED),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, IDLE),
        CORVANE_ENUM_MEMBER(AIEmoteTrigger, EMOTE_SENT),
    };
};

struct AIEmotePersonality {
    std::string id;
    float verbosity = 0.0f;
    float relevance = 0.0f;
    float positivity = 0.0f;
    float sendWhilePlaying = 0.0f;

    AIEmotePersonality() = default;
    explicit AIEmotePersonality(JsonView json);
    Json Serialize() const;
};

struct AIEmoteResponse {
    std::string emote;
    float weight = 0.0f;

    AIEmoteResponse() = default;
    explicit AIEmoteResponse(JsonView json);
    Json Serialize() const;
};

struct AIEmoteTriggerProperties {
    AIEmoteTrigger trigger = AIEmoteTrigger::LEVEL_STARTED;
    float chance = 0.0f;
    float minDelay = 0.0f;  // seconds
    float maxDelay = 0.0f;
    std::vector<AIEmoteResponse> positive;
    std::vector<AIEmoteResponse> negative;

    AIEmoteTriggerProperties() = default;
    explicit AIEmoteTriggerProperties(JsonView json);
    Json Serialize() const;
};

}  // namespace Corvane
