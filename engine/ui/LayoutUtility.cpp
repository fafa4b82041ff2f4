/*
 * Reduces what one node's components ask of the layout to a single number per axis, and finds the
 * group or fitter in charge of the node. Sources caches the relevant components on the rectangle
 * and refills that cache when Node::structureVersion() differs from the stored one; the other
 * queries read it and walk the component list when it could not hold enough. The cache says which
 * components exist, not whether they are on, so its readers test destroyed and enabled at each
 * query.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Passed to Compute as an int, because the header declares Compute without knowing this type.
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

}  // namespace

// Returns the rectangle's own cache, so the reference shows the refilled contents after a later
// call at a new structure version.
const RectTransform::LayoutSources& LayoutUtility::Sources(const RectTransform& rect) {
    RectTransform::LayoutSources& s = rect.m_layoutSources;
    if (s.version == Node::structureVersion()) return s;
    // The reset clears the stored version too, so the stamp has to come after it.
    s = {};
    s.version = Node::structureVersion();
    for (const auto& owned : rect.node().components()) {
        const Component* c = owned.get();
        if (c->destroyed()) continue;
        if (const auto* fitter = ComponentAs<ContentSizeFitter>(c)) {
            if (s.fitter)
                s.moreFitters = true;
            else
                s.fitter = fitter;
            // A fitter is kept apart from the size sources and takes up none of their slots.
            continue;
        }
        const auto* element = dynamic_cast<const ILayoutElement*>(c);
        if (!element) continue;
        if (const auto* group = dynamic_cast<const LayoutGroup*>(c)) {
            if (s.group)
                s.moreGroups = true;
            else
                s.group = group;
        }
        // Past CAPACITY the element is dropped and the cache marked incomplete, which sends
        // Compute to the component list. The loop still runs on, so later groups and fitters are
        // noted.
        if (s.count == RectTransform::LayoutSources::CAPACITY) {
            s.complete = false;
            continue;
        }
        s.owners[static_cast<std::size_t>(s.count)] = c;
        s.elements[static_cast<std::size_t>(s.count)] = element;
        s.overrides[static_cast<std::size_t>(s.count)] = ComponentAs<LayoutElement>(c) != nullptr;
        ++s.count;
    }
    return s;
}

// Content components compete by maximum, while a LayoutElement's value replaces the result even
// when smaller: contents of 80 and 120 with an override of 50 give 50, and with an override of -1
// give 120. When several LayoutElements set a value, the last in component order wins.
float LayoutUtility::Compute(const RectTransform& rect, int kind, int axis) {
    const auto which = static_cast<Kind>(kind);
    float content = 0.0f;
    // Negative means not set, so an override of 0 is honoured.
    float overridden = -1.0f;
    auto take = [&](const Component& c, const ILayoutElement& element, bool isOverride) {
        if (c.destroyed() || !c.isActiveAndEnabled()) return;
        float v = Value(element, which, axis);
        if (isOverride) {
            if (v >= 0) overridden = v;
        } else {
            content = std::max(content, v);
        }
    };
    const RectTransform::LayoutSources& s = Sources(rect);
    if (s.complete) {
        for (int i = 0; i < s.count; ++i) take(*s.owners[i], *s.elements[i], s.overrides[i]);
    } else {
        for (const auto& c : rect.node().components())
            if (const auto* element = dynamic_cast<const ILayoutElement*>(c.get()))
                take(*c, *element, ComponentAs<LayoutElement>(c.get()) != nullptr);
    }
    return overridden >= 0 ? overridden : content;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Compute(rect, static_cast<int>(Kind::MIN), axis);
}

// The minimum is applied after the overrides: a preferred override of 60 with a minimum of 100
// gives 100.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(Compute(rect, static_cast<int>(Kind::MIN), axis),
                    Compute(rect, static_cast<int>(Kind::PREFERRED), axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Compute(rect, static_cast<int>(Kind::FLEXIBLE), axis);
}

namespace {

bool Ignores(const Component& c) {
    const auto* e = ComponentAs<LayoutElement>(&c);
    return e && !e->destroyed() && e->isActiveAndEnabled() && e->ignoreLayout();
}

template <class T>
bool Live(const T* t) {
    return t && !t->destroyed() && t->isActiveAndEnabled();
}

}  // namespace

// A complete cache settles the answer; a node without a rectangle, or with too many elements, has
// its components walked instead.
bool LayoutUtility::IgnoresLayout(const Node& node) {
    if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
        const RectTransform::LayoutSources& s = Sources(*rect);
        if (s.complete) {
            for (int i = 0; i < s.count; ++i)
                if (s.overrides[static_cast<std::size_t>(i)] && Ignores(*s.owners[static_cast<std::size_t>(i)]))
                    return true;
            return false;
        }
    }
    for (const auto& component : node.components())
        if (Ignores(*component)) return true;
    return false;
}

// The cache holds just the first group. If that one is off, the walk looks for a live one, but
// only when the node is known to have more than one.
const LayoutGroup* LayoutUtility::LiveGroupOf(const Node& node) {
    const RectTransform* rect = node.GetComponent<RectTransform>();
    if (!rect) return nullptr;
    const RectTransform::LayoutSources& s = Sources(*rect);
    if (Live(s.group)) return s.group;
    if (!s.moreGroups) return nullptr;
    for (const auto& owned : node.components())
        if (const auto* group = dynamic_cast<const LayoutGroup*>(owned.get()); Live(group)) return group;
    return nullptr;
}

const ContentSizeFitter* LayoutUtility::LiveFitterOf(const Node& node) {
    const RectTransform* rect = node.GetComponent<RectTransform>();
    if (!rect) return nullptr;
    const RectTransform::LayoutSources& s = Sources(*rect);
    if (Live(s.fitter)) return s.fitter;
    if (!s.moreFitters) return nullptr;
    for (const auto& owned : node.components())
        if (const auto* fitter = ComponentAs<ContentSizeFitter>(owned.get()); Live(fitter)) return fitter;
    return nullptr;
}

}  // namespace Engine
