#pragma once
// A column of children, top to bottom. File type "VerticalLayoutGroup"; fields in
// HorizontalOrVerticalLayoutGroup.h and LayoutGroup.h.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine
