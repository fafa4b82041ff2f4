#pragma once
// The click of a button: on a press of the interactable button on the same node it plays the sound (the
// common click unless another id is set) and asks for the selection haptic.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace Corvane {

class ButtonSoundPlayer final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static constexpr const char* DEFAULT_SOUND_ID = "buttonClick";

    // Plays a sound as the widgets do: flat at the origin, unattached, once, volume and pitch 1, nobody told
    // when it ends. Nothing without a sound service or for an empty id.
    static void PlayFlat(std::string_view soundID);

    const std::string& soundEventID() const { return m_soundEventID; }
    void SetSoundEventID(std::string id) { m_soundEventID = std::move(id); }

    void OnPointerDown(Engine::PointerEventData& eventData) override;

    // Fields: "soundEventID".
    void LoadFields(const Engine::Fields& fields) override;

private:
    std::string m_soundEventID;
    Engine::Ref<Engine::Button> m_button;
};

}  // namespace Corvane
