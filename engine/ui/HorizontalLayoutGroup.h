#pragma once
// A row of children, left to right. File type "HorizontalLayoutGroup"; fields in
// HorizontalOrVerticalLayoutGroup.h and LayoutGroup.h.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace Engine
