/*
 * Runs a timed tint and swell over the board's items as a small state machine driven by Update.
 * Play records each item with an offset taken from its depth, then waits out the delay or starts
 * at once. While the wave runs, Animate compares those offsets with a moving front on every
 * update. SetState restarts the timer, and entering IDLE also restores the recorded items and
 * empties the list.
 */
#include "match/BoardScanAnimation.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "match/Board.h"
#include "match/Item.h"
#include "match/Level.h"
#include "ui/presentation/Easing.h"

namespace Corvane {

void BoardScanAnimation::Init(Level& level) {
    m_level = &level;
    SetState(State::IDLE);
}

void BoardScanAnimation::Play(Mode mode, float delay) {
    // Covers a component that Init never reached; the search may still find nothing, so later uses
    // of m_level are checked.
    if (!m_level) m_level = Engine::SceneManager::FindComponentOfType<Level>(true);
    const auto& channels = COLORS[static_cast<std::size_t>(mode)];
    m_color = Engine::Color(static_cast<float>(channels[0]) / 255.0f, static_cast<float>(channels[1]) / 255.0f,
                            static_cast<float>(channels[2]) / 255.0f, static_cast<float>(channels[3]) / 255.0f);
    m_delayDuration = delay;

    // Restore what a running wave lit before the new one takes the pile.
    for (const auto& [item, offset] : m_itemTimeOffset) {
        if (!item) continue;
        item->SetColor(DEFAULT_COLOR);
        item->SetVisualScale(1.0f);
    }
    m_itemTimeOffset.clear();
    const Board* board = m_level ? m_level->board() : nullptr;
    if (board) {
        const float minZ = board->generationBounds().min().z;
        const float depth = board->generationBounds().max().z - minZ;
        for (const auto& item : board->items()) {
            if (!item) continue;
            const float z = item->transform().localPosition().z;
            // In a box from z -4 to 4, an item at z 2 gets 0.75 here and an offset near 0.25. A
            // box without depth gives 0, so its items light almost together.
            const float along = depth != 0.0f ? (z - minZ) / depth : 0.0f;
            m_itemTimeOffset.emplace_back(
                item, 1.0f - along + Engine::Random::Range(-ANIMATION_VARIANCE, ANIMATION_VARIANCE));
        }
    }
    SetState(delay > 0.0f ? State::DELAY : State::ANIMATING);
}

void BoardScanAnimation::Reset() {
    SetState(State::IDLE);
}

float BoardScanAnimation::CalculateFalloff(float x, float centre, float width) {
    if (x > centre || x < centre - width) return 0.0f;
    return Easing::Apply(0.0f, 1.0f, (x - (centre - width)) / width, 1.0f, Easing::Type::OUT_QUADRATIC, 1.0f);
}

void BoardScanAnimation::SetState(State state) {
    m_state = state;
    // Each state counts from zero, so time spent in DELAY does not shorten the wave.
    m_timer = 0.0f;
    switch (state) {
        case State::ANIMATING:
            if (m_level) m_level->timerTicking = false;
            break;
        case State::IDLE:
            for (const auto& [item, offset] : m_itemTimeOffset) {
                if (!item) continue;
                item->SetColor(DEFAULT_COLOR);
                item->SetVisualScale(1.0f);
            }
            m_itemTimeOffset.clear();
            break;
        case State::DELAY:
            break;
    }
}

void BoardScanAnimation::Animate() {
    // Halfway through, the front stands at 0.75 and the band covers 0.25 to 0.75, so an item at
    // offset 0.5 is midway into it.
    const float front = Easing::Apply(0.0f, FRONT_END, m_timer, ANIMATION_DURATION, Easing::Type::LINEAR);
    for (const auto& [item, offset] : m_itemTimeOffset) {
        if (!item) continue;
        const float v = std::clamp(CalculateFalloff(offset, front, WIDTH), 0.0f, 1.0f);
        item->SetColor(Engine::Color::Lerp(DEFAULT_COLOR, m_color, v));
        item->SetVisualScale(1.0f + (ANIMATION_SCALE - 1.0f) * v);
    }
}

void BoardScanAnimation::Update() {
    if (m_state == State::IDLE) return;
    m_timer += Engine::Time::deltaTime();
    if (m_state == State::DELAY) {
        if (m_timer >= m_delayDuration) SetState(State::ANIMATING);
        return;
    }
    Animate();
    if (m_timer >= ANIMATION_DURATION) {
        if (m_level) m_level->timerTicking = true;
        // The last band spans 1.0 to 1.5, so an item at offset 1.1 is still tinted here until IDLE
        // restores it.
        SetState(State::IDLE);
    }
}

void BoardScanAnimation::OnEnable() {
    m_onMatch = Level::OnMatch.Subscribe(this, [this](Level&, const std::vector<Item*>& items, int, bool) {
        if (m_state == State::IDLE) return;
        // Matched items leave the wave, so neither Animate nor the final restore touches their
        // colour or scale again; entries whose item is gone are dropped too.
        std::erase_if(m_itemTimeOffset, [&items](const auto& entry) {
            return !entry.first || std::find(items.begin(), items.end(), entry.first.get()) != items.end();
        });
    });
}

void BoardScanAnimation::OnDisable() {
    m_onMatch = {};
}

}  // namespace Corvane
