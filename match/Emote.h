#pragma once
// One participant's emote sender for a match: the emotes it has equipped and a cooldown between two sends.
// Level::SendEmote is its one caller, for the local player's picker and the opponent's chatter alike.
//
// The cooldown runs on the monotonic clock (real time since start), so neither a pause of the match nor a
// change of the device's clock holds it or stretches it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/types/EmoteSlots.h"

namespace Corvane {

class Level;
class Player;

class Emote {
public:
    static constexpr int MAX_EQUIPPED = EmoteSlots::MAX_EQUIPPED;

    // The sender and the emote id.
    static inline Engine::Event<Player&, const std::string&> OnSent;

    Emote(Level& level, Player& player, std::vector<std::string> equipped);

    // No send yet (the first is never held back); the cooldown from "game.emotes.cooldown" (seconds).
    void Load();
    // Refused (false, no event) during the cooldown, for an id the catalogue does not know or one not
    // equipped; otherwise the cooldown starts and OnSent is raised.
    bool Send(std::string_view id);

    // Seconds until the next send may go; 0 when it may go now.
    float cooldownRemaining() const;
    // cooldownRemaining over the cooldown: 1 right after a send, 0 once sending is free again (always 0
    // with a cooldown of 0).
    float cooldownProgress() const;
    float cooldownDuration() const { return m_cooldownDuration; }

    const std::vector<std::string>& equipped() const { return m_equipped; }
    Player& player() const { return m_player; }
    Level& level() const { return m_level; }

private:
    Level& m_level;
    Player& m_player;
    std::vector<std::string> m_equipped;
    double m_lastSent = 0.0;  // monotonic seconds of the last send
    bool m_sent = false;      // false until the first send after Load
    float m_cooldownDuration = 1.0f;
};

}  // namespace Corvane
