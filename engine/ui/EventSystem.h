#pragma once
// Turns touches and the mouse into UI events. Once per frame, before the components' updates, each
// pointer is raycast to the top-most raycast target under it (canvases by sorting order, then later
// siblings over earlier ones), so a dimmer or an overlay covering a button takes the press instead;
// fade groups that do not block raycasts, inactive nodes, disabled graphics and clipping masks let the
// hit through. The events then go to the nearest node at or above the hit that handles their kind:
// enter and exit as a pointer moves over nodes, down and up, a click when the press and the release
// land on the same click handler, and after moving past the drag threshold begin-drag, drag and
// end-drag (a drag takes over a press of another node, so scrolling a list does not click its rows).
// Pressing selects the pressed selectable; pressing elsewhere deselects it.
//
// Keys are not events: game code reads Escape, Return and Back through Engine::Input.
//
// Sections: selection · raycasts · dispatch · per-frame processing
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class EventSystem {
public:
    // The pointer id the mouse uses; touches use their finger ids.
    static constexpr int MOUSE_POINTER_ID = -1;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the running runtime, or null.
    static EventSystem* current();

    // ---- selection
    Node* currentSelectedNode() const { return m_selected.get(); }
    // Tells the old selection it was deselected and the new one it was selected.
    void SetSelectedNode(Node* node);
    bool alreadySelecting() const { return m_selecting; }

    int pixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }

    // ---- raycasts
    // Every raycast target under the screen point, top-most first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    // The top-most one (invalid when there is none).
    RaycastResult Raycast(Vector2 screenPoint) const;
    // True while the pointer is over a raycast target.
    bool IsPointerOverNode(int pointerId = MOUSE_POINTER_ID) const;
    const PointerEventData* GetPointer(int pointerId) const;

    // What the last press of a pointer hit, and the node its last click went to (test drivers read these).
    Node* lastPressHit(int pointerId) const;
    Node* lastClicked(int pointerId) const;

    // ---- dispatch
    template <class Handler>
    static bool CanHandle(const Node& node) {
        for (const auto& c : node.components())
            if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
        return false;
    }
    // The nearest node at or above `node` that handles the kind, or null.
    template <class Handler>
    static Node* GetEventHandler(Node* node) {
        for (Node* n = node; n; n = n->parent())
            if (CanHandle<Handler>(*n)) return n;
        return nullptr;
    }
    // Calls `call(handler)` for every enabled component of `node` that handles the kind.
    template <class Handler, class F>
    static bool Execute(Node* node, F&& call) {
        if (!node) return false;
        std::vector<Ref<Component>> snapshot;
        for (const auto& c : node->components()) snapshot.emplace_back(c.get());
        bool handled = false;
        for (auto& ref : snapshot) {
            Component* c = ref.get();
            if (!c || c->destroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<Handler*>(c)) {
                call(*h);
                handled = true;
            }
        }
        return handled;
    }
    // Hands the event to the nearest node at or above `node` that handles the kind; returns that node
    // (null when there is none, or when a handler destroyed it).
    template <class Handler, class F>
    static Node* ExecuteHierarchy(Node* node, F&& call) {
        Ref<Node> target = GetEventHandler<Handler>(node);
        if (target) Execute<Handler>(target.get(), call);
        return target.get();
    }

    // ---- per-frame processing (the UI system calls it after the frame's input)
    void Process();

private:
    // Kept per pointer id across touches: what the driver reads, and what counts clicks in a row.
    struct History {
        Ref<Node> pressHit;
        Ref<Node> clicked;
        Ref<Node> lastPress;
        float clickTime = -1000.0f;
        int clickCount = 0;
    };

    PointerEventData& Pointer(int id);
    void ProcessTouches();
    void ProcessMouse();
    void ProcessPress(PointerEventData& data, const Ref<Node>& over);
    void ProcessRelease(PointerEventData& data, const Ref<Node>& over);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, Node* newEnter);
    void DeselectIfSelectionChanged(Node* over);

    static inline EventSystem* s_current = nullptr;

    std::map<int, std::unique_ptr<PointerEventData>> m_pointers;
    std::map<int, History> m_history;
    Ref<Node> m_selected;
    bool m_selecting = false;
    int m_dragThreshold = 10;
    Vector2 m_lastMouse{0, 0};
    bool m_mouseSeen = false;
};

}  // namespace Engine
