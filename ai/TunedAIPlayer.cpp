/*
 * Plays one seat of a match as a state machine driven by Update. After an initial delay it
 * searches, and NextMove then picks a booster, a repair of the collector or a new match; chosen
 * items wait in a queue that FETCHING and SELECTING tap one at a time before the next search. The
 * delays and chances come from a row of the tuning catalogue, copied into m_parameters by
 * SetDifficulty. Load sets the opponent's identity and row for the match, and StartTurn may change
 * the row before the turn's first delay is read. Items are held as references that can go empty
 * between frames, so they are resolved or checked again before use.
 */
#include "ai/TunedAIPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "ai/AIDifficulty.h"
#include "ai/AIParametersManager.h"
#include "ai/OpponentIdentity.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/ConnectivityManager.h"
#include "match/Board.h"
#include "match/BonusItems.h"
#include "match/Collector.h"
#include "match/CollectorSlot.h"
#include "match/Combo.h"
#include "match/Emote.h"
#include "match/Level.h"
#include "match/PlayerPreset.h"
#include "match/Selection.h"
#include "match/boosters/Booster.h"
#include "match/content/ItemManager.h"
#include "match/content/ItemProperties.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

namespace {

Config& config() {
    return Config::instance();
}

// r: a uniform draw in 0..1, both ends included, from the one generator.
float Draw() {
    return Engine::Random::value();
}

// Null while no manager is installed; each caller checks and falls back.
const AIParametersManager* catalogue() {
    return AIParametersManager::instance.get();
}

// The visible items grouped by id: groups in the order their ids first appear, items in visible order.
struct Groups {
    // A vector rather than the map alone, because the map's order is unspecified and the choice
    // among equal candidates rests on group order.
    std::vector<std::pair<std::string, std::vector<Item*>>> entries;

    explicit Groups(const std::vector<Item*>& visible) {
        std::unordered_map<std::string, std::size_t> at;
        for (Item* item : visible) {
            // A new id is given the index its entry is about to take. Visible ids A, B, A give A
            // index 0 with two items and B index 1 with one.
            auto [found, added] = at.try_emplace(item->id(), entries.size());
            if (added) entries.push_back({item->id(), {}});
            entries[found->second].second.push_back(item);
        }
    }
    // The pointer leads into `entries`, so it is good only as long as this object lives.
    const std::vector<Item*>* Find(const std::string& id) const {
        for (const auto& entry : entries) {
            if (entry.first == id) return &entry.second;
        }
        return nullptr;
    }
    // Ids with at least `size` items, in candidate order: the highest item type first, then the lowest
    // item difficulty; a stable sort keeps group order among the rest.
    std::vector<std::string> Candidates(std::size_t size) const {
        struct Candidate {
            std::string id;
            int type;
            int difficulty;
        };
        std::vector<Candidate> found;
        const ItemManager* items = ItemManager::instance.get();
        for (const auto& [id, members] : entries) {
            if (members.size() < size) continue;
            // An id without properties ranks as type 0 and difficulty 0 instead of being left out.
            const ItemProperties* properties = items ? items->GetProperties(id) : nullptr;
            found.push_back(
                {id, properties ? static_cast<int>(properties->type) : 0, properties ? properties->difficulty : 0});
        }
        std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
            if (a.type != b.type) return a.type > b.type;
            return a.difficulty < b.difficulty;
        });
        std::vector<std::string> ids;
        for (Candidate& candidate : found) ids.push_back(std::move(candidate.id));
        return ids;
    }
};

// Resolves references to plain pointers in the same order, skipping the empty ones. The result is
// for use at once and not for keeping across frames.
std::vector<Item*> Alive(const std::vector<Engine::Ref<Item>>& refs) {
    std::vector<Item*> items;
    items.reserve(refs.size());
    for (const auto& ref : refs) {
        if (Item* item = ref.get()) items.push_back(item);
    }
    return items;
}

}  // namespace

