#pragma once
// One entry of the screen registry: the template to build the screen from and when it is made and
// destroyed.
#include <optional>
#include <string>

#include "foundation/JsonView.h"
#include "ui/navigation/CreationMode.h"
#include "ui/navigation/DestructionMode.h"

namespace Corvane {

class ScreenProperties {
public:
    ScreenProperties() = default;
    // From the entry's node: "prefab" (absent when the key is missing), "create" and "destroy" words.
    explicit ScreenProperties(JsonView node);

    const std::optional<std::string>& prefab() const { return m_prefab; }
    CreationMode creationMode() const { return m_creationMode; }
    DestructionMode destructionMode() const { return m_destructionMode; }

private:
    std::optional<std::string> m_prefab;
    CreationMode m_creationMode = CreationMode::ON_INIT;
    DestructionMode m_destructionMode = DestructionMode::ON_QUIT;
};

}  // namespace Corvane
