/*
 * Runs the switch as a small state machine in which SetState makes every state change and restarts
 * the timer. The resting states are painted once, by ApplySide; the turning states are painted by
 * Update through Blend, frame by frame, until the timer reaches the duration. Update then
 * announces the value and enters the resting state, which paints the final look. Presses and
 * SetIsOn enter the turning states, while Set and Start go straight to a resting one. Both images
 * are looked up from their paths at the first use.
 */
#include "ui/widgets/ToggleSwitch.h"

#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiReference.h"
#include "ui/presentation/Easing.h"
#include "ui/widgets/ButtonSoundPlayer.h"

namespace Corvane {

// ---- state ------------------------------------------------------------------------------------------------

void ToggleSwitch::SetIsOn(bool value) {
    // isOn() already counts TURNING_ON as on, so asking again for the value being approached does
    // not restart the change. Asking for the opposite value during a change starts the other
    // direction with the timer at 0.
    if (value == isOn()) return;
    SetState(value ? State::TURNING_ON : State::TURNING_OFF);
}

void ToggleSwitch::Set(bool value) {
    // There is no comparison with the current state, so setting the same value again repaints that
    // side and also ends a running change.
    SetState(value ? State::ON : State::OFF);
}

void ToggleSwitch::SetInteractable(bool value) {
    m_interactable = value;
    // During a change the colours set here last only until the next Update, when Blend writes its
    // own; the sprites stay, as Blend does not touch them.
    ApplySide(isOn(), false);
}

void ToggleSwitch::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    switch (state) {
        case State::OFF:
            ApplySide(false, true);
            break;
        case State::ON:
            ApplySide(true, true);
            break;
        // Nothing is painted here. Colours and knob follow from the next Update, and the new
        // side's sprites come with the resting state.
        case State::TURNING_ON:
        case State::TURNING_OFF:
            ButtonSoundPlayer::PlayFlat(m_soundEffectID);
            break;
        case State::INITIAL:
            break;
    }
}

// ---- look -------------------------------------------------------------------------------------------------

void ToggleSwitch::Resolve() const {
    if (m_resolved) return;
    // Set before the lookup, so a path that finds nothing is tried only once. An image already
    // given by code is kept and its path is not used.
    m_resolved = true;
    if (!m_backgroundImage && !m_backgroundPath.empty())
        m_backgroundImage = Engine::UiReference::ResolveComponent<Engine::Image>(node(), m_backgroundPath);
    if (!m_thumbImage && !m_thumbPath.empty())
        m_thumbImage = Engine::UiReference::ResolveComponent<Engine::Image>(node(), m_thumbPath);
}

Engine::Image* ToggleSwitch::backgroundImage() const {
    Resolve();
    return m_backgroundImage.get();
}

void ToggleSwitch::SetBackgroundImage(Engine::Image* image) {
    m_backgroundImage = image;
}

Engine::Image* ToggleSwitch::thumbImage() const {
    Resolve();
    return m_thumbImage.get();
}

void ToggleSwitch::SetThumbImage(Engine::Image* image) {
    m_thumbImage = image;
}

void ToggleSwitch::ApplySide(bool on, bool moveKnob) {
    const Look& l = m_look;
    if (Engine::Image* track = backgroundImage()) {
        // The disabled look wins over the side: an "on" switch that is not interactable shows the
        // disabled sprite and colour, and only the knob's position still tells its side.
        const auto& sprite = !m_interactable ? l.backgroundSpriteDisabled
                             : on            ? l.backgroundSpriteOn
                                             : l.backgroundSpriteOff;
        // An empty sprite slot leaves the picture the image already has, whereas the colour is
        // always written.
        if (sprite) track->SetSprite(sprite);
        const Engine::Color32 color = !m_interactable ? l.backgroundColorDisabled
                                      : on            ? l.backgroundColorOn
                                                      : l.backgroundColorOff;
        track->SetColor(color.ToColor());
    }
    if (Engine::Image* knob = thumbImage()) {
        const auto& sprite = !m_interactable ? l.thumbSpriteDisabled : on ? l.thumbSpriteOn : l.thumbSpriteOff;
        if (sprite) knob->SetSprite(sprite);
        const Engine::Color32 color = !m_interactable ? l.thumbColorDisabled : on ? l.thumbColorOn : l.thumbColorOff;
        knob->SetColor(color.ToColor());
        // The offset is the anchored position itself, not a shift from where the knob was placed
        // in the scene.
        if (moveKnob) knob->rectTransform()->SetAnchoredPosition(on ? l.thumbOffsetOn : l.thumbOffsetOff);
    }
}

