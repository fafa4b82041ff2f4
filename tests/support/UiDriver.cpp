/*
 * Finds nodes by path and drives them with simulated touches and keys, as a player would. Each Try
 * method returns a Result that gives the reason for a refusal; the method of the same name without
 * Try passes it through Fail, which adds a test failure. A gesture turns the path into a screen
 * point, checks that the node can take a hit there, then sends touch events and runs frames
 * between them. The touches all use one finger, so one gesture has to end before the next begins.
 */
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/host/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/platform/RuntimeScope.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace TestSupport {
namespace {

using Engine::Node;

// Cuts at each slash: "Popup/Close" gives "Popup" and "Close", and a path without a slash gives
// one part. A leading slash gives an empty first part, which only a node with an empty name would
// match. The parts are views into the path, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t cut = path.find('/', start);
        parts.push_back(path.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return parts;
}

// True when the node ends the path: its name is the last segment and its parents carry the others.
bool EndsPath(Node& node, const std::vector<std::string_view>& parts) {
    // Compares from the last segment upwards. "Popup/Close" matches a node Close directly under a
    // node Popup, whatever lies above Popup.
    Node* n = &node;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!n || n->name() != *it) return false;
        // Climbs only while segments remain. Above a root the pointer is null, and the next round
        // then reports no match.
        if (std::next(it) != parts.rend()) n = n->parent();
    }
    return true;
}

std::string Describe(const Node& node) {
    return "'" + node.Path() + "'";
}

// Holds the screen provider and registers a reset with RuntimeScope, so that a provider set by one
// test can be dropped before another runs.
struct ScreenHook {
    UiDriver::ScreenProvider provider;
    ScreenHook() {
        Engine::RuntimeScope::Register("UiDriver screen provider", [this] { provider = nullptr; });
    }
};

ScreenHook& hook() {
    // Allocated once and never deleted, because the registered reset keeps a pointer to it.
    static ScreenHook* h = new ScreenHook();
    return *h;
}

// Turns a refusal into a test failure and passes on whether the action went through, so a test can
// also branch on it.
bool Fail(const UiDriver::Result& r) {
    if (!r) ADD_FAILURE() << r.reason;
    return r.ok;
}

// Matches names without regard to case. On an unknown name it returns false and leaves the code
// unset, so callers must not use it then.
bool KeyCodeOf(std::string_view name, Engine::KeyCode& code) {
    using Engine::KeyCode;
    std::string n(name);
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (n == "ESCAPE" || n == "BACK" || n == "ESC") return code = KeyCode::ESCAPE, true;
    if (n == "RETURN" || n == "ENTER") return code = KeyCode::RETURN, true;
    if (n == "SPACE") return code = KeyCode::SPACE, true;
    if (n == "BACKSPACE") return code = KeyCode::BACKSPACE, true;
    if (n == "TAB") return code = KeyCode::TAB, true;
    // Relies on the letter codes being consecutive: "c" becomes 'C' and gives A + 2. The digits
    // below work the same way from ALPHA0.
    if (n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z')
        return code = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'A')), true;
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return code = static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA0) + (n[0] - '0')), true;
    // A lone "F" was already taken as a letter above. "F5" gives F1 + 4, while "F13" and "FOO"
    // (which atoi reads as 0) fall through to false.
    if (n.size() >= 2 && n[0] == 'F') {
        int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 12) return code = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1), true;
    }
    return false;
}

}  // namespace

// ---- finding and reading -------------------------------------------------------------------------------

Node* UiDriver::Find(std::string_view path) {
    Engine::World* world = Engine::World::TryCurrent();
    if (!world || path.empty()) return nullptr;
    std::vector<std::string_view> parts = Split(path);
    // Remembered as a fallback only. An active match in any loaded scene wins over an inactive one
    // met earlier, so a hidden copy of a screen does not mask the visible one.
    Node* firstInactive = nullptr;
    Node* found = nullptr;
    for (const auto& scene : world->scenes().loaded()) {
        for (Node* root : scene->roots()) {
            root->ForEachInSubtree([&](Node& n) {
                if (!EndsPath(n, parts)) return true;
                if (n.activeInHierarchy()) {
                    found = &n;
                    return false;
                }
                if (!firstInactive) firstInactive = &n;
                return true;
            });
            if (found) return found;
        }
    }
    return firstInactive;
}

