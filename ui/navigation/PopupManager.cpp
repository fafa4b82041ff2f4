/*
 * Keeps the popup registry and the stack of open popup ids, and makes, shows, hides and destroys
 * popups to match. Init must run before anything can be opened: it loads the registry, which gives
 * each id a slot that CreatePopup fills and DestroyPopup empties. The stack holds ids rather than
 * pointers, so an entry can outlive its object, which is made again when the entry returns to the
 * top. The background's taps and dimming follow from whether the stack is empty.
 */
#include "ui/navigation/PopupManager.h"

#include <exception>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/JSONUtils.h"
#include "foundation/Utils.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

// ---- start ------------------------------------------------------------------------------------------------

void PopupManager::Awake() {
    if (!instance) instance = this;
}

void PopupManager::Init() {
    m_canvasGroup = GetComponent<Engine::CanvasGroup>();
    Utils::BindComponent(m_background, "Background", &node());
    Utils::BindObject(m_popupContainer, "PopupsContainer", &node());
    if (Engine::Image* background = m_background.get()) {
        auto* button = background->node().GetComponent<Engine::Button>();
        if (!button) button = background->node().AddComponent<Engine::Button>();
        button->SetTransition(Engine::Selectable::Transition::NONE);
        button->SetNavigation(Engine::Selectable::Navigation::defaultNavigation());
        // The listener holds a reference instead of a bare `this`, so a click that arrives after
        // the manager is gone does nothing.
        Engine::Ref<PopupManager> self = this;
        button->onClick.AddListener([self] {
            if (PopupManager* manager = self.get()) manager->OnBackgroundClicked();
        });
    }
    UpdateBackgroundTaps();

    if (!LoadRegistry()) return;

    if (m_background) m_background->SetAlpha(0.0f);
    if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
    // m_order keeps the order in which the registry was read, while the maps sort by id, so
    // creation follows the registry. A popup whose template fails does not stop the ones after it.
    for (const std::string& name : m_order)
        if (CreatedAtStart(m_properties.find(name)->second.creationMode())) CreatePopup(name);
    m_initialized = true;
}

bool PopupManager::LoadRegistry() {
    const Json registry = JSONUtils::TryLoadResource(PATH);
    JsonView popups = JsonView(registry)["popups"];
    if (!popups.IsObject()) return false;
    for (auto [name, entry] : popups.Members()) {
        if (!entry.IsObject()) return false;
        std::string id(name);
        // The first entry of a repeated id wins: reading A, B, A leaves m_order as A, B. An id
        // enters both maps together, which lets CreatePopup look up its properties without a
        // check.
        if (m_properties.emplace(id, PopupProperties(entry)).second) {
            m_order.push_back(id);
            m_popups.emplace(id, Engine::Ref<Popup>());
        }
    }
    return true;
}

// ---- opening and closing ----------------------------------------------------------------------------------

void PopupManager::Show(std::string_view name, Popup::ClosedCallback callback, const Params& param,
                        bool resetNavigation, bool immediate) {
    if (name.empty() || !m_popups.contains(name)) return;
    // An own copy, because `name` may view text that the hooks or the stack changes below free.
    const std::string id(name);
    CreatePopup(id);
    Engine::Ref<Popup> popup = GetPopup(id);
    if (!popup) return;  // its template is broken (reported when it was made)

    if (Popup* top = GetCurrentPopup()) top->Hide();  // stays on the stack, whatever its mode
    // Hiding the old top runs its hooks, which may destroy the popup about to be shown.
    if (!popup) return;
    popup->Show(std::move(callback), param, immediate);
    if (popup) PlaySound(popup->showSoundID());
    if (resetNavigation) m_navigationStack.clear();
    // Pushed only after the popup's Show has returned, so during OnShow and OnPopupShown the
    // previous top still counts as current. From A, B, opening C gives A, B, C, or just C with
    // `resetNavigation`. An id may be on the stack more than once.
    m_navigationStack.push_back(id);
    UpdateBackgroundTaps();
}

void PopupManager::Show(std::string_view name, Popup::ClosedCallback callback, std::string_view paramKey,
                        std::any paramValue, bool resetNavigation) {
    Show(name, std::move(callback),
         paramKey.empty() ? Params() : Params::Of(std::string(paramKey), std::move(paramValue)), resetNavigation,
         false);
}

