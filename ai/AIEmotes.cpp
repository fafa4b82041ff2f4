/*
 * Turns match events into at most one pending emote for an AI seat. Load subscribes lambdas that
 * filter each event and pass a trigger to HandleTrigger, which makes the random decisions and
 * fills the queue. Update, run every frame, counts the queue down, sends the emote through the
 * level and raises the idle trigger. An empty queued id is the mark of a free queue, and the
 * personality is copied at Load while the trigger table is looked up anew for each reaction.
 */
#include "ai/AIEmotes.h"

#include <vector>

#include "ai/AIParametersManager.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "foundation/Utils.h"
#include "match/BonusItem.h"
#include "match/BonusItems.h"
#include "match/Combo.h"
#include "match/Emote.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/Player.h"
#include "match/boosters/Booster.h"

namespace Corvane {

namespace {
// r: a uniform draw in 0..1, both ends included.
float Draw() {
    return Engine::Random::value();
}
}  // namespace

AIEmotes::AIEmotes(int playerIndex, Level& level) : m_level(level), m_playerIndex(playerIndex) {}

// The subscribed lambdas capture this, so they must be gone before the object is.
AIEmotes::~AIEmotes() {
    Unload();
}

void AIEmotes::Load(Emote* emote) {
    // Without this a second Load would add another set of subscriptions and handle each event
    // twice.
    Unload();
    m_emote = emote;
    m_queuedEmote.clear();
    m_queuedDelay = 0.0f;
    // Reset first, so a catalogue that lacks the entry leaves the handler silent and not with the
    // traits of an earlier load.
    m_hasPersonality = false;
    m_personality = Personality();
    if (const AIParametersManager* catalogue = AIParametersManager::instance.get()) {
        const auto found = catalogue->personalities().find(std::string_view(PERSONALITY));
        if (found != catalogue->personalities().end()) {
            m_personality = found->second;
            m_hasPersonality = true;
        }
    }

    // The level events are shared by all Level objects, so each handler compares addresses. The
    // lambdas below copy this filter, because the local ends with Load.
    auto ours = [this](const Level& level) { return &level == &m_level; };
    m_subscriptions.Add(Level::OnStarted.Subscribe(nullptr, [this, ours](Level& level) {
        if (ours(level)) HandleTrigger(Trigger::LEVEL_STARTED);
    }));
    m_subscriptions.Add(Level::OnCompleted.Subscribe(nullptr, [this, ours](Level& level) {
        if (!ours(level)) return;
        const Player* self = m_level.player(m_playerIndex);
        const Player* other = m_level.player(1 - m_playerIndex);
        // A tie counts as a defeat, and so does a missing player on either seat.
        const bool won = self && other && self->score > other->score;
        HandleTrigger(won ? Trigger::VICTORY : Trigger::DEFEAT);
    }));
    m_subscriptions.Add(Level::OnTurnStarted.Subscribe(nullptr, [this, ours](Level& level) {
        if (!ours(level)) return;
        // The idle time restarts at every turn, whichever seat plays, and before the draw below
        // that may suppress the reaction.
        m_idleTimer = 0.0f;
        DrawIdleThreshold();
        if (GoesOnWhilePlaying()) HandleTrigger(Trigger::TURN_STARTED);
    }));
    m_subscriptions.Add(Level::OnTurnEnded.Subscribe(nullptr, [this, ours](Level& level) {
        if (ours(level)) OnTurnEnded();
    }));
    m_subscriptions.Add(Level::OnCleared.Subscribe(nullptr, [this, ours](Level& level) {
        if (ours(level) && GoesOnWhilePlaying()) HandleTrigger(Trigger::BOARD_CLEARED);
    }));
    m_subscriptions.Add(Item::OnSelected.Subscribe(nullptr, [this](Item&) { m_idleTimer = 0.0f; }));
    m_subscriptions.Add(Combo::OnMultiplierChanged.Subscribe(
        nullptr,
        [this](Combo&, int oldMultiplier, int newMultiplier) { OnComboChanged(oldMultiplier, newMultiplier); }));
    m_subscriptions.Add(Booster::OnUsed.Subscribe(nullptr, [this](Booster&) {
        m_idleTimer = 0.0f;
        if (GoesOnWhilePlaying()) HandleTrigger(Trigger::BOOSTER_USED);
    }));
    m_subscriptions.Add(BonusItem::OnCompleted.Subscribe(nullptr, [this](BonusItem&) {
        if (!GoesOnWhilePlaying()) return;
        const BonusItems* goals = m_level.bonusItems();
        // The goals are asked at the moment one completes, so the last one raises
        // ALL_BONUS_ITEMS_MATCHED in place of the single-item trigger, not in addition to it.
        HandleTrigger(goals && goals->IsComplete() ? Trigger::ALL_BONUS_ITEMS_MATCHED : Trigger::BONUS_ITEM_MATCHED);
    }));
    m_subscriptions.Add(Emote::OnSent.Subscribe(nullptr, [this](Player& sender, const std::string&) {
        // Only the other seat's emotes are answered.
        if (&sender == m_level.player(m_playerIndex)) return;
        if (GoesOnWhilePlaying()) HandleTrigger(Trigger::EMOTE_SENT);
    }));
}

void AIEmotes::Unload() {
    m_emote = nullptr;
    m_subscriptions.Clear();
}

bool AIEmotes::IsCurrentPlayer() const {
    return m_level.currentPlayerIndex == m_playerIndex;
}

// Returns before drawing while the other seat plays, so no random number is used then. With
// sendWhilePlaying at 0.25, about one in four reactions goes on during the AI's own turn.
bool AIEmotes::GoesOnWhilePlaying() const {
    if (!IsCurrentPlayer()) return true;
    return Draw() <= m_personality.sendWhilePlaying;
}

void AIEmotes::DrawIdleThreshold() {
    m_idleThreshold = Engine::Random::Range(IDLE_THRESHOLD_MIN, IDLE_THRESHOLD_MAX);
}

// Rounds count from 0 here: with three rounds and seat 0 starting, the end of seat 1's turn in
// round 2 is the last one, since 2 >= 3 - 1.
void AIEmotes::OnTurnEnded() {
    // After the match's last turn the completion answers instead.
    const bool lastTurn =
        m_level.currentPlayerIndex != m_level.startingPlayerIndex && m_level.round >= m_level.totalRounds - 1;
    if (lastTurn) return;
    if (GoesOnWhilePlaying()) HandleTrigger(Trigger::TURN_ENDED);
}

void AIEmotes::OnComboChanged(int oldMultiplier, int newMultiplier) {
    const bool current = IsCurrentPlayer();
    // Drawn before the multiplier is looked at, so during the own turn every change uses up one
    // random number, even a drop. Moving it below the checks would shift the sequence of later
    // draws.
    const float r = current ? Draw() : 0.0f;
    if (newMultiplier <= oldMultiplier) return;
    if (current && r > m_personality.sendWhilePlaying) return;
    // Only the exact values count: 2 to 3 raises the low trigger and 4 to 5 the high one, while 3
    // to 4 or 5 to 6 raises nothing.
    if (newMultiplier == 5) {
        HandleTrigger(Trigger::COMBO_REACHED_HIGH);
    } else if (newMultiplier == 3) {
        HandleTrigger(Trigger::COMBO_REACHED_LOW);
    }
}

void AIEmotes::HandleTrigger(Trigger trigger) {
    // These checks come before the first draw, so a reaction that cannot happen uses no random
    // numbers here.
    if (!m_emote || !m_hasPersonality || !m_queuedEmote.empty()) return;
    const AIParametersManager* catalogue = AIParametersManager::instance.get();
    if (!catalogue) return;
    const auto found = catalogue->emotesTriggers().find(trigger);
    if (found == catalogue->emotesTriggers().end()) return;
    const TriggerProperties& properties = found->second;

    // Chance and verbosity are separate draws and multiply: 0.5 and 0.4 let about one trigger in
    // five through.
    if (!(Draw() <= properties.chance)) return;
    if (!(Draw() <= m_personality.verbosity)) return;
    const float delay = Engine::Random::Range(properties.minDelay, properties.maxDelay);
    // It would still be cooling down when due.
    if (delay < m_emote->cooldownRemaining()) return;

    const std::vector<std::string>& equipped = m_emote->equipped();
    std::string id;
    // A relevance of 0.8 leaves about one reaction in five to a random equipped emote; at 1 this
    // branch is never taken, because no draw exceeds 1.
    if (Draw() > m_personality.relevance) {
        // Without an equipped emote there is nothing to say: the reaction is skipped, and the queue stays
        // free for the next one.
        if (equipped.empty()) return;
        id = Utils::GetRandomElement(equipped);
    } else {
        const std::vector<EmoteResponse>& list =
            Draw() <= m_personality.positivity ? properties.positive : properties.negative;
        // Holds pointers into the catalogue's list, which are good only within this call. Weights
        // compete among the equipped emotes alone, so one that is not equipped takes no share.
        std::vector<const EmoteResponse*> fitting;
        for (const EmoteResponse& response : list) {
            if (std::find(equipped.begin(), equipped.end(), response.emote) != equipped.end())
                fitting.push_back(&response);
        }
        if (fitting.empty()) return;
        id = Utils::GetRandomElementByWeight(fitting, [](const EmoteResponse* response) {
                 return response->weight;
             })->emote;
    }
    // An empty id would look like a free queue, so it must not be stored.
    if (id.empty()) return;
    QueueEmote(std::move(id), delay);
}

void AIEmotes::QueueEmote(std::string id, float delay) {
    m_queuedEmote = std::move(id);
    m_queuedDelay = delay;
}

void AIEmotes::Update() {
    const float frame = Engine::Time::deltaTime();
    if (!m_queuedEmote.empty()) {
        m_queuedDelay -= frame;
        if (m_queuedDelay <= 0.0f) {
            // The id is taken out and the queue freed before sending, so that code run by the send
            // finds no pending emote. The explicit clear is needed because a moved-from string has
            // no guaranteed content.
            const std::string id = std::move(m_queuedEmote);
            m_queuedEmote.clear();
            // Refused at sending time (emotes switched off, still cooling down), it is discarded all the same.
            (void)m_level.SendEmote(m_playerIndex, id);
        }
    }
    m_idleTimer += frame;
    if (m_idleTimer >= m_idleThreshold) {
        // Restarted before the draws, so an idle reaction that is refused waits a whole new
        // threshold and is not retried on the next frame.
        m_idleTimer = 0.0f;
        DrawIdleThreshold();
        if (GoesOnWhilePlaying()) HandleTrigger(Trigger::IDLE);
    }
}

}  // namespace Corvane