std::string UiDriver::TextOf(std::string_view path) {
    Node* node = Find(path);
    if (!node) {
        ADD_FAILURE() << "no node '" << path << "' in the loaded scenes";
        return "";
    }
    // The input field is asked first, so the result is what was typed and not a label beneath it.
    // A node with neither component answers with the text of a child, as a button does with its
    // caption.
    if (auto* field = node->GetComponent<Engine::InputField>()) return field->text();
    if (auto* text = node->GetComponent<Engine::Text>()) return text->text();
    if (auto* text = node->GetComponentInChildren<Engine::Text>(true)) return text->text();
    ADD_FAILURE() << Describe(*node) << " has no text";
    return "";
}

bool UiDriver::IsShown(std::string_view path) {
    Node* node = Find(path);
    // An active node under a fully faded group does not count as shown. Being covered by another
    // node is not considered here.
    return node && node->activeInHierarchy() && Engine::CanvasGroup::AlphaAt(*node) > 0.0f;
}

UiDriver::Result UiDriver::ScreenCentre(std::string_view path, Engine::Vector2& point) {
    Node* node = Find(path);
    if (!node) return Result::Refused("no node '" + std::string(path) + "' in the loaded scenes");
    auto* rect = node->GetComponent<Engine::RectTransform>();
    if (!rect) return Result::Refused(Describe(*node) + " is not a UI node (it has no RectTransform)");
    // Brings the layout up to date first, so that a node created or moved since the last frame
    // gives its present position.
    Engine::Canvas::ForceUpdateCanvases();
    point = Engine::RectTransformUtility::ScreenCentre(*rect);
    return {};
}

// ---- gestures ------------------------------------------------------------------------------------------

void UiDriver::Step(int frames) {
    // Without a current runtime no frame runs, and the call does nothing.
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime) runtime->Run(frames);
}

