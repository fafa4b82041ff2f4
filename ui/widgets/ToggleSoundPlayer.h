#pragma once
// The click of a toggle: every change of the toggle on the same node, either way, plays the sound (the
// common click unless another id is set), without haptics. It listens only while enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class ToggleSoundPlayer final : public Engine::Component {
public:
    static constexpr const char* DEFAULT_SOUND_ID = "buttonClick";

    const std::string& soundEventID() const { return m_soundEventID; }
    void SetSoundEventID(std::string id) { m_soundEventID = std::move(id); }

    // Fields: "soundEventID".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_soundEventID;
    Engine::Ref<Engine::Toggle> m_toggle;
    Engine::UiEvent<bool>::ListenerId m_listener = 0;
};

}  // namespace Corvane
