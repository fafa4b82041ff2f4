#pragma once
// The computer opponent's emote chatter: it follows the match events, turns them into triggers, decides
// by the trigger's chance and the personality's traits whether to react and with which emote, and sends
// that emote after a short random delay through Level::SendEmote, the road the player's emote picker
// takes. When nothing happens for 5 to 8 seconds it may chatter idly.
//
// Only one emote is ever pending: a trigger that fires while one waits is dropped. While it is the AI's
// own turn a reaction goes on only with the personality's `sendWhilePlaying` chance; during the other
// seat's turn there is no such draw. The personality is always the catalogue's "test" entry; the trigger
// table is the tuning catalogue's.
//
// Each AI player owns one handler, loaded at every match load (which re-subscribes it and empties the
// queue). Its subscriptions end with it, so a discarded AI player never reacts again.
#include <string>

#include "ai/AIEmoteData.h"
#include "engine/core/Event.h"

namespace Corvane {

class Emote;
class Level;

class AIEmotes {
public:
    using Trigger = AIEmoteTrigger;
    using Personality = AIEmotePersonality;
    using TriggerProperties = AIEmoteTriggerProperties;
    using EmoteResponse = AIEmoteResponse;

    static constexpr float IDLE_THRESHOLD_MIN = 5.0f;  // seconds of scaled time
    static constexpr float IDLE_THRESHOLD_MAX = 8.0f;
    static constexpr const char* PERSONALITY = "test";

    AIEmotes(int playerIndex, Level& level);
    ~AIEmotes();
    AIEmotes(const AIEmotes&) = delete;
    AIEmotes& operator=(const AIEmotes&) = delete;

    // Unload first; then the sender, an empty queue, the personality "test" and the ten subscriptions.
    void Load(Emote* emote);
    // Forgets the sender and ends the subscriptions.
    void Unload();
    // Once per frame: the queued emote's delay runs down on scaled time and the emote goes out at 0; the
    // idle timer runs up to its threshold, which raises IDLE and draws the next threshold.
    void Update();
    // The decision: loaded, a table entry, the personality and an empty queue; then the trigger's chance,
    // the verbosity, a delay not shorter than the sender's cooldown, and the emote (a random equipped one
    // when the draw is above `relevance`, else a weighted pick of the positive or negative list among the
    // equipped ones). With nothing to send the reaction is skipped.
    void HandleTrigger(Trigger trigger);
    // Puts an emote in the queue with the given delay (nothing in the game calls it).
    void QueueEmote(std::string id, float delay);

    int playerIndex() const { return m_playerIndex; }
    bool loaded() const { return m_emote != nullptr; }
    const Personality& personality() const { return m_personality; }
    const std::string& queuedEmote() const { return m_queuedEmote; }
    float queuedDelay() const { return m_queuedDelay; }
    float idleTimer() const { return m_idleTimer; }
    float idleThreshold() const { return m_idleThreshold; }

private:
    // W: during its own turn, a draw against `sendWhilePlaying`; always true during the other seat's.
    bool GoesOnWhilePlaying() const;
    bool IsCurrentPlayer() const;
    void DrawIdleThreshold();
    void OnTurnEnded();
    void OnComboChanged(int oldMultiplier, int newMultiplier);

    Level& m_level;
    int m_playerIndex;
    Emote* m_emote = nullptr;
    Personality m_personality;
    bool m_hasPersonality = false;
    std::string m_queuedEmote;
    float m_queuedDelay = 0.0f;
    float m_idleTimer = 0.0f;
    float m_idleThreshold = 0.0f;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
