/*
 * Keeps the count of one goal: Submit takes matching items off it, Revert puts them back, and
 * listeners are told after the fields have changed.
 */
#include "match/BonusItem.h"

#include "match/Item.h"
#include "match/content/ItemManager.h"

namespace Corvane {

// The id is resolved once, here, so Submit compares items with the result; Set and Deserialize
// store the id as given.
BonusItem::BonusItem(std::string_view id, int count)
    : m_id(ItemManager::ResolveID(id)), m_total(count), m_remaining(count) {}

void BonusItem::Set(std::string id, int total, int remaining) {
    m_id = std::move(id);
    m_total = total;
    m_remaining = remaining < 0 ? total : remaining;
    OnChanged.Raise(*this);
}

void BonusItem::Reset() {
    m_id.clear();
    m_total = 0;
    m_remaining = 0;
    OnChanged.Raise(*this);
}

bool BonusItem::Submit(const Item* item) {
    if (!item || item->id() != m_id) return false;
    if (m_remaining <= 0) return false;
    --m_remaining;
    OnChanged.Raise(*this);
    // With 3 remaining, the third item raises both events, OnChanged first; a fourth is refused
    // above.
    if (m_remaining == 0) OnCompleted.Raise(*this);
    return true;
}

bool BonusItem::Revert(const Item* item) {
    // The upper bound also refuses an empty goal, where both counts are 0.
    if (!item || item->id() != m_id || m_remaining >= m_total) return false;
    ++m_remaining;
    OnChanged.Raise(*this);
    return true;
}

Json BonusItem::Serialize() const {
    Json json = Json::object();
    json["id"] = m_id;
    json["total"] = m_total;
    json["remaining"] = m_remaining;
    return json;
}

void BonusItem::Deserialize(JsonView node) {
    m_id = node["id"].Text();
    m_total = node["total"].AsInt();
    m_remaining = node["remaining"].AsInt();
}

}  // namespace Corvane
