#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

enum class Kind { MIN, PREFERRED, FLEXIBLE };

float Value(const ILayoutElement& e, Kind kind, int axis) {
    switch (kind) {
        case Kind::MIN:
            return axis == 0 ? e.minWidth() : e.minHeight();
        case Kind::PREFERRED:
            return axis == 0 ? e.preferredWidth() : e.preferredHeight();
        case Kind::FLEXIBLE:
            return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    }
    return 0.0f;
}

float Compute(const RectTransform& rect, Kind kind, int axis) {
    float content = 0.0f;
    float overridden = -1.0f;
    for (const auto& c : rect.node().components()) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element) continue;
        float v = Value(*element, kind, axis);
        if (dynamic_cast<const LayoutElement*>(c.get())) {
            if (v >= 0) overridden = v;
        } else {
            content = std::max(content, v);
        }
    }
    return overridden >= 0 ? overridden : content;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Compute(rect, Kind::MIN, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(Compute(rect, Kind::MIN, axis), Compute(rect, Kind::PREFERRED, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Compute(rect, Kind::FLEXIBLE, axis);
}

bool LayoutUtility::IgnoresLayout(const Node& node) {
    for (const auto& component : node.components())
        if (auto* e = dynamic_cast<LayoutElement*>(component.get());
            e && !e->destroyed() && e->isActiveAndEnabled() && e->ignoreLayout())
            return true;
    return false;
}

}  // namespace Engine
