/*
 * Gives layout groups their list of children, their padding and alignment arithmetic, and the call
 * that places a child. RectChildren lends lists from a shared pool, so repeated passes can reuse
 * their memory. Changes to padding or alignment, and turning the group on or off, end in SetDirty,
 * which asks for a rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Keeps the node's child order and leaves out inactive children and those that ignore the layout.
// rectChildCount repeats this test without building a list, so the two must change together.
void CollectRectChildren(const Node& node, std::vector<RectTransform*>& out) {
    out.clear();
    for (Node* child : node.children()) {
        if (!child->activeInHierarchy() || LayoutUtility::IgnoresLayout(*child)) continue;
        out.push_back(RectTransform::Of(*child));
    }
}

// The lists RectChildren lends, kept for the next pass.
std::vector<std::unique_ptr<std::vector<RectTransform*>>> g_lent;
// Lists below this index are lent out, the rest are free.
std::size_t g_inUse = 0;

}  // namespace

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    CollectRectChildren(node(), out);
    return out;
}

int LayoutGroup::rectChildCount() const {
    int count = 0;
    for (Node* child : node().children())
        if (child->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*child)) ++count;
    return count;
}

// A list taken while another is still held gets the next slot, so nested groups do not overwrite
// each other. The pool may grow meanwhile; m_items stays valid because each vector sits behind its
// own pointer.
LayoutGroup::RectChildren::RectChildren(const LayoutGroup& group) {
    if (g_inUse == g_lent.size()) g_lent.push_back(std::make_unique<std::vector<RectTransform*>>());
    m_items = g_lent[g_inUse++].get();
    CollectRectChildren(group.node(), *m_items);
}

LayoutGroup::RectChildren::~RectChildren() {
    m_items->clear();
    // Frees the last slot, so lists must be given back in the reverse order of taking them, as
    // local variables are.
    --g_inUse;
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (padding.left == m_padding.left && padding.right == m_padding.right && padding.top == m_padding.top &&
        padding.bottom == m_padding.bottom)
        return;
    m_padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor anchor) {
    if (anchor == m_childAlignment) return;
    m_childAlignment = anchor;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(node());
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

void LayoutGroup::OnDisable() {
    SetDirty();
}

RectTransform& LayoutGroup::rect() const {
    return *RectTransform::Of(node());
}

float LayoutGroup::Size(int axis) const {
    Rect r = rect().rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(m_childAlignment) : VerticalFraction(m_childAlignment);
}

// With size 100, left padding 10, Padding(axis) of 20 and 40 required, the surplus is 40, and an
// alignment of 0.5 starts at 30. If 100 is required the surplus is -20 and the start moves back to
// 0, so centred content overflows on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + Padding(axis);
    float surplus = Size(axis) - required;
    return (axis == 0 ? m_padding.left : m_padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::LEFT : RectTransform::Edge::TOP, position,
                                        size);
}

// Moves the child and passes its present size on unchanged.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

void LayoutGroup::LoadFields(const Fields& fields) {
    RectTransform::Of(node());  // see Graphic::LoadFields
    if (const auto* it = fields.Find("padding"); it) {
        // Order is left, right, top, bottom. All four are checked before one is written, so a bad
        // array leaves the padding as it was.
        if (it->is_array() && it->size() == 4) {
            bool numbers = true;
            for (const auto& v : *it) numbers = numbers && v.is_number();
            if (numbers) {
                m_padding.left = (*it)[0].get<int>();
                m_padding.right = (*it)[1].get<int>();
                m_padding.top = (*it)[2].get<int>();
                m_padding.bottom = (*it)[3].get<int>();
            }
        } else if (it->is_object()) {
            fields.Nested(*it).Read("left", m_padding.left);
            fields.Nested(*it).Read("right", m_padding.right);
            fields.Nested(*it).Read("top", m_padding.top);
            fields.Nested(*it).Read("bottom", m_padding.bottom);
        }
    }
    fields.ReadEnum("childAlignment", m_childAlignment, TEXT_ANCHOR_NAMES);
}

}  // namespace Engine
