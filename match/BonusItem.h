#pragma once
// One bonus goal: an item kind to collect and how many of it are still to come. A goal chosen by the goals'
// Load is one trio (total 3); an empty goal has no id and a total of 0.
#include <string>

#include "engine/core/Event.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"

namespace Corvane {

class Item;

class BonusItem {
public:
    // A goal's fields changed (nothing listens yet).
    static inline Engine::Event<BonusItem&> OnChanged;
    // A goal's remaining count reached 0.
    static inline Engine::Event<BonusItem&> OnCompleted;

    BonusItem() = default;
    // total = remaining = count; the id goes through the catalogue's entry grammar ("" a random normal
    // kind, "!tag" a random kind carrying the tag).
    BonusItem(std::string_view id, int count);
    explicit BonusItem(JsonView node) { Deserialize(node); }

    // A negative `remaining` means `total`. Raises OnChanged.
    void Set(std::string id, int total, int remaining = -1);
    // Empty goal; raises OnChanged.
    void Reset();
    // Takes one matched item of the goal's kind while some remain: remaining - 1, OnChanged, and OnCompleted
    // when that was the last. False for no item, another kind, or a goal already met.
    bool Submit(const Item* item);
    // Gives one back (remaining + 1) when the item is of the goal's kind and some were taken.
    bool Revert(const Item* item);

    const std::string& id() const { return m_id; }
    int total() const { return m_total; }
    int remaining() const { return m_remaining; }
    bool open() const { return m_remaining > 0; }

    // {"id", "total", "remaining"}; a missing key reads as "" or 0.
    Json Serialize() const;
    void Deserialize(JsonView node);

private:
    std::string m_id;
    int m_total = 0;
    int m_remaining = 0;
};

}  // namespace Corvane