void TunedAIPlayer::Install() {
    AIPlayer::SetFactory([](int index, Level& level) -> std::unique_ptr<AIPlayer> {
        return std::make_unique<TunedAIPlayer>(index, level);
    });
}

TunedAIPlayer::TunedAIPlayer(int playerIndex, Level& level)
    : AIPlayer(playerIndex, level),
      m_level(level),
      m_camera(Engine::Camera::main()),
      m_itemLayerMask(Engine::LayerMask::GetMask({"Item", "Flying"})) {
    SetIndex(playerIndex);
    // The first row serves until Load picks one by difficulty; with no rows the default values of
    // m_parameters stay.
    if (const AIParametersManager* rows = catalogue(); rows && !rows->parameters().empty()) {
        m_parameters = rows->parameters().front();
    }
    // SetIndex above found no handler to replace, so the first one is made here, once the seat is
    // known.
    ReloadHandler();
}

// ---- seat

void TunedAIPlayer::Load(const PlayerPreset* preset) {
    // The order matters: the stored difficulty is set from the player's level, then brought into
    // the catalogue's range, and only then used to look up a row. A preset comes last, so its
    // booster and row replace those chosen before.
    Profile& profile = Profile::instance();
    ProfilePlayer& stored = profile.player();
    // The AI sends from the same emotes the player has equipped.
    emote = std::make_unique<Emote>(m_level, *this, profile.emotes().equipped());
    m_connected = true;
    stored.SetDifficulty(GetLevelDifficulty());

    const int playerLevel = stored.level();
    const OpponentIdentity identity = OpponentIdentity::Choose(playerLevel);
    m_nickname = identity.nickname;
    m_avatar = identity.avatar;
    m_trophies = identity.trophies;
    m_winStreak = identity.winStreak;
    booster = identity.booster == BoosterType::NONE ? nullptr : Booster::Create(identity.booster, m_level, *this);
    ProgressGateManager::SetOpen(ProgressGate::EMOTES, identity.emotesOpen);

    stored.SetDifficulty(AIDifficulty::Clamp(stored.difficulty(), maxDifficulty()));
    SetDifficulty(stored.difficulty());
    if (preset) {
        // An AI-against-AI run plays the preset's booster and row (a tool's setting, clamped into the rows
        // like a stored one); the identity stays.
        booster = Booster::Create(preset->booster, m_level, *this);
        SetDifficulty(AIDifficulty::Clamp(preset->difficulty, maxDifficulty()));
    }
    Player::Load(preset);
    // Set after Player::Load, so that the head start at level 0 stands whatever the base class
    // does with the score.
    if (playerLevel == 0) score = config().GetValue<int>("game.ftue.opponentStartingScoreLevel1", 0);
    if (m_emoteHandler) m_emoteHandler->Load(emote.get());

    m_state = State::INITIAL;
    m_timer = 0.0f;
    m_delay = 0.0f;
    // NextMove counts up before it decides, so the first decision of a turn has number 0.
    m_moveCounter = -1;
    m_selectedItem = nullptr;
    m_visibleItems.clear();
    m_itemsToSelect.clear();
}

void TunedAIPlayer::SetIndex(int index) {
    // Compared before the base call, which changes what index() returns.
    const bool changed = index != this->index();
    AIPlayer::SetIndex(index);
    // The chatter answers for one seat: a seat change gives it a new one.
    if (changed && m_emoteHandler) ReloadHandler();
}

void TunedAIPlayer::ReloadHandler() {
    if (m_emoteHandler) m_emoteHandler->Unload();
    m_emoteHandler = std::make_unique<AIEmotes>(index(), m_level);
}

void TunedAIPlayer::StartTurn() {
    Player::StartTurn();
    // Must come before the INITIAL state, which reads its delay from the row chosen here.
    AdjustTurnDifficulty();
    SetState(State::INITIAL);
}

void TunedAIPlayer::EndTurn() {
    // The pending item and both lists are dropped so that nothing picked in this turn is tapped in
    // the next one.
    m_selectedItem = nullptr;
    Player::EndTurn();
    m_visibleItems.clear();
    m_itemsToSelect.clear();
    thinking = false;
}

