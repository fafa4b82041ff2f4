/*
 * Turns a popup's JSON node into its template name and two parsed mode values, read once at
 * construction.
 */
#include "ui/navigation/PopupProperties.h"

namespace Corvane {

PopupProperties::PopupProperties(JsonView node)
    : m_prefab(node["prefab"].Text()),
      m_creationMode(ParseCreationMode(node["create"].Text())),
      m_destructionMode(ParseDestructionMode(node["destroy"].Text())) {}

}  // namespace Corvane