// Checks in order that the node is active, is interactable and is reached by a raycast at the
// point. The first obstacle becomes the reason.
UiDriver::Result UiDriver::CheckTappable(Node& node, Engine::Vector2 point, std::string_view path) {
    if (!node.activeInHierarchy()) {
        // Goes on to the root and keeps the last switched-off node, so the message names the
        // topmost one, not merely the nearest.
        const Node* off = &node;
        for (const Node* n = &node; n; n = n->parent())
            if (!n->activeSelf()) off = n;
        return Result::Refused(Describe(node) + " is inactive" +
                               (off != &node ? " (its ancestor " + Describe(*off) + " is off)" : std::string()));
    }
    // If the node's own flag is on but it still cannot be used, the message blames a group above
    // it.
    if (auto* selectable = node.GetComponent<Engine::Selectable>(); selectable && !selectable->IsInteractable()) {
        return Result::Refused(Describe(node) + (selectable->interactable()
                                                     ? " is not interactable (a fade group above it)"
                                                     : " is not interactable"));
    }
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return Result::Refused("no event system runs (no UI system in this runtime)");
    Engine::RaycastResult top = events->Raycast(point);
    if (!top.isValid())
        return Result::Refused("nothing under " + Describe(node) + " takes pointer hits at (" +
                               std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
    Node* hit = top.node.get();
    // A hit on a child, such as a button's label, or on an ancestor is accepted. Only a hit in
    // another branch means that something covers the node.
    if (!hit->IsDescendantOf(node) && !node.IsDescendantOf(*hit))
        return Result::Refused(std::string("'") + std::string(path) + "' is covered by " + Describe(*hit));
    return {};
}

void UiDriver::TapAt(Engine::Vector2 point) {
    // The press and the release each get a frame of their own, so the game sees them one after the
    // other.
    Engine::Input::TouchBegin(FINGER, point);
    Step();
    Engine::Input::TouchEnd(FINGER, point);
    Step();
}

UiDriver::Result UiDriver::TryTap(std::string_view path) {
    Engine::Vector2 point;
    if (Result r = ScreenCentre(path, point); !r) return r;
    // Not tested for null, since ScreenCentre has just refused a path that finds nothing.
    Node* node = Find(path);
    if (Result r = CheckTappable(*node, point, path); !r) return r;
    // The tap may destroy the node, as when a button closes its own popup. The reference then
    // turns false and the landing check below is skipped.
    Engine::Ref<Node> target = node;
    TapAt(point);
    Engine::EventSystem* events = Engine::EventSystem::current();
    Node* hit = events ? events->lastPressHit(FINGER) : nullptr;
    // Checks where the press really landed, because the frame that handles it may have moved or
    // covered the node after the first check.
    if (target && (!hit || (!hit->IsDescendantOf(*target) && !target->IsDescendantOf(*hit))))
        return Result::Refused("the tap on '" + std::string(path) + "' landed on " +
                               (hit ? Describe(*hit) : std::string("nothing")));
    return {};
}

bool UiDriver::Tap(std::string_view path) {
    return Fail(TryTap(path));
}

UiDriver::Result UiDriver::TryHold(std::string_view path, double seconds) {
    Engine::Vector2 point;
    if (Result r = ScreenCentre(path, point); !r) return r;
    if (Result r = CheckTappable(*Find(path), point, path); !r) return r;
    Engine::Input::TouchBegin(FINGER, point);
    Step();
    // The hold lasts the given time on top of the frame already run after the touch began.
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->RunFor(seconds);
    Engine::Input::TouchEnd(FINGER, point);
    Step();
    return {};
}

bool UiDriver::Hold(std::string_view path, double seconds) {
    return Fail(TryHold(path, seconds));
}

UiDriver::Result UiDriver::TryDoubleTap(std::string_view path) {
    // The second tap looks the node up and checks it anew, so it is refused if the first one
    // removed or covered it.
    if (Result r = TryTap(path); !r) return r;
    return TryTap(path);
}

bool UiDriver::DoubleTap(std::string_view path) {
    return Fail(TryDoubleTap(path));
}

UiDriver::Result UiDriver::TryTapLink(std::string_view path, int index) {
    Node* node = Find(path);
    if (!node) return Result::Refused("no node '" + std::string(path) + "' in the loaded scenes");
    auto* text = node->GetComponent<Engine::Text>();
    if (!text) text = node->GetComponentInChildren<Engine::Text>(false);
    if (!text) return Result::Refused(Describe(*node) + " has no text");
    if (!node->activeInHierarchy()) return Result::Refused(Describe(*node) + " is inactive");
    Engine::Canvas::ForceUpdateCanvases();
    Engine::Vector2 point;
    // Aims at the link itself, as the centre of the text may lie outside it.
    if (!text->GetLinkScreenPoint(index, point))
        return Result::Refused(Describe(text->node()) + " has no link " + std::to_string(index) + " (it has " +
                               std::to_string(text->linkCount()) + ")");
    if (Engine::EventSystem* events = Engine::EventSystem::current()) {
        Engine::RaycastResult top = events->Raycast(point);
        Node* hit = top.node.get();
        // More lenient than CheckTappable: only a hit on an unrelated node refuses the tap, while
        // no hit at all lets it go ahead.
        if (hit && !hit->IsDescendantOf(text->node()) && !text->node().IsDescendantOf(*hit))
            return Result::Refused("link " + std::to_string(index) + " of '" + std::string(path) + "' is covered by " +
                                   Describe(*hit));
    }
    TapAt(point);
    return {};
}

bool UiDriver::TapLink(std::string_view path, int index) {
    return Fail(TryTapLink(path, index));
}

UiDriver::Result UiDriver::TryDrag(std::string_view path, Engine::Vector2 delta, int steps) {
    Engine::Vector2 point;
    if (Result r = ScreenCentre(path, point); !r) return r;
    if (Result r = CheckTappable(*Find(path), point, path); !r) return r;
    // With no steps the loop would send no move at all, so at least one is made.
    if (steps < 1) steps = 1;
    Engine::Input::TouchBegin(FINGER, point);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Each move is measured from the start point: a delta of 100 in 4 steps gives offsets 25,
        // 50, 75 and 100, a frame apart. The cast avoids an integer division, which would give 0
        // until the last step.
        Engine::Input::TouchMove(FINGER, point + delta * (static_cast<float>(i) / steps));
        Step();
    }
    Engine::Input::TouchEnd(FINGER, point + delta);
    Step();
    return {};
}

