#pragma once
// One entry of the popup registry: the template to build the popup from and when it is made and destroyed.
#include <string>

#include "foundation/JsonView.h"
#include "ui/navigation/CreationMode.h"
#include "ui/navigation/DestructionMode.h"

namespace Corvane {

class PopupProperties {
public:
    PopupProperties() = default;
    // From the entry's node: "prefab" ("" when missing), "create" and "destroy" words.
    explicit PopupProperties(JsonView node);

    const std::string& prefab() const { return m_prefab; }
    CreationMode creationMode() const { return m_creationMode; }
    DestructionMode destructionMode() const { return m_destructionMode; }

private:
    std::string m_prefab;
    CreationMode m_creationMode = CreationMode::ON_INIT;
    DestructionMode m_destructionMode = DestructionMode::ON_QUIT;
};

}  // namespace Corvane
