/*
 * Reads one screen entry, keeping a missing template apart from an empty one.
 */
#include "ui/navigation/ScreenProperties.h"

namespace Corvane {

ScreenProperties::ScreenProperties(JsonView node)
    : m_creationMode(ParseCreationMode(node["create"].Text())),
      m_destructionMode(ParseDestructionMode(node["destroy"].Text())) {
    // Left unset, the prefab makes ScreenManager::CreateScreen return before it tries to load
    // anything.
    if (node.Has("prefab")) m_prefab = node["prefab"].Text();
}

}  // namespace Corvane
