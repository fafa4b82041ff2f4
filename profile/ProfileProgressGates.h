#pragma once
// The profile section "progressGates": which progress gates are open. ProgressGateManager is the one
// place that changes them (and saves); everything else asks it.
#include <map>
#include <string_view>

#include "foundation/types/ProgressGate.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileProgressGates final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "progressGates";
    // Ordered by gate, which is the order the open gates are written in.
    using Table = std::map<ProgressGate, bool>;

    ProfileProgressGates();

    // One entry per gate, every gate closed.
    void Reset() override;
    // Opens every gate listed under "open"; gates not listed keep their value, so a load never closes a
    // gate. An entry that names no gate is skipped with a warning: a stray word must not open the main
    // screen (or anything else) for a player who has not reached it.
    void Load(JsonView data, int version) override;
    // {"open": [keys of the open gates, in gate order]}.
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // The table's value for `gate`; false when the table has no entry for it.
    bool IsOpen(ProgressGate gate) const;
    // Stores the value (adding the entry when it is missing). Does not save: see ProgressGateManager.
    void SetOpen(ProgressGate gate, bool open) { m_gates[gate] = open; }

    const Table& gates() const { return m_gates; }
    void SetGates(Table value) { m_gates = std::move(value); }

private:
    Table m_gates;
};

}  // namespace Corvane
