#pragma once
// An animated on/off switch: a track and a knob whose tints, pictures and knob position follow the state.
// A press (on the track) starts a change that blends the normal colours and eases the knob over
// `transitionDuration` seconds of unscaled time; presses during a change are ignored. onPressed tells that
// a press started a change, onValueChanged the new value once the change is complete.
// Setting isOn to the other value animates the same way (without onPressed); Set jumps at once, silently.
//
// Sections: state · look · input · per frame
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class ToggleSwitch final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    enum class State : int { INITIAL = 0, OFF = 1, TURNING_ON = 2, ON = 3, TURNING_OFF = 4 };

    Engine::UiEvent<> onPressed;
    Engine::UiEvent<bool> onValueChanged;

    // ---- state
    // True while turning on and once on.
    bool isOn() const { return m_state == State::TURNING_ON || m_state == State::ON; }
    // The other value starts the animated change (sound, and onValueChanged at its end); the same does nothing.
    void SetIsOn(bool value);
    // Jumps to ON or OFF at once: no animation, sound or events.
    void Set(bool value);
    bool interactable() const { return m_interactable; }
    // Shows the normal or the disabled look of the current side, without moving the knob.
    void SetInteractable(bool value);
    State state() const { return m_state; }
    float timer() const { return m_timer; }
    void SetState(State state);

    // ---- look (editor-set values; code may set them before the start)
    struct Look {
        Engine::Color32 backgroundColorOn{0, 255, 0, 255};
        Engine::Color32 backgroundColorOff{128, 128, 128, 255};
        Engine::Color32 backgroundColorDisabled{128, 128, 128, 255};
        std::shared_ptr<const Engine::Sprite> backgroundSpriteOn, backgroundSpriteOff, backgroundSpriteDisabled;
        Engine::Color32 thumbColorOn{255, 255, 255, 255};
        Engine::Color32 thumbColorOff{255, 255, 255, 255};
        Engine::Color32 thumbColorDisabled{128, 128, 128, 255};
        std::shared_ptr<const Engine::Sprite> thumbSpriteOn, thumbSpriteOff, thumbSpriteDisabled;
        Engine::Vector2 thumbOffsetOn{0, 0};
        Engine::Vector2 thumbOffsetOff{0, 0};
    };
    Look& look() { return m_look; }
    bool startOn() const { return m_startOn; }
    void SetStartOn(bool value) { m_startOn = value; }
    float transitionDuration() const { return m_transitionDuration; }
    void SetTransitionDuration(float seconds) { m_transitionDuration = seconds; }
    const std::string& soundEffectID() const { return m_soundEffectID; }
    void SetSoundEffectID(std::string id) { m_soundEffectID = std::move(id); }
    Engine::Image* backgroundImage() const;
    void SetBackgroundImage(Engine::Image* image);
    Engine::Image* thumbImage() const;
    void SetThumbImage(Engine::Image* image);

    // ---- input
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    // Fields: "startOn", "transitionDuration", "soundEffectID", "backgroundImage", "thumbImage" (node paths),
    // "backgroundColorOn" / "Off" / "Disabled", "thumbColorOn" / "Off" / "Disabled" (0..255 channels or
    // "#RRGGBBAA"), "backgroundSpriteOn" / "Off" / "Disabled", "thumbSpriteOn" / "Off" / "Disabled" (sprite
    // paths), "thumbOffsetOn", "thumbOffsetOff" ([x, y]), "interactable".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Resolve() const;
    // The sprites and colours of one side (normal or disabled by the flag); the knob moves only when asked.
    void ApplySide(bool on, bool moveKnob);
    void Blend(bool towardsOn);

    Look m_look;
    bool m_startOn = false;
    float m_transitionDuration = 0.15f;
    std::string m_soundEffectID;
    mutable Engine::Ref<Engine::Image> m_backgroundImage;
    mutable Engine::Ref<Engine::Image> m_thumbImage;
    std::string m_backgroundPath;
    std::string m_thumbPath;
    mutable bool m_resolved = false;
    State m_state = State::INITIAL;
    float m_timer = 0.0f;
    bool m_interactable = true;
};

}  // namespace Corvane
