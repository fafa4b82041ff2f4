/*
 * Turns touch and mouse input into hover, press, click, drag, drop, scroll and selection calls on
 * UI nodes. Process handles touches first and the mouse only when there is no touch; a pointer's
 * raycast result then feeds the press, release, hover and drag steps, which share one
 * PointerEventData. Press history is kept per pointer id apart from that data, because a touch's
 * data is erased when it ends. Handlers may destroy nodes, so targets are held in Refs and read
 * again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
namespace {

constexpr float DOUBLE_CLICK_TIME = 0.3f;

struct Candidate {
    Graphic* graphic;
    int depth;
};
struct DrawGroup {
    int sortingOrder;
    int index;
    std::vector<Candidate> hits;
};

// State of one walk over the scenes: the hits gathered per separately sorted canvas, the masks
// that enclose the current node and a running draw counter shared by all groups.
struct RaycastWalk {
    Vector2 point;
    std::vector<DrawGroup> groups;
    std::vector<const RectMask2D*> masks;
    int depth = 0;

    // `group` is the index of the draw group the node belongs to, or -1 while no canvas has been
    // met. It and `raycastsAllowed` are passed by value, so a change made here reaches the subtree
    // but not the siblings.
    void Visit(Node& node, int group, bool raycastsAllowed) {
        if (!node.activeInHierarchy()) return;
        for (Canvas* canvas : node.GetComponents<Canvas>()) {
            if (!canvas->enabled()) continue;
            // World-space canvases need a camera to be hit; the overlay model has none.
            if (group < 0 && canvas->renderMode() == Canvas::RenderMode::WORLD_SPACE) return;
            // A nested canvas that does not override the sorting leaves `group` alone, and its
            // graphics join the parent's hits. An index is kept because a later push_back may move
            // the groups in memory.
            if (group < 0 || canvas->overrideSorting()) {
                groups.push_back({canvas->sortingOrder(), static_cast<int>(groups.size()), {}});
                group = static_cast<int>(groups.size()) - 1;
            }
            break;
        }
        for (CanvasGroup* g : node.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // A group that ignores its parents replaces the inherited answer; otherwise one false
            // above keeps the subtree unhittable until such a group.
            raycastsAllowed = g->ignoreParentGroups() ? g->blocksRaycasts() : raycastsAllowed && g->blocksRaycasts();
        }
        const RectMask2D* mask = nullptr;
        for (RectMask2D* m : node.GetComponents<RectMask2D>())
            if (m->enabled()) mask = m;
        // Pushed before the node's own graphics are tested, so the mask clips them as well as the
        // children; the matching pop after the children leaves siblings unaffected.
        if (mask) masks.push_back(mask);

        if (group >= 0) {
            for (Graphic* graphic : node.GetComponents<Graphic>()) {
                if (!graphic->isActiveAndEnabled()) continue;
                // Counted before the filters, so a graphic that takes no hits still uses up a
                // number and depth follows the walk order.
                int order = depth++;
                if (!raycastsAllowed || !graphic->raycastTarget()) continue;
                if (auto* r = node.GetComponent<CanvasRenderer>(); r && r->cull()) continue;
                bool clipped = false;
                for (const RectMask2D* m : masks) {
                    if (!m->Contains(point)) {
                        clipped = true;
                        break;
                    }
                }
                if (clipped || !graphic->Raycast(point)) continue;
                groups[group].hits.push_back({graphic, order});
            }
        }
        for (Node* child : node.children()) Visit(*child, group, raycastsAllowed);
        if (mask) masks.pop_back();
    }
};

}  // namespace

EventSystem::EventSystem() {
    s_current = this;
}

EventSystem::~EventSystem() {
    if (s_current == this) s_current = nullptr;
}

EventSystem* EventSystem::current() {
    return s_current;
}

// ---- selection -----------------------------------------------------------------------------------------

void EventSystem::SetSelectedNode(Node* node) {
    if (m_selecting) return;  // a handler selecting during a selection change would loop
    if (m_selected.get() == node) return;
    m_selecting = true;
    BaseEventData data;
    Node* old = m_selected.get();
    if (old) Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two calls: deselect handlers still find the old node selected, select
    // handlers find the new one.
    m_selected = node;
    if (node) Execute<ISelectHandler>(node, [&](ISelectHandler& h) { h.OnSelect(data); });
    m_selecting = false;
}

// ---- raycasts ------------------------------------------------------------------------------------------

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    World* world = World::TryCurrent();
    if (!world) return;
    RaycastWalk walk;
    walk.point = screenPoint;
    for (const auto& scene : world->scenes().loaded())
        for (Node* root : scene->roots()) walk.Visit(*root, -1, true);

    std::stable_sort(walk.groups.begin(), walk.groups.end(), [](const DrawGroup& a, const DrawGroup& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.index > b.index;  // of equal orders, the canvas met later draws on top
    });
    for (auto& group : walk.groups) {
        // Parents are visited before children and hits are stored in that order, so reading
        // backwards puts the topmost graphic first; Raycast relies on this by taking the first
        // result.
        for (auto it = group.hits.rbegin(); it != group.hits.rend(); ++it) {
            RaycastResult r;
            r.node = &it->graphic->node();
            r.graphic = it->graphic;
            r.screenPosition = screenPoint;
            r.sortingOrder = group.sortingOrder;
            r.depth = it->depth;
            results.push_back(r);
        }
    }
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results.empty() ? RaycastResult{} : results.front();
}

bool EventSystem::IsPointerOverNode(int pointerId) const {
    const PointerEventData* data = GetPointer(pointerId);
    return data && data->pointerEnter;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : it->second.get();
}

Node* EventSystem::lastPressHit(int pointerId) const {
    auto it = m_history.find(pointerId);
    return it == m_history.end() ? nullptr : it->second.pressHit.get();
}

Node* EventSystem::lastClicked(int pointerId) const {
    auto it = m_history.find(pointerId);
    return it == m_history.end() ? nullptr : it->second.clicked.get();
}

// ---- per-frame processing ------------------------------------------------------------------------------

PointerEventData& EventSystem::Pointer(int id) {
    auto& slot = m_pointers[id];
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = id;
    }
    return *slot;
}

void EventSystem::Process() {
    // A handler may select or destroy things; stale references read as empty.
    if (m_selected.wasSet() && !m_selected) m_selected = nullptr;
    ProcessTouches();
    if (Input::touchCount() == 0)
        ProcessMouse();
    else
        m_lastMouse = Input::mousePosition();  // touches move the mouse too; that is no hover
}

void EventSystem::ProcessTouches() {
    std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        bool pressed = touch.phase == TouchPhase::BEGAN;
        bool released = touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELED;
        PointerEventData& data = Pointer(touch.fingerId);
        data.Reset();
        data.button = PointerEventData::InputButton::LEFT;
        data.delta = pressed ? Vector2{0, 0} : touch.deltaPosition;
        data.position = touch.position;
        data.scrollDelta = {0, 0};
        data.pointerCurrentRaycast = Raycast(touch.position);
        // Handlers may destroy what the touch is over; the Ref reads as empty then.
        Ref<Node> over = data.pointerCurrentRaycast.node;

        if (pressed) {
            HandleEnterExit(data, over.get());
            ProcessPress(data, over);
        }
        if (released) {
            // A lifted finger hovers nothing, so unlike the mouse it exits everything, and its
            // data is erased only after the handlers have used it.
            ProcessRelease(data, over);
            HandleEnterExit(data, nullptr);
            m_pointers.erase(touch.fingerId);
            continue;
        }
        HandleEnterExit(data, over.get());
        ProcessDrag(data);
    }
    // Pointers of touches that vanished without an end (a reset) let go of what they held.
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        int id = it->first;
        bool live = id == MOUSE_POINTER_ID ||
                    std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (live) {
            ++it;
            continue;
        }
        PointerEventData& data = *it->second;
        ProcessRelease(data, Ref<Node>());
        HandleEnterExit(data, nullptr);
        it = m_pointers.erase(it);
    }
}

void EventSystem::ProcessMouse() {
    Vector2 position = Input::mousePosition();
    bool moved = !position.Equals(m_lastMouse);
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);
    Vector2 scroll = Input::mouseScrollDelta();
    bool scrolled = scroll.sqrMagnitude() > 0.0f;
    // Kept aside because m_lastMouse is overwritten before the early returns below, which limits
    // the next frame's delta to one frame of movement.
    Vector2 last = m_lastMouse;
    m_lastMouse = position;
    // Until the mouse does something, it is not a pointer (a touch device has none).
    if (!m_mouseSeen && !moved && !down && !up && !held && !scrolled) return;
    m_mouseSeen = true;
    // A resting, unused mouse costs no raycast, and the hover stays as last worked out.
    if (!moved && !down && !up && !held && !scrolled) return;

    PointerEventData& data = Pointer(MOUSE_POINTER_ID);
    data.Reset();
    data.button = PointerEventData::InputButton::LEFT;
    data.delta = position - last;
    data.position = position;
    data.scrollDelta = scroll;
    data.pointerCurrentRaycast = Raycast(position);
    Ref<Node> over = data.pointerCurrentRaycast.node;

    if (down) {
        data.delta = {0, 0};
        HandleEnterExit(data, over.get());
        ProcessPress(data, over);
    }
    // On a frame without a press, release comes before the hover update, so up and click are sent
    // ahead of the exit and enter calls this frame's movement causes.
    if (up) ProcessRelease(data, over);
    HandleEnterExit(data, over.get());
    if (held && !down) ProcessDrag(data);
    if (scrolled) ExecuteHierarchy<IScrollHandler>(over.get(), [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::ProcessPress(PointerEventData& data, const Ref<Node>& over) {
    data.eligibleForClick = true;
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    m_history[data.pointerId].pressHit = over;

    // Runs before the down handlers, so a selection one of them makes is not cleared by the same
    // press.
    DeselectIfSelectionChanged(over.get());

    Ref<Node> pressed =
        ExecuteHierarchy<IPointerDownHandler>(over.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Nodes without a down handler can still be clicked: the nearest click handler is taken as the
    // pressed node.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over.get());

    // A press of the same node soon after the last one counts on (a new touch has new data).
    History& history = m_history[data.pointerId];
    // Presses on one node at 1.00, 1.25 and 1.50 seconds count 1, 2 and 3, since the gaps are
    // under 0.3; another at 1.90 comes 0.40 later and counts 1 again.
    float now = Time::unscaledTime();
    if (pressed && pressed.get() == history.lastPress.get() && now - history.clickTime < DOUBLE_CLICK_TIME)
        ++history.clickCount;
    else
        history.clickCount = 1;
    history.clickTime = now;
    history.lastPress = pressed;
    data.clickCount = history.clickCount;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.lastPress = pressed;
    // Found separately from the press target: pressing a button inside a draggable list gives the
    // button as pointerPress and the list as pointerDrag.
    data.pointerDrag = GetEventHandler<IDragHandler>(over.get());
    if (Node* drag = data.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, const Ref<Node>& over) {
    if (Node* pressed = data.pointerPress.get())
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    // The two ends are compared by handler, not by the node hit, so pressing one child of a button
    // and releasing over another still clicks. The pressed node is read again because an up
    // handler may have destroyed it.
    Node* clickHandler = GetEventHandler<IPointerClickHandler>(over.get());
    Node* pressed = data.pointerPress.get();
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        m_history[data.pointerId].clicked = pressed;
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag && data.dragging) {
        ExecuteHierarchy<IDropHandler>(over.get(), [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;

    // The press is cleared by now but `dragging` and pointerDrag are not, so OnEndDrag still sees
    // them; it comes after any drop.
    if (Node* drag = data.pointerDrag.get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    Node* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(m_dragThreshold);
        // Squared lengths avoid a square root: with a threshold of 10, a move of (6, 8) gives 100
        // >= 100 and starts the drag, while (6, 7) gives 85 and does not.
        bool far = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // A drag takes the pointer from a press on another node: that press ends without a click.
    if (Node* pressed = data.pointerPress.get(); pressed && pressed != data.pointerDrag.get()) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Also reached on the frame the drag began, so a moving pointer gives OnBeginDrag and then
    // OnDrag; the target is read again because a handler may have destroyed it.
    if (data.IsPointerMoving())
        if (Node* d = data.pointerDrag.get()) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandleEnterExit(PointerEventData& data, Node* newEnter) {
    // Everything hovered lets go when the pointer leaves all targets.
    if (!newEnter || !data.pointerEnter) {
        std::vector<Ref<Node>> hovered;
        hovered.swap(data.hovered);
        for (auto& ref : hovered)
            if (Node* n = ref.get())
                Execute<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        // With a new node, this point is reached when nothing was entered or the entered node was
        // destroyed; surviving ancestors have then exited and enter again below.
        data.pointerEnter = nullptr;
        if (!newEnter) return;
    }
    if (data.pointerEnter.get() == newEnter) return;

    // The deepest node both chains share stays entered; below it, the old chain exits and the new enters.
    // The chains are taken before any handler runs: a handler may destroy nodes of either.
    Node* common = nullptr;
    // Moving from A/B/C to A/B/D makes B the common node: C exits and D enters. Moving from B to
    // its child C exits nothing, and chains without a shared node exit and enter in full. Both
    // lists run from the deepest node upwards.
    std::vector<Ref<Node>> exits, enters;
    if (Node* old = data.pointerEnter.get()) {
        for (Node* a = old; a && !common; a = a->parent())
            for (Node* b = newEnter; b; b = b->parent())
                if (a == b) {
                    common = a;
                    break;
                }
        for (Node* n = old; n && n != common; n = n->parent()) exits.emplace_back(n);
    }
    for (Node* n = newEnter; n && n != common; n = n->parent()) enters.emplace_back(n);
    Ref<Node> entered = newEnter;

    for (auto& ref : exits) {
        Node* n = ref.get();
        if (!n) continue;
        Execute<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.hovered.erase(std::remove_if(data.hovered.begin(), data.hovered.end(),
                                          [&](const Ref<Node>& r) { return !r || r == ref; }),
                           data.hovered.end());
    }
    // Set between the two loops: exit handlers see the old node in pointerEnter, enter handlers
    // the new one. The Ref was taken before the handlers ran, so a destroyed node reads as empty.
    data.pointerEnter = entered;
    for (auto& ref : enters) {
        Node* n = ref.get();
        if (!n) continue;
        Execute<IPointerEnterHandler>(n, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.push_back(ref);
    }
}

void EventSystem::DeselectIfSelectionChanged(Node* over) {
    Node* selectable = GetEventHandler<ISelectHandler>(over);
    // A press on the selected node, or on a child of it without a select handler of its own, keeps
    // the selection; a press elsewhere empties it. No new node is selected here.
    if (selectable != m_selected.get()) SetSelectedNode(nullptr);
}

}  // namespace Engine