// ---- difficulty

void TunedAIPlayer::SetDifficulty(int difficulty) {
    m_difficulty = difficulty;
    const AIParametersManager* rows = catalogue();
    if (const AIParameters* row = rows ? rows->GetParameters(difficulty) : nullptr) {
        // A copy, so the row in use stays the same until the next SetDifficulty.
        m_parameters = *row;
    } else {
        // No catalogue: the neutral row of this class stays (no delays, no chances), with one line.
        Engine::Log::Warning("AI player: the tuning catalogue holds no rows; the AI plays untuned");
    }
}

int TunedAIPlayer::maxDifficulty() const {
    const AIParametersManager* rows = catalogue();
    return rows ? rows->maxDifficulty() : 0;
}

int TunedAIPlayer::GetLevelDifficulty() const {
    const ProfilePlayer& stored = Profile::instance().player();
    return AIDifficulty::ForPlayerLevel(stored.level(), stored.difficulty(), maxDifficulty());
}

// Compares the last finished turn of both seats and moves the row for the coming turn. The stored
// difficulty is only read here. Simulations and round 0 keep the row they have.
void TunedAIPlayer::AdjustTurnDifficulty() {
    if (m_level.simulation() || m_level.round == 0) return;
    const int seat = index();
    if (seat < 0 || seat > 1) return;
    const auto& players = m_level.stats().players;
    const std::vector<int>& mine = players[static_cast<std::size_t>(seat)].turnScores;
    // With seats 0 and 1, 1 - seat is the other one; the range check above keeps both indexes
    // valid.
    const std::vector<int>& theirs = players[static_cast<std::size_t>(1 - seat)].turnScores;
    // The empty checks also protect the back() calls below, which need at least one score.
    if (mine.empty() || theirs.empty() || !config().GetValue<bool>("game.ai.dynamicTurnDifficulty", false)) return;
    const AIParametersManager* rows = catalogue();
    if (!rows) return;
    // Measured from the stored base every turn, never from the previous turn's row.
    const int delta = AIDifficulty::Delta(rows->turnDynamicDifficulty(), mine.back(), theirs.back());
    // With a stored base of 4 and a delta of 1 on two turns running, the row is 5 both times and
    // not 6, given a catalogue that reaches that far.
    SetDifficulty(AIDifficulty::Clamp(Profile::instance().player().difficulty() + delta, maxDifficulty()));
}

// Unlike the turn adjustment, this changes the stored difficulty by the whole match's scores. It
// loads no row itself: the new base counts from the next Load or turn adjustment.
void TunedAIPlayer::AdjustBaseDifficulty() {
    if (!config().GetValue<bool>("game.ai.dynamicLevelDifficulty", false)) return;
    const AIParametersManager* rows = catalogue();
    const Player* other = m_level.player(1 - index());
    if (!rows || !other) return;
    ProfilePlayer& stored = Profile::instance().player();
    const int delta = AIDifficulty::Delta(rows->levelDynamicDifficulty(), score, other->score);
    stored.SetDifficulty(AIDifficulty::Clamp(stored.difficulty() + delta, maxDifficulty()));
}

// ---- turn loop

float TunedAIPlayer::speedFactor() {
    const float factor = config().GetValue<float>("game.ai.speedFactor", 1.0f);
    // The factor divides delays, so zero or a negative value is taken as 1. A factor of 2 halves a
    // wait.
    return factor > 0.0f ? factor : 1.0f;
}

bool TunedAIPlayer::WasBoosterUsedRecently() const {
    return m_level.timeElapsed() - m_boosterTimestamp <= BOOSTER_COOLDOWN;
}