void PopupManager::Show(std::string_view name, Popup::ClosedCallback callback, std::string_view paramKey1,
                        std::any paramValue1, std::string_view paramKey2, std::any paramValue2, bool resetNavigation) {
    Params param;
    // Equal keys would collapse into one pair and lose a value, so they are refused like empty
    // ones. The popup still opens.
    if (!paramKey1.empty() && !paramKey2.empty() && paramKey1 != paramKey2) {
        param = Params{{std::string(paramKey1), Params::Store(std::move(paramValue1))},
                       {std::string(paramKey2), Params::Store(std::move(paramValue2))}};
    } else {
        Engine::Log::Error("Popup '" + std::string(name) + "' opened with two parameters that need two keys");
    }
    Show(name, std::move(callback), param, resetNavigation, false);
}

bool PopupManager::Back() {
    if (m_navigationStack.empty()) return false;
    const std::string top = m_navigationStack.back();
    std::string hideSound = Popup::HIDE_SOUND_ID;
    if (Popup* popup = GetPopup(top)) {
        // Read before hiding, because the popup may be destroyed by the time the sound is played.
        hideSound = popup->hideSoundID();
        popup->Hide();
    }
    if (IsHideDestroyed(top)) DestroyPopup(top);
    // Tested again because the hooks run by Hide may have emptied the stack, and pop_back on an
    // empty vector is undefined.
    if (!m_navigationStack.empty()) m_navigationStack.pop_back();
    UpdateBackgroundTaps();

    if (m_navigationStack.empty()) {
        PlaySound(hideSound);
        return true;
    }
    const std::string below = m_navigationStack.back();
    // The entry's object may be gone. With an ON_HIDE popup A and the stack A, B, A, closing the
    // top destroys A; closing B then brings back the lower A, which is made anew here. CreatePopup
    // returns at once when the popup exists.
    CreatePopup(below);
    if (Popup* popup = GetPopup(below)) popup->Show({}, Params(), false);
    return true;
}

void PopupManager::Close() {
    // The top is read afresh on each turn, since hooks may change the stack. Popups below the top
    // are hidden already but go through Hide again, so their OnHide and OnPopupHidden run once
    // more.
    while (!m_navigationStack.empty()) {
        const std::string top = m_navigationStack.back();
        if (!top.empty()) {
            if (Popup* popup = GetPopup(top)) popup->Hide();
        }
        if (IsHideDestroyed(top)) DestroyPopup(top);
        if (!m_navigationStack.empty()) m_navigationStack.pop_back();
    }
    UpdateBackgroundTaps();
}

bool PopupManager::Remove(Popup& popup) {
    if (m_navigationStack.empty()) return false;
    if (GetPopup(m_navigationStack.back()) == &popup) return Back();
    // A popup below the top closes itself: only its own entry goes, and the top stays as it is.
    for (auto it = m_navigationStack.rbegin(); it != m_navigationStack.rend(); ++it) {
        if (GetPopup(*it) != &popup) continue;
        const std::string id = *it;
        // The base() of a reverse iterator lies one past its element, so the step is needed to
        // erase the right entry. In A, B, C with `it` at B, it.base() is C and
        // std::next(it).base() is B. The erase invalidates `it`, so the loop must not continue
        // after it.
        m_navigationStack.erase(std::next(it).base());
        // Hidden already (only the top is visible); an ON_HIDE popup goes once no entry of it is left.
        bool stillOpen = false;
        for (const std::string& entry : m_navigationStack) stillOpen = stillOpen || entry == id;
        if (!stillOpen && IsHideDestroyed(id)) DestroyPopup(id);
        return true;
    }
    return false;
}

// ---- lookups ----------------------------------------------------------------------------------------------

Popup* PopupManager::GetCurrentPopup() const {
    // Also null when the top id has no live popup, so callers test the result even while something
    // is open.
    return m_navigationStack.empty() ? nullptr : GetPopup(m_navigationStack.back());
}

std::string PopupManager::currentPopupName() const {
    return m_navigationStack.empty() ? std::string() : m_navigationStack.back();
}

