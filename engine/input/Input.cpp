/*
 * Collects injected key, touch, button and scroll input in one process-wide State and turns it
 * into per-frame flags when BeginFrame runs. The getters read the settled result, so queued input
 * stays unseen until that call, while the mouse position and cursor visibility are written
 * directly. BeginFrame rebuilds the down and up flags each time, so a second call within a frame
 * would wipe them before game code had read them. A release or touch end that would hide its own
 * start within one frame is carried over to the next call.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

constexpr int KEYS = static_cast<int>(KeyCode::COUNT);
constexpr int BUTTONS = 3;

struct KeyEvent {
    KeyCode key;
    bool down;
};
struct TouchEvent {
    int fingerId;
    Vector2 position;
    TouchPhase phase;
};

struct State {
    std::array<bool, KEYS> held{}, down{}, up{};
    std::vector<KeyEvent> keyQueue;
    std::vector<KeyCode> releaseNext;  // taps release one frame after they press
    std::vector<Touch> touches;
    std::vector<TouchEvent> touchQueue;
    Vector2 mouse{0, 0};
    Vector2 scroll{0, 0}, scrollQueued{0, 0};
    // buttonQueued is a level, not a list of events: BeginFrame compares the last value set with
    // button to derive the two edges.
    std::array<bool, BUTTONS> button{}, buttonDown{}, buttonUp{}, buttonQueued{};
    bool cursorVisible = true;

    State() {
        // The captured pointer stays valid because state() never frees its object.
        RuntimeScope::Register("Input", [this] { *this = State(false); });
    }
    // Skips the registration, so a reset by assignment does not register again with the address of
    // a temporary.
    explicit State(bool) {}
};

State& state() {
    static State* s = new State();
    return *s;
}

// Guards the array index. The key injectors check it before queueing, which lets BeginFrame index
// without a test of its own.
bool ValidKey(KeyCode key) {
    return key > KeyCode::NONE && key < KeyCode::COUNT;
}
bool ValidButton(int b) {
    return b >= 0 && b < BUTTONS;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && state().held[int(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && state().down[int(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && state().up[int(key)];
}
int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}
// A bad index yields a default Touch, finger 0 in phase BEGAN, which looks like a real one;
// compare the index with touchCount() first.
Touch Input::GetTouch(int index) {
    auto& t = state().touches;
    return index >= 0 && index < int(t.size()) ? t[index] : Touch{};
}
// This is the live list: BeginFrame erases and adds elements, so do not keep references to them
// across frames.
const std::vector<Touch>& Input::touches() {
    return state().touches;
}
Vector2 Input::mousePosition() {
    return state().mouse;
}
Vector2 Input::mouseScrollDelta() {
    return state().scroll;
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && state().button[b];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && state().buttonDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && state().buttonUp[b];
}
bool Input::cursorVisible() {
    return state().cursorVisible;
}
void Input::SetCursorVisible(bool visible) {
    state().cursorVisible = visible;
}
// Mouse buttons count as keys here, touches do not.
bool Input::anyKeyDown() {
    auto& s = state();
    return std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; }) ||
           std::any_of(s.buttonDown.begin(), s.buttonDown.end(), [](bool b) { return b; });
}

void Input::PressKey(KeyCode key) {
    if (ValidKey(key)) state().keyQueue.push_back({key, true});
}
void Input::ReleaseKey(KeyCode key) {
    if (ValidKey(key)) state().keyQueue.push_back({key, false});
}
void Input::TapKey(KeyCode key) {
    if (!ValidKey(key)) return;
    // Queued behind the press, the release waits for the frame after the one the key goes down in.
    PressKey(key);
    ReleaseKey(key);
}
void Input::TouchBegin(int id, Vector2 p) {
    state().touchQueue.push_back({id, p, TouchPhase::BEGAN});
}
void Input::TouchMove(int id, Vector2 p) {
    state().touchQueue.push_back({id, p, TouchPhase::MOVED});
}
void Input::TouchEnd(int id, Vector2 p) {
    state().touchQueue.push_back({id, p, TouchPhase::ENDED});
}
// Visible to readers at once, but the next BeginFrame overwrites it if a touch is active.
void Input::SetMousePosition(Vector2 p) {
    state().mouse = p;
}
void Input::SetMouseButton(int b, bool down) {
    if (ValidButton(b)) state().buttonQueued[b] = down;
}
void Input::AddMouseScroll(Vector2 d) {
    auto& s = state();
    s.scrollQueued = {s.scrollQueued.x + d.x, s.scrollQueued.y + d.y};
}

void Input::BeginFrame() {
    auto& s = state();
    s.down.fill(false);
    s.up.fill(false);
    std::vector<KeyCode> release;
    release.swap(s.releaseNext);
    std::vector<KeyEvent> queue;
    queue.swap(s.keyQueue);
    // Carried-over releases go ahead of new events. A key tapped last frame and pressed again now
    // is thus released first and then goes down afresh, with both its up and down flags set this
    // frame.
    for (KeyCode key : release) queue.insert(queue.begin(), KeyEvent{key, false});
    // Releases that belong to taps pressed this frame wait one more frame.
    for (const auto& e : queue) {
        int k = int(e.key);
        // Repeated presses of a held key make no new edge. Two taps queued before one frame merge:
        // the second press is ignored, both releases are deferred, and next frame the first sets
        // up while the second finds the key already free.
        if (e.down && !s.held[k]) {
            s.held[k] = true;
            s.down[k] = true;
        } else if (!e.down && s.held[k]) {
            if (s.down[k]) {
                s.releaseNext.push_back(e.key);
                continue;
            }
            s.held[k] = false;
            s.up[k] = true;
        }
    }

    for (int b = 0; b < BUTTONS; ++b) {
        // Both edges need the previous level, so button is overwritten last.
        s.buttonDown[b] = s.buttonQueued[b] && !s.button[b];
        s.buttonUp[b] = !s.buttonQueued[b] && s.button[b];
        s.button[b] = s.buttonQueued[b];
    }
    s.scroll = s.scrollQueued;
    s.scrollQueued = {0, 0};

    // Touches: ended ones leave, the rest become stationary unless an event moves them.
    s.touches.erase(
        std::remove_if(s.touches.begin(), s.touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED; }),
        s.touches.end());
    for (auto& t : s.touches) {
        t.phase = TouchPhase::STATIONARY;
        t.deltaPosition = {0, 0};
    }
    std::vector<TouchEvent> events;
    events.swap(s.touchQueue);
    std::vector<TouchEvent> later;
    for (const auto& e : events) {
        auto it =
            std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::BEGAN) {
            if (it != s.touches.end()) {
                // A finger that lifts and lands again before one frame still has its ended touch
                // in the list; the new start waits until the next call has erased it.
                later.push_back(e);
                continue;
            }
            Touch t;
            t.fingerId = e.fingerId;
            t.position = e.position;
            t.phase = TouchPhase::BEGAN;
            s.touches.push_back(t);
        } else if (it != s.touches.end()) {
            if (it->phase == TouchPhase::BEGAN && e.phase == TouchPhase::ENDED) {
                later.push_back(e);  // a touch lives at least one frame before it ends
                continue;
            }
            it->deltaPosition = {e.position.x - it->position.x, e.position.y - it->position.y};
            it->position = e.position;
            // A move in the frame the touch starts updates its position but keeps BEGAN, so game
            // code still sees the start.
            if (it->phase != TouchPhase::BEGAN) it->phase = e.phase;
        }
    }
    s.touchQueue.insert(s.touchQueue.begin(), later.begin(), later.end());
    // The first touch drives the mouse position; once no touch is left, the last position stays.
    if (!s.touches.empty()) s.mouse = s.touches.front().position;
}

// Also drops queued events and carried-over releases; held keys vanish without an up flag.
void Input::Reset() {
    state() = State(false);
}

}  // namespace Engine