// Entering a state restarts the timer and runs the state's entry step, such as drawing a delay or
// tapping an item. Update then only waits for the time to pass, so a change of state has to go
// through here.
void TunedAIPlayer::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    switch (state) {
        case State::INITIAL:
            m_moveCounter = -1;
            m_boosterTimestamp = 0.0f;
            // The initial delay is not divided by the speed factor, unlike the search, fetch and
            // selection times.
            m_delay = m_parameters.initialDelay;
            thinking = false;
            break;
        case State::SEARCHING:
            // Drawn anew for each search: a range of 1 to 2 seconds at a speed factor of 2 gives
            // 0.5 to 1 second.
            m_delay =
                Engine::Random::Range(m_parameters.minSearchingTime, m_parameters.maxSearchingTime) / speedFactor();
            thinking = true;
            break;
        case State::FETCHING:
            // A head that has left the pile since it was queued (destroyed, or taken by a booster) can no
            // longer be tapped: it is dropped and the next one is taken, so the turn never stalls on it.
            while (!m_itemsToSelect.empty()) {
                // Copied before the erase, which would otherwise leave a reference to an element
                // that is gone. If no queued item can be tapped, the queue ends empty, SELECTING
                // taps nothing and the AI searches again after its pause.
                Engine::Ref<Item> head = m_itemsToSelect.front();
                m_itemsToSelect.erase(m_itemsToSelect.begin());
                if (head && head->interactable()) {
                    m_selectedItem = head;
                    break;
                }
            }
            thinking = false;
            break;
        case State::SELECTING: {
            if (Item* item = m_selectedItem.get()) {
                // Cleared before the tap, so that code reached from Select finds no item still
                // pending.
                m_selectedItem = nullptr;
                item->Select();
            }
            float pause;
            if (config().GetValue<bool>("game.ai.discreteSelectionTime", false)) {
                // The discrete setting gives one of the two limits and nothing in between: a draw
                // above 0.5 takes the short pause, 0.5 or less the long one.
                pause = Draw() > 0.5f ? m_parameters.minSelectingTime : m_parameters.maxSelectingTime;
            } else {
                pause = Engine::Random::Range(m_parameters.minSelectingTime, m_parameters.maxSelectingTime);
            }
            m_delay = pause / speedFactor();
            thinking = false;
            break;
        }
        case State::BOOSTER_DELAY:
            // No delay is set here because Update measures this state against a fixed duration.
            thinking = true;
            break;
    }
}

void TunedAIPlayer::Update() {
    Player::Update();
    if (m_emoteHandler && m_connected) {
        const ConnectivityManager* connectivity = ConnectivityManager::instance.get();
        // The chatter pauses while the device is offline or made to look so. Without a
        // connectivity manager it runs on.
        if (!connectivity || (connectivity->connected() && !connectivity->cheatForceOffline()))
            m_emoteHandler->Update();
    }
    // The timer stands still while input is off, so a wait resumes where it stopped when input
    // returns.
    if (inputEnabled()) m_timer += Engine::Time::deltaTime();
    // One case runs per frame, so even a row with zero delays needs a frame for each step.
    switch (m_state) {
        case State::INITIAL:
            if (m_timer >= m_delay) SetState(State::SEARCHING);
            break;
        case State::SEARCHING:
            if (m_timer >= m_delay) NextMove();
            break;
        case State::FETCHING:
            if (m_timer >= FETCHING_DURATION / speedFactor()) SetState(State::SELECTING);
            break;
        case State::SELECTING:
            // The rest of a queue is tapped without a new decision; NextMove is asked again only
            // after the queue has run out and another search time has passed.
            if (m_timer >= m_delay) SetState(m_itemsToSelect.empty() ? State::SEARCHING : State::FETCHING);
            break;
        case State::BOOSTER_DELAY:
            if (m_timer >= BOOSTER_DELAY_DURATION) {
                m_level.UseBooster();
                m_boosterTimestamp = m_level.timeElapsed();
                SetState(State::SEARCHING);
                // Must follow SetState, which sets the timer to zero.
                m_timer = 0.01f;
            }
            break;
    }
}

