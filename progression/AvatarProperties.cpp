/*
 * Converts one catalogue element to a record and back. Reading the two enumerations is lenient, so
 * a bad word costs only that field and not the record.
 */
#include "progression/AvatarProperties.h"

#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"

namespace Corvane {

namespace {
// Keys are lower-camel ("normal", "female"), but "NORMAL" or "Female" read as well.
template <class E>
E DecodeLoose(JsonView node) {
    const std::string text = node.Text();
    // Absent text is a plain UNKNOWN and is not noted as unreadable, unlike an unknown word below.
    if (text.empty()) return E::UNKNOWN;
    if (auto value = EnumFromName<E>(text, true)) return *value;
    // Second attempt, by key; its DataError is caught here so that it cannot end the catalogue
    // load.
    try {
        return JSONUtils::StringToEnum<E>(text);
    } catch (const DataError&) {
        JsonView::NoteUnreadable();
        return E::UNKNOWN;
    }
}
}  // namespace

AvatarProperties::AvatarProperties(JsonView json) {
    // An empty id is accepted here; AvatarManager skips such a record.
    id = json["id"].Text();
    type = DecodeLoose<Avatar::Type>(json["type"]);
    gender = DecodeLoose<Avatar::Gender>(json["gender"]);
    image = json["image"].Text();
}

Json AvatarProperties::Serialize() const {
    Json json = Json::object();
    json["id"] = id;
    json["type"] = JSONUtils::EncodeEnum(type);
    json["gender"] = JSONUtils::EncodeEnum(gender);
    json["image"] = image;
    return json;
}

}  // namespace Corvane
