#pragma once
// Laser Beams: destroys a configured number of items as trios of one kind, one trio every 0.75 s from the
// cue. For each trio two beams come from the walls on the far side along the lines from the middle item
// to the outer ones; trios are chosen so those lines meet at the middle item as near a right angle as
// possible. Each destroyed trio scores through Level::Match. Items of open bonus goals are never taken.
//
// The number to destroy is rounded to whole trios and kept within the pool of 64; a use that would
// destroy nothing (no trio of one kind, or a count that rounds to 0) is refused and keeps its charge.
#include <array>

#include "engine/core/Ref.h"
#include "match/Item.h"
#include "match/boosters/Booster.h"
#include "ui/presentation/VisualEffect.h"

namespace Corvane {

class LaserBeamsElement {
public:
    enum class State : int { HIDDEN = 0, PRE_DELAY = 1, ITEM_DISAPPEAR_DELAY = 2, POST_DELAY = 3 };
    static constexpr float VISUAL_EFFECT_INTERVAL = 0.15f;
    static constexpr float ITEM_DISAPPEAR_DELAY_DURATION = 0.25f;
    static constexpr float POST_DELAY_DURATION = 0.75f;
    static constexpr float TOTAL_DURATION = 1.0f;

    LaserBeamsElement();

    // The trio in x order waits `delay` seconds of the effect, then is fired at.
    void Setup(Level& level, const std::array<Item*, 3>& items, float delay);
    void Step();
    // Pending items may be picked again; a fired trio not yet scored goes back on the pile.
    void Reset();

    State state() const { return m_state; }
    // Whether beam 0 / 1 is showing (a beam whose ray meets no wall never shows).
    bool beamShown(int beam) const { return bool(m_beamEffects[static_cast<std::size_t>(beam)]); }
    // Where the last beams hit their walls (valid while shown).
    const Engine::Vector3& beamHit(int beam) const { return m_beamHits[static_cast<std::size_t>(beam)]; }

private:
    void SetState(State state);
    void ClearBeams();
    // A beam from item `from` past item `to` onto a far wall, shown after `delay`.
    void Beam(int beam, const Item& from, const Item& to, float delay);

    State m_state = State::HIDDEN;
    float m_timer = 0.0f;
    Level* m_level = nullptr;
    std::array<Engine::Ref<Item>, 3> m_items;
    float m_delay = 0.0f;
    std::array<VisualEffect::Handle, 2> m_beamEffects;
    std::array<Engine::Vector3, 2> m_beamHits;
    int m_wallLayer = -1;
};

class LaserBeams final : public Booster {
public:
    static constexpr int POOL_SIZE = 64;
    static constexpr int GROUP_LIMIT = 9;  // items of one kind whose trios are weighed
    static constexpr float ACTIVATION_INTERVAL = 0.75f;

    LaserBeams(Level& level, Player& player) : Booster(level, player) {}

    void Reset() override;
    bool Use() override;

    Type type() const override { return Type::LASER_BEAMS; }
    int total() const override;
    float timeRemaining() const override { return animating() ? m_totalTime - timer() : 0.0f; }
    bool ready() const override;

    // |90 - the angle at p1 between p0 and p2| in degrees; the largest float for anything but three items.
    static float Crossness(const std::vector<Item*>& trio);
    const std::array<LaserBeamsElement, POOL_SIZE>& elements() const { return m_elements; }
    float totalTime() const { return m_totalTime; }

protected:
    bool UpdateAnimation() override;

private:
    std::array<LaserBeamsElement, POOL_SIZE> m_elements;
    float m_totalTime = 0.0f;
};

}  // namespace Corvane