// Tries a booster first, then a repair of the collector, then a new match, and stops at the first
// that succeeds. When none does, a new search time is drawn and the board is looked at again
// later. The counter goes up in each case, a booster included.
void TunedAIPlayer::NextMove() {
    m_moveCounter += 1;
    if (TryUsingBooster()) {
        SetState(State::BOOSTER_DELAY);
    } else if (TryCorrectingMistake() || TryFindingMatch()) {
        SetState(State::FETCHING);
    } else {
        SetState(State::SEARCHING);
    }
}

bool TunedAIPlayer::TryUsingBooster() {
    const Board* board = m_level.board();
    // These checks come before the draw, so no random number is used up while a booster cannot be
    // played.
    if (!board || board->count() <= 0 || !m_level.CanUseBooster()) return false;
    // The strict comparison means that a chance of 0 never passes, even on a draw of exactly 0.
    if (!(Draw() < m_parameters.boosterChance)) return false;
    const BonusItems* bonus = m_level.bonusItems();
    int n = 0;
    for (const auto& ref : board->items()) {
        // Bonus items don't count towards the thresholds, so a board full of them can still hold a
        // booster back.
        if (ref && !(bonus && bonus->Contains(ref->id(), false))) ++n;
    }
    const Combo* combo = m_level.combo();
    const int c = combo ? combo->multiplier() : 1;
    const AIParameters& row = m_parameters;
    switch (boosterType()) {
        case BoosterType::LIGHTNING_STORM:
            // Both limits must be met: with thresholds of 20 items and a multiplier of 2, a board
            // of 25 at multiplier 1 is not enough.
            return n >= row.lightningStormItemThreshold && c >= row.lightningStormComboThreshold;
        case BoosterType::MAGIC_WAND:
            return n >= row.magicWandItemThreshold;
        case BoosterType::LASER_BEAMS:
            return n >= row.laserBeamsItemThreshold && c >= row.laserBeamsComboThreshold;
        case BoosterType::MAGIC_TIME:
            return n >= row.magicTimeItemThreshold;
        case BoosterType::FAN:
            return n >= row.fanItemThreshold;
        default:
            // Types without a threshold depend on the chance alone.
            return true;
    }
}

// ---- perception and choice

std::vector<Item*> TunedAIPlayer::visibleItems() const {
    return Alive(m_visibleItems);
}

std::vector<Item*> TunedAIPlayer::itemsToSelect() const {
    return Alive(m_itemsToSelect);
}

void TunedAIPlayer::SetQueue(const std::vector<Item*>& items) {
    // Replaces the whole queue; what was left of an earlier one is lost.
    m_itemsToSelect.assign(items.begin(), items.end());
}

bool TunedAIPlayer::IsBonus(const std::string& id) const {
    const BonusItems* bonus = m_level.bonusItems();
    return bonus && bonus->Contains(id, false);
}

// Takes a new snapshot in board order. That order carries through the groups to the choice between
// equal candidates, and to the pick of a pair or a single item.
void TunedAIPlayer::FindVisibleItems() {
    m_visibleItems.clear();
    const Board* board = m_level.board();
    if (!board) return;
    for (const auto& ref : board->items()) {
        if (IsItemVisible(ref.get())) m_visibleItems.push_back(ref);
    }
}

// Sends a sphere from the camera through a screen point and asks whether the first thing it meets
// is this item. The layer mask keeps objects on other layers from blocking it. The camera must
// exist, which IsItemVisible makes sure of.
bool TunedAIPlayer::CastHits(const Item* item, const Engine::Vector2& screenPoint, float radius) const {
    const Engine::Camera* camera = m_camera.get();
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(screenPoint.x, screenPoint.y, 0.0f));
    Engine::RaycastHit hit;
    if (!Engine::Physics::SphereCast(ray.origin, radius, ray.direction, hit, camera->farClipPlane(), m_itemLayerMask)) {
        return false;
    }
    // The node that was hit may be a child of the item, so the item is looked for among its
    // parents.
    return hit.node && hit.node->GetComponentInParent<Item>() == item;
}

