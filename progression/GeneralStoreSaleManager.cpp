/*
 * Keeps the state of a timed coin sale and works out the coins it gives. The settings are read at
 * Init and again on each configuration load; Update then combines them with the trusted clock and
 * the store check into a status, and a change of status raises the event. New settings therefore
 * reach the status only at the next refresh. The coin calculation does not look at the status, so
 * its caller has to decide whether the sale applies.
 */
#include "progression/GeneralStoreSaleManager.h"

#include <cmath>
#include <limits>

#include "engine/platform/RuntimeScope.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/OnlineTimeManager.h"

namespace Corvane {

namespace {

// Function-local statics are built on first use, so the check can be set at any point of startup.
// The token registers the clearing callback just once.
std::function<bool()>& StoreReadyCheck() {
    static std::function<bool()> check;
    static const Engine::RuntimeScope::Token token =
        Engine::RuntimeScope::Register("GeneralStoreSaleManager store check", [] { StoreReadyCheck() = nullptr; });
    (void)token;
    return check;
}

// Ceiling of a / b for b > 0, either sign of a.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    // Integer division cuts toward zero, which is already the ceiling for a negative result. Only
    // a positive one with a remainder needs one more: 7 / 2 gives 4, -7 / 2 gives -3.
    const std::int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

}  // namespace

void GeneralStoreSaleManager::SetStoreReadyCheck(std::function<bool()> check) {
    StoreReadyCheck() = std::move(check);
}

int GeneralStoreSaleManager::SaleCoins(int percentMoreCoins, double coins) {
    constexpr double INT_MIN_D = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double INT_MAX_D = static_cast<double>(std::numeric_limits<int>::max());
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(coins)) return 0;
    // Rounded to the nearest integer, ties to even (the default rounding mode), within the int range.
    const double rounded = std::nearbyint(std::clamp(coins, INT_MIN_D, INT_MAX_D));
    // 35 percent on 250 coins: 135 x 250 = 33750, divided by 1000 and rounded up is 34, times 10
    // is 340. The product of two int-sized factors fits in 64 bits.
    const std::int64_t factor = 100 + static_cast<std::int64_t>(percentMoreCoins);
    const std::int64_t result = CeilDiv(factor * static_cast<std::int64_t>(rounded), 1000) * 10;
    return static_cast<int>(
        std::clamp<std::int64_t>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void GeneralStoreSaleManager::Awake() {
    if (!instance.get()) instance = this;
}

void GeneralStoreSaleManager::Init() {
    m_onConfigLoaded = Config::OnLoaded.Subscribe(this, [this] { RefreshValues(); });
    SetStatus(Status::OFFLINE);
    RefreshValues();
    m_initialized = true;
}

void GeneralStoreSaleManager::RefreshValues() {
    Config& config = Config::instance();
    m_isEnabled = config.GetValue<bool>(ENABLED_KEY, false);
    m_percentMoreCoins = config.GetValue<std::int32_t>(PERCENT_KEY, 0);
    const std::string text = config.GetValue(END_TIME_KEY, "");
    const Engine::DateTime end = JSONUtils::DecodeDate(Json(text), Engine::DateTime::MinValue);
    // Marked as UTC because it is compared with utcNow. The minimum date of a missing end time
    // makes an enabled sale OVER.
    m_endTime = Engine::DateTime::SpecifyKind(end, Engine::DateTimeKind::UTC);
}

Engine::TimeSpan GeneralStoreSaleManager::timeRemaining() const {
    if (m_status != Status::ACTIVE) return Engine::TimeSpan::Zero;
    const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
    if (!clock) return Engine::TimeSpan::Zero;
    const Engine::TimeSpan left = m_endTime - clock->utcNow();
    // The end can pass before the next refresh moves the status away from ACTIVE, hence the clamp.
    return left < Engine::TimeSpan::Zero ? Engine::TimeSpan::Zero : left;
}

// These values last only until the next configuration load, which reads all three settings again.
void GeneralStoreSaleManager::ForceActiveStoreSale() {
    const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
    if (clock) m_endTime = clock->utcNow() + Engine::TimeSpan::FromDays(7);
    m_percentMoreCoins = 35;
    m_isEnabled = true;
}

void GeneralStoreSaleManager::Update() {
    if (!m_initialized) return;
    const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
    // Without a ready clock an OFFLINE sale can only stay OFFLINE. The other statuses go on to the
    // refresh, so that losing the clock takes them OFFLINE.
    if (m_status == Status::OFFLINE && !(clock && clock->ready())) return;
    RefreshStatus();
}

void GeneralStoreSaleManager::RefreshStatus() {
    const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
    const std::function<bool()>& storeReady = StoreReadyCheck();
    if (clock && clock->ready() && storeReady && storeReady()) {
        // The end moment itself still counts as ACTIVE. A disabled sale is OVER, not OFFLINE.
        SetStatus(m_isEnabled && clock->utcNow() <= m_endTime ? Status::ACTIVE : Status::OVER);
    } else {
        SetStatus(Status::OFFLINE);
    }
}

void GeneralStoreSaleManager::SetStatus(Status status) {
    if (status == m_status) return;
    // Stored before the event, so listeners that ask for the status get the new one.
    m_status = status;
    OnStatusChanged.Raise();
}

}  // namespace Corvane