bool UiDriver::Drag(std::string_view path, Engine::Vector2 delta, int steps) {
    return Fail(TryDrag(path, delta, steps));
}

// ---- typing and keys -----------------------------------------------------------------------------------

UiDriver::Result UiDriver::TryType(std::string_view path, std::string_view text) {
    Node* node = Find(path);
    if (!node) return Result::Refused("no node '" + std::string(path) + "' in the loaded scenes");
    auto* field = node->GetComponent<Engine::InputField>();
    if (!field) field = node->GetComponentInChildren<Engine::InputField>(false);
    if (!field) return Result::Refused(Describe(*node) + " has no input field");
    // Tapping runs game code that may destroy the field, so it is reached through this reference
    // afterwards.
    Engine::Ref<Engine::InputField> ref = field;
    // A field already being edited is not tapped again, so repeated calls go on typing into it.
    if (!field->isFocused()) {
        if (Result r = TryTap(field->node().Path()); !r) return r;
        if (!ref) return Result::Refused("'" + std::string(path) + "' went away when tapped");
        if (!ref->isFocused()) return Result::Refused(Describe(ref->node()) + " did not take the focus when tapped");
    }
    // The text goes to whatever has the focus, not to a named field, which is why the focus was
    // checked first.
    Engine::TextInput::Type(text);
    Step();
    return {};
}

bool UiDriver::Type(std::string_view path, std::string_view text) {
    return Fail(TryType(path, text));
}

UiDriver::Result UiDriver::TrySubmit(std::string_view path) {
    Node* node = Find(path);
    if (!node) return Result::Refused("no node '" + std::string(path) + "' in the loaded scenes");
    auto* field = node->GetComponent<Engine::InputField>();
    if (!field) field = node->GetComponentInChildren<Engine::InputField>(false);
    if (!field) return Result::Refused(Describe(*node) + " has no input field");
    // Unlike TryType this does not tap the field to focus it; the test has to start the editing
    // beforehand.
    if (!field->isFocused()) return Result::Refused(Describe(field->node()) + " is not being edited");
    // Ends the editing as the player would: with Done when the on-screen keyboard is up, otherwise
    // with Return.
    if (Engine::TouchScreenKeyboard::visible())
        Engine::TouchScreenKeyboard::PressDone();
    else
        Engine::Input::TapKey(Engine::KeyCode::RETURN);
    Step(2);
    return {};
}

bool UiDriver::Submit(std::string_view path) {
    return Fail(TrySubmit(path));
}

bool UiDriver::Key(std::string_view name) {
    Engine::KeyCode code;
    if (!KeyCodeOf(name, code)) {
        ADD_FAILURE() << "no key named '" << name << "'";
        return false;
    }
    Engine::Input::TapKey(code);
    Step(2);
    return true;
}

bool UiDriver::KeyDown(std::string_view name) {
    Engine::KeyCode code;
    if (!KeyCodeOf(name, code)) {
        ADD_FAILURE() << "no key named '" << name << "'";
        return false;
    }
    // The key stays down over later steps until KeyUp is called with the same name.
    Engine::Input::PressKey(code);
    Step();
    return true;
}

bool UiDriver::KeyUp(std::string_view name) {
    Engine::KeyCode code;
    if (!KeyCodeOf(name, code)) {
        ADD_FAILURE() << "no key named '" << name << "'";
        return false;
    }
    Engine::Input::ReleaseKey(code);
    Step();
    return true;
}

// ---- screens -------------------------------------------------------------------------------------------

void UiDriver::SetScreenProvider(ScreenProvider provider) {
    hook().provider = std::move(provider);
}

std::string UiDriver::CurrentScreen() {
    // Without a provider the answer is an empty string, not a failure.
    return hook().provider ? hook().provider() : std::string();
}

}  // namespace TestSupport