bool TunedAIPlayer::IsItemVisible(const Item* item) const {
    if (!item || !item->interactable()) return false;
    // The camera held from construction may be gone, for instance after a scene change, so the
    // main one is fetched again.
    if (!m_camera) m_camera = Engine::Camera::main();
    const Engine::Camera* camera = m_camera.get();
    if (!camera) return false;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(item->transform().position());
    const float radius = std::max(Selection::sphereCastRadius() * m_parameters.sphereCastRadius, 0.0f);
    // The centre is tried first; if it is covered, points on a ring around it follow. One hit is
    // enough, so a partly covered item still counts as visible.
    if (CastHits(item, {screen.x, screen.y}, radius)) return true;
    const int count = m_parameters.clampedSphereCastCount();
    const float offset = static_cast<float>(camera->pixelWidth()) * SPHERE_CAST_OFFSET;
    for (int i = 0; i < count; ++i) {
        // Spreads the points evenly: a count of 4 gives 0, 90, 180 and 270 degrees. With a count
        // of 0 the loop doesn't run, so there is no division by zero.
        const double angle = i * 2.0 * std::numbers::pi / count;
        const Engine::Vector2 at(screen.x + offset * static_cast<float>(std::cos(angle)),
                                 screen.y + offset * static_cast<float>(std::sin(angle)));
        if (CastHits(item, at, radius)) return true;
    }
    return false;
}

// Completes a kind that already lies in the collector by queueing the visible items it lacks for a
// trio. The chance depends on how many slots are free. On failure nothing new is queued, and
// NextMove goes on to TryFindingMatch.
bool TunedAIPlayer::TryCorrectingMistake() {
    const Collector* collector = m_level.collector();
    const Board* board = m_level.board();
    if (!collector || !board || collector->count() <= 0 || board->count() <= 0) return false;
    if (!(Draw() <= m_parameters.CorrectMistakeChanceFor(collector->free()))) return false;
    FindVisibleItems();

    // The resting slots grouped by kind, the largest group first (equal sizes in slot order).
    std::vector<std::pair<std::string, int>> groups;
    for (const auto& slot : collector->slots()) {
        if (!slot || slot->animating() || !slot->item()) continue;
        const std::string& id = slot->item()->id();
        auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.first == id; });
        if (found == groups.end()) {
            groups.push_back({id, 1});
        } else {
            found->second += 1;
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    const std::vector<Item*> visible = visibleItems();
    for (const auto& [id, size] : groups) {
        // A complete trio is the bar's to merge, not something to repair.
        if (size >= 3) continue;
        // A pair needs one more item and a single needs two. With one A and two B in the bar, B is
        // tried first; if no B is visible, A is taken when two of them are.
        const std::size_t wanted = static_cast<std::size_t>(3 - size);
        std::vector<Item*> matching;
        for (Item* item : visible) {
            if (item->id() == id) matching.push_back(item);
            if (matching.size() == wanted) break;
        }
        // A kind that can't be completed now is passed over, since adding part of it would only
        // fill the bar.
        if (matching.size() < wanted) continue;
        SetQueue(matching);
        return true;
    }
    return false;
}

