/*
 * Runs the charge and the state machine that the booster kinds share. While a turn is open,
 * OnMatch adds charge; a kind's successful Use ends in CompleteUse, and Update then carries the
 * booster from OVERLAY through the effect and the rest back to INACTIVE. SetState is the single
 * place where the state changes, and it also restarts the timer and drops a scheduled cue, so each
 * state measures its own time. StartTurn and EndTurn have to come in pairs, as they open and close
 * the subscription that charging depends on.
 */
#include "match/boosters/Booster.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "match/Level.h"
#include "match/Player.h"
#include "match/boosters/Fan.h"
#include "match/boosters/LaserBeams.h"
#include "match/boosters/LightningStorm.h"
#include "match/boosters/MagicTime.h"
#include "match/boosters/MagicWand.h"

namespace Corvane {

namespace {
Config& config() {
    return Config::instance();
}
}  // namespace

// ---- creation

std::unique_ptr<Booster> Booster::Create(Type type, Level& level, Player& player) {
    switch (type) {
        case Type::LIGHTNING_STORM:
            return std::make_unique<LightningStorm>(level, player);
        case Type::MAGIC_WAND:
            return std::make_unique<MagicWand>(level, player);
        case Type::FAN:
            return std::make_unique<Fan>(level, player);
        case Type::LASER_BEAMS:
            return std::make_unique<LaserBeams>(level, player);
        case Type::MAGIC_TIME:
            return std::make_unique<MagicTime>(level, player);
        default:
            return nullptr;
    }
}

// A type that decodes to NONE also gives null, through the default case of the other Create.
// Deserialize is virtual, so a kind can read more of the node than the charge.
std::unique_ptr<Booster> Booster::Create(JsonView json, Level& level, Player& player) {
    if (!json || !json.Has("type")) return nullptr;
    std::unique_ptr<Booster> booster =
        Create(JSONUtils::DecodeEnum(json["type"], Type::LIGHTNING_STORM), level, player);
    if (booster) booster->Deserialize(json);
    return booster;
}

int Booster::GetPrice(Rarity rarity) {
    switch (rarity) {
        case Rarity::GOLD:
            return config().GetValue<int>("game.boosters.priceGold", 0);
        case Rarity::SILVER:
            return config().GetValue<int>("game.boosters.priceSilver", 0);
        case Rarity::BRONZE:
            return config().GetValue<int>("game.boosters.priceBronze", 0);
    }
    return 0;
}

Booster::Booster(Level& level, Player& player) : m_level(level), m_player(player) {}

Booster::~Booster() = default;

// ---- operations

void Booster::Load() {
    // Reset leaves the charge alone so that it can survive turn boundaries; a fresh load therefore
    // has to clear it here.
    current = 0;
    Reset();
}

void Booster::Reset() {
    SetState(State::INACTIVE);
}

void Booster::Animate(const Engine::Vector3& point) {
    (void)point;
    if (m_state == State::OVERLAY) SetState(State::ANIMATING);
}

void Booster::Update() {
    m_timer += Engine::Time::deltaTime();
    switch (m_state) {
        case State::POST_DELAY:
            if (m_timer >= POST_DELAY_DURATION) {
                // Handlers of OnDone still see POST_DELAY, as the state changes only after the
                // event.
                RaiseOnDone();
                SetState(State::INACTIVE);
            }
            break;
        case State::ANIMATING:
            // The state is checked again because the effect's last frame may itself have changed
            // it, for example through a reset; that newer state must not be overwritten by
            // POST_DELAY.
            if (!UpdateAnimation() && m_state == State::ANIMATING) SetState(State::POST_DELAY);
            break;
        case State::INACTIVE:
            // Through the level, so a booster that fires itself is cued like one used from its button.
            if (AutoTrigger() && m_level.CanUseBooster()) m_level.UseBooster();
            break;
        case State::OVERLAY:
            if (m_cueScheduled && m_timer >= m_cueDelay) Animate(m_cuePoint);
            break;
    }
}

void Booster::StartTurn() {
    // A repeated call returns before Reset, so it neither charges twice per trio nor cuts off a
    // running effect.
    if (m_eventsRegistered) return;
    m_onMatch = Level::OnMatch.Subscribe(nullptr, [this](Level& level, const std::vector<Item*>& items, int score,
                                                         bool isBonus) { OnMatch(level, items, score, isBonus); });
    m_eventsRegistered = true;
    Reset();
}

void Booster::EndTurn() {
    if (!m_eventsRegistered) return;
    m_onMatch = {};
    m_eventsRegistered = false;
    Reset();
}

void Booster::Deserialize(JsonView json) {
    current = json["current"].AsInt();
}

// The state is not stored, so a booster created from this form starts INACTIVE with its charge.
Json Booster::Serialize() const {
    Json json = Json::object();
    json["type"] = JSONUtils::EnumToKey(type());
    json["current"] = current;
    return json;
}

void Booster::CheatCharge() {
    current = total();
    RaiseOnChanged();
}

// The delay counts from the start of OVERLAY, not from this call: asked for 1.0 s when 0.3 s have
// passed, the cue comes 0.7 s later. A negative delay becomes 0 and fires at the next Update.
void Booster::ScheduleCue(float delay, const Engine::Vector3& point) {
    if (m_state != State::OVERLAY) return;
    m_cueScheduled = true;
    m_cueDelay = std::max(0.0f, delay);
    m_cuePoint = point;
}

// ---- for the kinds

void Booster::OnMatch(Level& level, const std::vector<Item*>& items, int score, bool isBonus) {
    (void)items;
    (void)score;
    if (!canCharge()) return;
    // The event is shared by the whole process, so trios made in another player's turn are
    // filtered out here.
    if (m_player.index() != level.currentPlayerIndex) return;
    const int charge =
        config().GetValue<int>(isBonus ? "game.boosters.chargePerBonus" : "game.boosters.chargePerItem", 0);
    const int before = current;
    // Charge stops at the total: 18 of 20 plus 5 gives 20 and raises OnChanged, while a further
    // trio at 20 changes nothing and stays silent.
    current = std::min(current + charge, total());
    if (current != before) RaiseOnChanged();
    if (AutoTrigger() && m_level.CanUseBooster()) m_level.UseBooster();
}

void Booster::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    m_cueScheduled = false;
}

void Booster::RaiseOnUsed() {
    SetState(State::OVERLAY);
    OnUsed.Raise(*this);
}

void Booster::RaiseOnDone() {
    OnDone.Raise(*this);
}

void Booster::RaiseOnChanged() {
    OnChanged.Raise(*this);
}

// The charge is cleared first, so OnUsed handlers already read 0. They also find the booster in
// OVERLAY, the one state in which ScheduleCue accepts a cue.
void Booster::CompleteUse() {
    current = 0;
    RaiseOnUsed();
    RaiseOnChanged();
}

bool Booster::AutoTrigger() {
    return config().GetValue<bool>("game.boosters.autoTrigger", false);
}

}  // namespace Corvane
