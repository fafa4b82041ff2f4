/*
 * Turns a pointer press into a sound and a haptic through two global services, each of which is
 * skipped while it has no instance.
 */
#include "ui/widgets/ButtonSoundPlayer.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

void ButtonSoundPlayer::PlayFlat(std::string_view soundID) {
    if (soundID.empty()) return;
    if (SoundEffectManager* sounds = SoundEffectManager::instance.get())
        sounds->Play(soundID, {0, 0, 0}, nullptr, false, false, 1.0f, 1.0f, nullptr);
}

void ButtonSoundPlayer::OnPointerDown(Engine::PointerEventData& eventData) {
    (void)eventData;
    // The button is looked up on the first press and then kept; while none is found, each press
    // looks again and stays silent.
    if (!m_button) m_button = GetComponent<Engine::Button>();
    if (!m_button || !m_button->interactable()) return;
    PlayFlat(m_soundEventID.empty() ? std::string_view(DEFAULT_SOUND_ID) : std::string_view(m_soundEventID));
    if (HapticsManager* haptics = HapticsManager::instance.get()) haptics->Play(Haptics::Type::SELECTION);
}

void ButtonSoundPlayer::LoadFields(const Engine::Fields& fields) {
    fields.Read("soundEventID", m_soundEventID);
}

}  // namespace Corvane