Popup* PopupManager::GetPopup(std::string_view name) const {
    auto it = m_popups.find(name);
    return it == m_popups.end() ? nullptr : it->second.get();
}

const PopupProperties* PopupManager::GetProperties(std::string_view name) const {
    auto it = m_properties.find(name);
    return it == m_properties.end() ? nullptr : &it->second;
}

// ---- background -------------------------------------------------------------------------------------------

void PopupManager::Update() {
    UpdateBackgroundTaps();
    // Taps are switched even without a complete start, because entries read before a registry
    // failure can still be opened. Only the dimming waits for it.
    if (!m_initialized) return;
    Engine::Image* background = m_background.get();
    if (!background) return;
    const bool open = !m_navigationStack.empty();
    const float target = open ? BACKGROUND_ALPHA_MAX : 0.0f;
    const float smoothTime = open ? BACKGROUND_FADE_IN_DURATION : BACKGROUND_FADE_OUT_DURATION;
    const float dt = Engine::Time::unscaledDeltaTime();
    // No speed limit; the velocity carries over between frames, so a popup opened while the dimmer still
    // fades out turns it round smoothly.
    const float alpha = Engine::Mathf::SmoothDamp(background->color().a, target, m_backgroundAlphaSmoothing, smoothTime,
                                                  Engine::Mathf::Infinity, dt);
    background->SetAlpha(alpha);
}

void PopupManager::UpdateBackgroundTaps() {
    if (Engine::Image* background = m_background.get()) background->SetRaycastTarget(!m_navigationStack.empty());
}

void PopupManager::OnBackgroundClicked() {
    // As if the top popup's own close button had been pressed; the popup decides what that means.
    if (Popup* top = GetCurrentPopup()) top->OnClick("CloseButton");
}

// ---- internals --------------------------------------------------------------------------------------------

bool PopupManager::IsHideDestroyed(const std::string& name) const {
    // An id without properties counts as not destroyed on hide.
    const PopupProperties* props = GetProperties(name);
    return props && props->destructionMode() == DestructionMode::ON_HIDE;
}

void PopupManager::CreatePopup(const std::string& name) {
    if (name.empty() || !m_popups.contains(name) || GetPopup(name)) return;
    const PopupProperties& props = m_properties.find(name)->second;
    Engine::Node* parent = m_popupContainer ? m_popupContainer.get() : &node();
    Engine::Ref<Engine::Node> made = Engine::Resources::Instantiate(props.prefab(), parent);
    if (!made) {
        Engine::Log::Warning("Popup '" + name + "' is skipped: its template '" + props.prefab() +
                             "' could not be loaded");
        return;
    }
    made->SetName(name);
    Engine::RectTransform::Of(*made)->Stretch();
    Popup* popup = made->GetComponent<Popup>();
    if (!popup) {
        Engine::Log::Warning("Popup '" + name + "' is skipped: its template '" + props.prefab() +
                             "' has no Popup component");
        Engine::Destroy(made.get());
        return;
    }
    Engine::Ref<Popup> ref = popup;
    // Stored before Init, so OnInit can already find its popup through GetPopup, and a nested
    // request for the same id does not make a second one.
    m_popups[name] = ref;
    try {
        popup->Init();
        // Leaves the new popup inactive and HIDDEN until it is shown. OnHide therefore runs once
        // before the first OnShow, and a popup's OnHide must cope with that.
        if (ref) ref->Hide();
    } catch (const std::exception& error) {
        Engine::Log::Warning("Popup '" + name + "' failed while it was made: " + error.what());
        // Emptying the slot lets a later request try the template again instead of showing a
        // half-made popup. Exceptions not derived from std::exception pass through to the caller.
        m_popups[name] = nullptr;
        if (made) Engine::Destroy(made.get());
    }
}

void PopupManager::DestroyPopup(const std::string& name) {
    auto it = m_popups.find(name);
    if (it == m_popups.end() || !it->second) return;
    Engine::Destroy(&it->second->node());
    // Emptied at once, so lookups stop finding the popup and CreatePopup can make a new one
    // straight away.
    it->second = nullptr;
}

void PopupManager::PlaySound(const std::string& id) {
    // Without a sound manager the popups work in silence.
    if (SoundEffectManager::instance) SoundEffectManager::instance->Play(id);
}

}  // namespace Corvane
