/*
 * Gates one participant's emotes: Send checks the cooldown, then the catalogue, then the equipped
 * list, and reports a send that passes through OnSent.
 */
#include "match/Emote.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/content/EmoteManager.h"

namespace Corvane {

Emote::Emote(Level& level, Player& player, std::vector<std::string> equipped)
    : m_level(level), m_player(player), m_equipped(std::move(equipped)) {}

void Emote::Load() {
    // Without this flag a last-send time of 0 would read as a send at clock start and could hold
    // back the first one.
    m_sent = false;
    m_lastSent = 0.0;
    m_cooldownDuration = Config::instance().GetValue<float>("game.emotes.cooldown", 1.0f);
}

bool Emote::Send(std::string_view id) {
    if (cooldownRemaining() > 0.0f) return false;
    const EmoteManager* catalogue = EmoteManager::instance.get();
    if (!catalogue || !catalogue->GetProperties(id)) return false;
    if (std::find(m_equipped.begin(), m_equipped.end(), id) == m_equipped.end()) return false;
    // Stamped before the event, so a listener that sends again meets the cooldown.
    m_lastSent = Engine::Time::realtimeSinceStartup();
    m_sent = true;
    OnSent.Raise(m_player, std::string(id));
    return true;
}

float Emote::cooldownRemaining() const {
    if (!m_sent) return 0.0f;
    const double elapsed = Engine::Time::realtimeSinceStartup() - m_lastSent;
    // With a cooldown of 1 and 0.25 elapsed, 0.75 remains.
    if (elapsed > m_cooldownDuration) return 0.0f;
    return static_cast<float>(m_cooldownDuration - elapsed);
}

float Emote::cooldownProgress() const {
    if (m_cooldownDuration <= 0.0f) return 0.0f;
    return cooldownRemaining() / m_cooldownDuration;
}

}  // namespace Corvane