bool TunedAIPlayer::TryFindingMatch() {
    // Clears what is left from earlier, so that an empty board view doesn't leave an old queue
    // behind.
    m_itemsToSelect.clear();
    FindVisibleItems();
    const std::vector<Item*> visible = visibleItems();
    if (visible.empty()) return false;
    const Groups groups(visible);
    // Drawn once and used for the streak, triple, pair and single steps alike, so one decision
    // keeps one preference.
    const bool selectBonus = Draw() < m_parameters.selectBonusChance;
    const std::vector<std::string> triples = groups.Candidates(3);

    // Streak: every visible item of the most plentiful kind, when there are at least five.
    const bool bonusTriple =
        std::any_of(triples.begin(), triples.end(), [&](const std::string& id) { return IsBonus(id); });
    // A preferred bonus triple goes before a streak, and in that case the streak draw is not made
    // at all.
    if (!(selectBonus && bonusTriple) && Draw() < m_parameters.StreakChanceFor(m_level.round)) {
        std::size_t largest = 0;
        for (const auto& entry : groups.entries) largest = std::max(largest, entry.second.size());
        // Only kinds of the largest size pass this filter, so the first in candidate order is the
        // one looked at. If it is too small for a streak, the others are too, and the loop ends.
        const std::vector<std::string> biggest = groups.Candidates(largest);
        for (const std::string& id : biggest) {
            const std::vector<Item*>& members = *groups.Find(id);
            if (members.size() != largest) continue;
            if (static_cast<int>(largest) >= STREAK_SIZE_THRESHOLD) {
                // A copy, because SortByProximity empties the list it is given and the groups are
                // still in use.
                std::vector<Item*> chain = members;
                SetQueue(SortByProximity(chain));
                return true;
            }
            break;
        }
    }

    // Triple, then pair: the kinds of the preferred bonus status, else all of them; successive decisions
    // alternate between the first and the second candidate.
    auto choose = [&](const std::vector<std::string>& candidates) -> const std::string& {
        std::vector<const std::string*> preferred;
        for (const std::string& id : candidates) {
            if (IsBonus(id) == selectBonus) preferred.push_back(&id);
        }
        if (preferred.empty()) {
            for (const std::string& id : candidates) preferred.push_back(&id);
        }
        // Adding 2 keeps the index at 0 or 1 for a negative counter as well: -1 gives 1, 0 gives
        // 0, 1 gives 1. With a single kind to choose from, the minimum below brings it to 0.
        const int alternate = ((m_moveCounter % 2) + 2) % 2;
        return *preferred[static_cast<std::size_t>(std::min(alternate, static_cast<int>(preferred.size()) - 1))];
    };
    if (!triples.empty()) {
        std::vector<Item*> cluster = GetBestCluster(*groups.Find(choose(triples)), CLUSTER_LIMIT);
        SetQueue(SortByProximity(cluster));
        // Must follow SetQueue, since it changes the queue just built. Streaks, pairs and singles
        // get no mistake.
        AddMistake();
        return true;
    }
    const std::vector<std::string> pairs = groups.Candidates(2);
    if (!pairs.empty()) {
        const std::vector<Item*>& members = *groups.Find(choose(pairs));
        std::vector<Item*> two(members.begin(), members.begin() + 2);
        SetQueue(SortByProximity(two));
        return true;
    }

    // Single: the first visible item of the preferred bonus status, else the first visible one.
    Item* single = nullptr;
    for (Item* item : visible) {
        if (IsBonus(item->id()) == selectBonus) {
            single = item;
            break;
        }
    }
    // `visible` is not empty here, so front() is valid.
    SetQueue({single ? single : visible.front()});
    return true;
}

// Slips an item of another kind into the queued trio, now and then, so that the AI errs. The wrong
// item is the one nearest to the item it goes in front of.
void TunedAIPlayer::AddMistake() {
    std::vector<Item*> queue = itemsToSelect();
    const std::vector<Item*> visible = visibleItems();
    if (queue.size() < 2 || visible.size() <= queue.size()) return;
    // The chance falls as the board empties: a mistake chance of 0.2 with half of the items left
    // becomes 0.1.
    if (!(Draw() <= m_parameters.mistakeChance * GetBoardItemCountFactor())) return;
    const std::size_t k = Draw() < 0.5f ? 1 : 2;
    // The first tap is never wrong. A queue of two has no index 2, so that draw leaves it as it
    // is.
    if (k >= queue.size()) return;
    const Item* target = queue[k];
    const Engine::Vector3 at = target->transform().position();
    Item* wrong = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (Item* item : visible) {
        if (item->id() == target->id()) continue;
        const float distance = Engine::Vector3::Distance(item->transform().position(), at);
        if (distance < nearest) {
            nearest = distance;
            wrong = item;
        }
    }
    if (!wrong) return;
    // For A1, A2, A3 and a wrong B, k = 1 gives A1, B, A2, A3. When the AI halts on the mistake,
    // the queue is cut to A1, B and the next search follows.
    queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(k), wrong);
    if (Draw() < m_parameters.haltOnMistake) queue.resize(k + 1);
    SetQueue(queue);
}

