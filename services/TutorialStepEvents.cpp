/*
 * Reads a tutorial sequence record from JSON and writes it back under the same four keys. Letter
 * case in the type is lost on the way: "REACTIVE" is read as the enum value and written as its one
 * fixed key.
 */
#include "services/TutorialStepEvents.h"

#include "foundation/JSONUtils.h"

namespace Corvane {

TutorialSequenceProperties TutorialSequenceProperties::Deserialize(JsonView node) {
    TutorialSequenceProperties properties;
    properties.id = node["id"].Text();
    // The key is read in any letter case ("Reactive", "REACTIVE"); anything else is MAIN.
    const auto lower = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    const std::string type = lower(node["type"].Text());
    properties.type = TutorialSequenceType::MAIN;
    // Keys are lowered as well as the text, so both sides compare alike: "Reactive" becomes
    // "reactive" and gives value 1. An unmatched text leaves the MAIN set above.
    for (const EnumMember& member : MembersOf<TutorialSequenceType>())
        if (lower(JSONUtils::KeyOf(MembersOf<TutorialSequenceType>(), member.value)) == type)
            properties.type = static_cast<TutorialSequenceType>(member.value);
    properties.name = node["name"].Text();
    properties.prefab = node["prefab"].Text();
    return properties;
}

Json TutorialSequenceProperties::Serialize() const {
    Json node = Json::object();
    node["id"] = id;
    node["type"] = JSONUtils::EnumToKey(type);
    node["name"] = name;
    node["prefab"] = prefab;
    return node;
}

}  // namespace Corvane