// A change always blends the normal colours, whatever the interactable flag.
void ToggleSwitch::Blend(bool towardsOn) {
    const Look& l = m_look;
    // After 0.03 of 0.15 seconds t is 0.2, so with the default track colours turning on has taken
    // red from 128 to about 102 and green from 128 to about 153. A duration of 0 or less gives 1,
    // the end colour, instead of a division by zero.
    const float t = m_transitionDuration > 0.0f ? m_timer / m_transitionDuration : 1.0f;
    const auto blend = [&](const Engine::Color32& on, const Engine::Color32& off) {
        return towardsOn ? Engine::Color::Lerp(off.ToColor(), on.ToColor(), t)
                         : Engine::Color::Lerp(on.ToColor(), off.ToColor(), t);
    };
    if (Engine::Image* track = backgroundImage()) track->SetColor(blend(l.backgroundColorOn, l.backgroundColorOff));
    if (Engine::Image* knob = thumbImage()) {
        knob->SetColor(blend(l.thumbColorOn, l.thumbColorOff));
        const Engine::Vector2 from = towardsOn ? l.thumbOffsetOff : l.thumbOffsetOn;
        const Engine::Vector2 to = towardsOn ? l.thumbOffsetOn : l.thumbOffsetOff;
        // The knob's x and y are eased separately over the same timer, while the colours above
        // move with the plain linear t.
        const auto ease = [this](float a, float b) {
            return Easing::Apply(a, b, m_timer, m_transitionDuration, Easing::Type::IN_OUT_QUADRATIC, 1.0f);
        };
        knob->rectTransform()->SetAnchoredPosition({ease(from.x, to.x), ease(from.y, to.y)});
    }
}

// ---- input ------------------------------------------------------------------------------------------------

void ToggleSwitch::OnPointerDown(Engine::PointerEventData& eventData) {
    (void)eventData;
    if (!m_interactable) return;
    // Only the two resting states accept a press; INITIAL is refused just like a running change.
    // The state changes before onPressed is invoked, so its listeners already see the new
    // direction in isOn().
    if (m_state == State::ON)
        SetState(State::TURNING_OFF);
    else if (m_state == State::OFF)
        SetState(State::TURNING_ON);
    else
        return;
    onPressed.Invoke();
}

// ---- per frame --------------------------------------------------------------------------------------------

void ToggleSwitch::Start() {
    Engine::Image* knob = thumbImage();
    Engine::Image* track = backgroundImage();
    if (!knob || !track)
        Engine::Log::Warning("[ToggleSwitch] '" + node().name() + "' needs both a track and a knob image");
    // The knob takes no raycasts, so it does not catch presses meant for the track beneath it.
    if (knob) knob->SetRaycastTarget(false);
    if (track) track->SetRaycastTarget(true);
    // A state set by code before Start is kept, and startOn is then not used.
    if (m_state == State::INITIAL) SetState(m_startOn ? State::ON : State::OFF);
}

void ToggleSwitch::Update() {
    // Counts in the resting states too, which does no harm because SetState puts it back to 0
    // before each change.
    m_timer += Engine::Time::unscaledDeltaTime();
    if (m_state != State::TURNING_ON && m_state != State::TURNING_OFF) return;
    const bool towardsOn = m_state == State::TURNING_ON;
    Blend(towardsOn);
    // With frames of 0.04 seconds and the default 0.15, the timer reads 0.04, 0.08, 0.12 and 0.16,
    // so the fourth Update ends the change.
    if (m_timer >= m_transitionDuration) {
        // Listeners run while the state is still the turning one; isOn() already agrees with the
        // value they receive.
        onValueChanged.Invoke(towardsOn);
        SetState(towardsOn ? State::ON : State::OFF);
    }
}

void ToggleSwitch::LoadFields(const Engine::Fields& fields) {
    fields.Read("startOn", m_startOn);
    fields.Read("transitionDuration", m_transitionDuration);
    fields.Read("soundEffectID", m_soundEffectID);
    // Only the path is stored here; Resolve turns it into an image at the first use, so a path
    // loaded after that is not looked up.
    fields.Read("backgroundImage", m_backgroundPath);
    fields.Read("thumbImage", m_thumbPath);
    fields.Read("interactable", m_interactable);
    fields.Read("backgroundColorOn", m_look.backgroundColorOn);
    fields.Read("backgroundColorOff", m_look.backgroundColorOff);
    fields.Read("backgroundColorDisabled", m_look.backgroundColorDisabled);
    fields.Read("thumbColorOn", m_look.thumbColorOn);
    fields.Read("thumbColorOff", m_look.thumbColorOff);
    fields.Read("thumbColorDisabled", m_look.thumbColorDisabled);
    // A sprite's resource path; "" for none. A path that names no sprite leaves none (with the loader's warning).
    auto sprite = [&](const char* key, std::shared_ptr<const Engine::Sprite>& out) {
        if (std::string path; fields.Read(key, path)) out = path.empty() ? nullptr : Engine::Sprite::Load(path);
    };
    sprite("backgroundSpriteOn", m_look.backgroundSpriteOn);
    sprite("backgroundSpriteOff", m_look.backgroundSpriteOff);
    sprite("backgroundSpriteDisabled", m_look.backgroundSpriteDisabled);
    sprite("thumbSpriteOn", m_look.thumbSpriteOn);
    sprite("thumbSpriteOff", m_look.thumbSpriteOff);
    sprite("thumbSpriteDisabled", m_look.thumbSpriteDisabled);
    fields.Read("thumbOffsetOn", m_look.thumbOffsetOn);
    fields.Read("thumbOffsetOff", m_look.thumbOffsetOff);
}

}  // namespace Corvane