// Starts with the first item and goes on to the nearest one left each time, which keeps the steps
// short but does not promise the shortest path. Items at 0, 5 and 2 on a line come out as 0, 2, 5.
// The list passed in is empty afterwards.
std::vector<Item*> TunedAIPlayer::SortByProximity(std::vector<Item*>& items) {
    std::vector<Item*> chain;
    if (items.empty()) return chain;
    chain.push_back(items.front());
    items.erase(items.begin());
    while (!items.empty()) {
        const Engine::Vector3 last = chain.back()->transform().position();
        std::size_t best = 0;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Squared distances order the same way as real ones and save the square root.
            const float distance = (items[i]->transform().position() - last).sqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        chain.push_back(items[best]);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return chain;
}

// Keeps the items nearest to the world origin, up to the limit, and returns the three that span
// the smallest triangle. Trying each trio grows fast with the number kept (6 items make 20 trios,
// 10 make 120), so the limit bounds the work. A negative limit keeps all.
std::vector<Item*> TunedAIPlayer::GetBestCluster(std::vector<Item*> items, int limit) {
    if (items.empty()) return {};
    // Ties (equal distances, equal areas) keep list order: the sorts are stable.
    std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) {
        return a->transform().position().sqrMagnitude() < b->transform().position().sqrMagnitude();
    });
    if (limit >= 0 && static_cast<int>(items.size()) > limit) items.resize(static_cast<std::size_t>(limit));
    std::vector<Item*> kept = items;
    // This order decides between trios of equal area, since the first one found stays.
    std::stable_sort(kept.begin(), kept.end(), [](const Item* a, const Item* b) { return a->CompareTo(*b) < 0; });
    std::vector<Item*> best;
    float bestArea = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        for (std::size_t j = i + 1; j < kept.size(); ++j) {
            for (std::size_t k = j + 1; k < kept.size(); ++k) {
                std::vector<Item*> trio{kept[i], kept[j], kept[k]};
                const float area = GetTriangleArea(trio);
                // The first trio is taken whatever its area, so three items or more give a trio
                // even if no area compares as smaller.
                if (best.empty() || area < bestArea) {
                    bestArea = area;
                    best = std::move(trio);
                }
            }
        }
    }
    // Fewer than three items make no triangle: the best there is, is all of them.
    return best.empty() ? kept : best;
}

float TunedAIPlayer::GetTriangleArea(const std::vector<Item*>& trio) {
    if (trio.size() != 3 || !trio[0] || !trio[1] || !trio[2]) return std::numeric_limits<float>::infinity();
    const Engine::Vector3 p0 = trio[0]->transform().position();
    const Engine::Vector3 p1 = trio[1]->transform().position();
    const Engine::Vector3 p2 = trio[2]->transform().position();
    // Half the length of the cross product of two sides: sides of 2 at a right angle give 0.5 * 4
    // = 2. Three items in a line give 0.
    return 0.5f * Engine::Vector3::Cross(p1 - p0, p2 - p0).magnitude();
}

int TunedAIPlayer::GetItemDifficulty(const std::string& id) {
    const ItemManager* items = ItemManager::instance.get();
    const ItemProperties* properties = items ? items->GetProperties(id) : nullptr;
    return properties ? properties->difficulty : 0;
}

// The share of the original items still on the board, such as 30 of 60 for 0.5. Without a board or
// a positive original count it is 0, which also avoids a division by zero.
float TunedAIPlayer::GetBoardItemCountFactor() const {
    const Board* board = m_level.board();
    if (!board || board->originalCount() <= 0) return 0.0f;
    return static_cast<float>(board->count()) / static_cast<float>(board->originalCount());
}

}  // namespace Corvane
