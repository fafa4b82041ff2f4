/*
 * Reads the screen registry, makes screens from their templates when needed and moves between them
 * along a history. SetScreen and Back both rely on CreateScreen, which leaves a live screen alone,
 * and on HideTop, which may destroy the one being left. The history holds ids, not screens, so a
 * destroyed screen can be made again on the way back. Screen hooks and events run inside these
 * calls and may navigate themselves, which is why ids are copied and state is tested again after
 * them.
 */
#include "ui/navigation/ScreenManager.h"

#include <exception>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/JSONUtils.h"

namespace Corvane {

// ---- start ------------------------------------------------------------------------------------------------

void ScreenManager::Awake() {
    if (!instance) instance = this;
}

void ScreenManager::Init() {
    // The whole registry is read before the first screen is made, so an OnInit can already look up
    // the ids that come after its own.
    LoadRegistry();
    // Walking m_order makes the screens in file order; the map would give them sorted by id.
    for (const std::string& name : m_order)
        if (CreatedAtStart(m_properties.find(name)->second.creationMode())) CreateScreen(name);
    m_initialized = true;
}

void ScreenManager::LoadRegistry() {
    const Json registry = JSONUtils::TryLoadResource(PATH);  // not JSON: nothing read
    JsonView screens = JsonView(registry)["screens"];
    for (auto [name, entry] : screens.Members()) {
        // An entry that is not an object stops the reading; the ones before it stay.
        if (!entry.IsObject()) return;
        std::string id(name);
        // The first entry of a repeated id wins: emplace leaves it in place, and the id is not
        // listed twice in m_order.
        if (m_properties.emplace(id, ScreenProperties(entry)).second) {
            m_order.push_back(id);
            m_screens.emplace(id, Engine::Ref<Screen>());
        }
    }
}

// ---- navigation -------------------------------------------------------------------------------------------

void ScreenManager::SetScreen(std::string_view name, const Params& param, bool resetNavigation) {
    if (name.empty() || !m_properties.contains(name)) return;
    const std::string id(name);
    // Made before the current screen is hidden, so a failed creation returns below with the old
    // screen still showing.
    CreateScreen(id);
    Screen* screen = GetScreen(id);
    if (!screen) {
        Engine::Log::Warning("Screen '" + id + "' could not be made from its template; navigation stays");
        return;
    }
    Engine::Ref<Screen> target = screen;
    // Showing the screen that is already on top hides and shows it again; an ON_HIDE screen is kept
    // then, since it is the very screen about to be shown.
    HideTop(id);
    if (!target) return;  // a hide callback destroyed it
    target->Show(param);
    // With a history of [A, B], showing C gives [A, B, C], or [C] when resetNavigation is set.
    if (resetNavigation) m_navigationStack.clear();
    m_navigationStack.push_back(id);
}

void ScreenManager::SetScreen(std::string_view name, std::string_view paramKey, std::any paramValue,
                              bool resetNavigation) {
    SetScreen(name, paramKey.empty() ? Params() : Params::Of(std::string(paramKey), std::move(paramValue)),
              resetNavigation);
}

void ScreenManager::PushNextScreen(std::string_view name, const Params& param, bool resetNavigation, bool resetNext) {
    if (resetNext) m_nextScreens.clear();
    m_nextScreens.push_back({std::string(name), param, resetNavigation});
}

void ScreenManager::PushNextScreen(std::string_view name, std::string_view paramKey, std::any paramValue,
                                   bool resetNavigation, bool resetNext) {
    PushNextScreen(name, paramKey.empty() ? Params() : Params::Of(std::string(paramKey), std::move(paramValue)),
                   resetNavigation, resetNext);
}

bool ScreenManager::Next() {
    if (m_nextScreens.empty()) return false;
    // Taken off the queue before it is shown, so a follow-up queued by a callback during SetScreen
    // is not the one removed. Queueing A and then B shows B on the first call and A on the second.
    NextScreenProps next = std::move(m_nextScreens.back());
    m_nextScreens.pop_back();
    SetScreen(next.name, next.param, next.resetNavigation);
    return true;
}

bool ScreenManager::Back() {
    if (m_navigationStack.size() < 2) return false;
    if (Screen* current = GetCurrentScreen(); current && !current->OnBackNavigation()) return true;
    HideTop("");
    // The hide above still saw the old id on top; the show below already sees the id being
    // returned to.
    m_navigationStack.pop_back();
    if (m_navigationStack.empty()) return true;  // a hide callback emptied the history
    // A copy, because callbacks in CreateScreen or Show may change the vector and would leave a
    // reference dangling.
    const std::string top = m_navigationStack.back();
    CreateScreen(top);
    if (Screen* screen = GetScreen(top)) screen->Show(Params());
    return true;
}

void ScreenManager::Close() {
    while (!m_navigationStack.empty()) {
        HideTop("");
        // Tested again because a hide callback may have emptied the history, and pop_back on an
        // empty vector is undefined.
        if (!m_navigationStack.empty()) m_navigationStack.pop_back();
    }
}

void ScreenManager::HideTop(std::string_view keep) {
    if (m_navigationStack.empty()) return;
    // Copied because Hide runs callbacks that may change the history; the destroy step must still
    // name the screen that was hidden.
    const std::string top = m_navigationStack.back();
    if (top.empty()) return;
    if (Screen* screen = GetScreen(top)) screen->Hide();
    if (top != keep && IsHideDestroyed(top)) DestroyScreen(top);
}

// ---- lookups ----------------------------------------------------------------------------------------------

Screen* ScreenManager::GetScreen(std::string_view name) const {
    auto it = m_screens.find(name);
    return it == m_screens.end() ? nullptr : it->second.get();
}

Screen* ScreenManager::GetCurrentScreen() const {
    return m_navigationStack.empty() ? nullptr : GetScreen(m_navigationStack.back());
}

std::string ScreenManager::currentScreenName() const {
    return m_navigationStack.empty() ? std::string() : m_navigationStack.back();
}

const ScreenProperties* ScreenManager::GetProperties(std::string_view name) const {
    auto it = m_properties.find(name);
    return it == m_properties.end() ? nullptr : &it->second;
}

// ---- internals --------------------------------------------------------------------------------------------

bool ScreenManager::IsHideDestroyed(const std::string& name) const {
    const ScreenProperties* props = GetProperties(name);
    return props && props->destructionMode() == DestructionMode::ON_HIDE;
}

void ScreenManager::CreateScreen(const std::string& name) {
    if (name.empty()) return;
    const ScreenProperties* props = GetProperties(name);
    // A live screen is kept as it is, so callers can ask for one without checking first.
    if (!props || GetScreen(name)) return;
    if (!props->prefab()) return;
    Engine::Ref<Engine::Node> made;
    try {
        made = Engine::Resources::Instantiate(*props->prefab(), &node());
        if (!made) return;
        made->SetName(name);
        Engine::RectTransform::Of(*made)->Stretch();
        Screen* screen = made->GetComponent<Screen>();
        if (!screen) {
            Engine::Destroy(made.get());
            return;
        }
        Engine::Ref<Screen> ref = screen;
        // Stored before Init runs, so GetScreen already finds the screen from inside its own
        // OnInit.
        m_screens[name] = ref;
        screen->Init();
        // The Ref reads null if Init led to the screen being destroyed; the raw pointer would not
        // show that.
        if (ref) ref->Hide();
    } catch (const std::exception&) {
        // A screen that fails while it is made stays absent; nothing of it is kept.
        m_screens[name] = nullptr;
        // Still null when Instantiate itself threw, in which case there is no object to remove.
        if (made) Engine::Destroy(made.get());
    }
}

void ScreenManager::DestroyScreen(const std::string& name) {
    auto it = m_screens.find(name);
    if (it == m_screens.end() || !it->second) return;
    Engine::Destroy(&it->second->node());
    // The slot is emptied rather than erased: GetScreen returns null from here on, and
    // CreateScreen can fill it again.
    it->second = nullptr;
}

}  // namespace Corvane
