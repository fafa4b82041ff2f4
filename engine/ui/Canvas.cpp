/*
 * Finds which canvas governs a node, fits root screen canvases to the display and keeps the list
 * of live canvases. Nesting is worked out on each call by walking up the parents and counting only
 * enabled canvases, so disabling an outer canvas can make an inner one the root. OnEnable adds a
 * canvas to s_live, and OnDisable or destruction removes it; both changes bump s_liveVersion.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

const char* const RENDER_MODES[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};

// Tests the component's own enabled flag, not whether its node is active.
Canvas* EnabledCanvasAt(const Node& node) {
    for (const auto& component : node.components())
        if (auto* c = ComponentAs<Canvas>(component.get()); c && !c->destroyed() && c->enabled()) return c;
    return nullptr;
}

}  // namespace

Canvas* Canvas::Of(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (Canvas* c = EnabledCanvasAt(*n)) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    for (const Node* n = node().parent(); n; n = n->parent())
        if (EnabledCanvasAt(*n)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Keeps walking after a match, so the topmost enabled canvas wins, unlike Of, which stops at
    // the nearest.
    for (const Node* n = node().parent(); n; n = n->parent())
        if (Canvas* c = EnabledCanvasAt(*n)) root = c;
    return root;
}

int Canvas::renderOrder() const {
    if (sortsOnItsOwn()) return m_sortingOrder;
    // A canvas that does not sort on its own takes the order of the nearest ancestor that does.
    for (const Node* n = node().parent(); n; n = n->parent())
        if (Canvas* c = EnabledCanvasAt(*n); c && c->sortsOnItsOwn()) return c->m_sortingOrder;
    return m_sortingOrder;
}

float Canvas::scaleFactor() const {
    // A nested canvas reports the root's scale; its own stored value counts only once it is the
    // root.
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->m_scaleFactor;
    return m_scaleFactor;
}

void Canvas::SetScaleFactor(float value) {
    // Zero, negative and NaN values become 1, which keeps the divisions in UpdateRootGeometry
    // valid.
    m_scaleFactor = value > 0.0f ? value : 1.0f;
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::Current()) ui->UpdateCanvases();
}

void Canvas::UpdateRootGeometry() {
    if (!isRootCanvas() || m_renderMode == RenderMode::WORLD_SPACE) return;
    float width = static_cast<float>(Application::displayWidth());
    float height = static_cast<float>(Application::displayHeight());
    if (CanvasScaler* scaler = node().GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        SetScaleFactor(scaler->ComputeScaleFactor(width, height));
    float scale = m_scaleFactor;

    RectTransform* rect = RectTransform::Of(node());
    // On a 1920x1080 display with scale 2, the rect is 960x540 units, scaled by 2 and centred at
    // (960, 540).
    Vector2 size{width / scale, height / scale};
    if (!rect->anchorMin().Equals(Vector2::zero) || !rect->anchorMax().Equals(Vector2::zero))
        rect->SetAnchors(Vector2::zero, Vector2::zero);
    if (!rect->pivot().Equals(Vector2{0.5f, 0.5f})) rect->SetPivot({0.5f, 0.5f});
    if (!rect->sizeDelta().Equals(size)) rect->SetSizeDelta(size);

    // The centre of the display, in the parent's space (a canvas may sit under a plain node).
    Transform& t = transform();
    Vector3 parentScale = node().parent() ? node().parent()->transform().lossyScale() : Vector3{1, 1, 1};
    // Dividing by the parent's scale cancels it: scale 2 under a parent scaled by 4 gives 0.5. A
    // zero axis cannot be cancelled, so the plain scale is used there.
    Vector3 localScale{parentScale.x != 0 ? scale / parentScale.x : scale,
                       parentScale.y != 0 ? scale / parentScale.y : scale,
                       parentScale.z != 0 ? scale / parentScale.z : scale};
    if (!(t.localScale() == localScale)) t.SetLocalScale(localScale);
    if (!(t.rotation() == Quaternion{0, 0, 0, 1})) t.SetRotation(Quaternion{0, 0, 0, 1});
    Vector3 centre{width * 0.5f, height * 0.5f, 0.0f};
    Vector3 local = node().parent() ? node().parent()->transform().InverseTransformPoint(centre) : centre;
    Vector2 wanted = Vector2{local.x, local.y} - rect->ReferencePoint();
    if (!rect->anchoredPosition().Equals(wanted)) rect->SetAnchoredPosition(wanted);
}

void Canvas::LoadFields(const Fields& fields) {
    RectTransform::Of(node());  // see Graphic::LoadFields
    fields.ReadEnum("renderMode", m_renderMode, RENDER_MODES);
    fields.Read("sortingOrder", m_sortingOrder);
    fields.Read("overrideSorting", m_overrideSorting);
    float scale = m_scaleFactor;
    fields.Read("scaleFactor", scale);
    // Goes through the setter so that a loaded 0 becomes 1.
    SetScaleFactor(scale);
}

void Canvas::OnEnable() {
    // m_liveIndex is this canvas's position in s_live, or -1 when it is not listed, which prevents
    // a second entry.
    if (m_liveIndex < 0) {
        m_liveIndex = static_cast<int>(s_live.size());
        s_live.push_back(this);
        ++s_liveVersion;
    }
    UpdateRootGeometry();
}

void Canvas::OnDisable() {
    Leave();
}

Canvas::~Canvas() {
    Leave();
}

void Canvas::Leave() {
    // Makes a second call harmless, as when a disabled canvas is later destroyed.
    if (m_liveIndex < 0) return;
    Canvas* last = s_live.back();
    // Removes without shifting by moving the last entry into the gap: taking A from [A, B, C]
    // leaves [C, B], so list order carries no meaning.
    s_live[static_cast<std::size_t>(m_liveIndex)] = last;
    last->m_liveIndex = m_liveIndex;
    s_live.pop_back();
    // Must follow the index update above, because when this canvas is itself the last entry that
    // line writes to the same field.
    m_liveIndex = -1;
    ++s_liveVersion;
}

}  // namespace Engine
