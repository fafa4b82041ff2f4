/*
 * Ties a sound to the toggle's change event between OnEnable and OnDisable; the stored listener id
 * links the two, with 0 for no listener.
 */
#include "ui/widgets/ToggleSoundPlayer.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/ButtonSoundPlayer.h"

namespace Corvane {

void ToggleSoundPlayer::OnEnable() {
    m_toggle = GetComponent<Engine::Toggle>();
    if (!m_toggle) {
        Engine::Log::Warning("[ToggleSoundPlayer] '" + node().name() + "' has no toggle to listen to");
        return;
    }
    m_listener = m_toggle->onValueChanged.AddListener([this](bool) {
        // The id is read at each change, so one set while enabled counts from the next change on.
        ButtonSoundPlayer::PlayFlat(m_soundEventID.empty() ? std::string(DEFAULT_SOUND_ID) : m_soundEventID);
    });
}

void ToggleSoundPlayer::OnDisable() {
    if (m_toggle && m_listener != 0) m_toggle->onValueChanged.RemoveListener(m_listener);
    m_listener = 0;
}

void ToggleSoundPlayer::LoadFields(const Engine::Fields& fields) {
    fields.Read("soundEventID", m_soundEventID);
}

}  // namespace Corvane
