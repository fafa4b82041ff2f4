#include "match/Combo.h"

// Sections: setup · operations · frame · save form · lifecycle

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/Collector.h"
#include "match/LevelEvents.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {
namespace {

float FillPerMatch() {
    return Config::instance().GetValue<float>("game.combo.fillPerMatch", 1.0f);
}

float EmptyDuration() {
    return Config::instance().GetValue<float>("game.combo.emptyDuration", 0.0f);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// setup

int Combo::maximumMultiplier() {
    return std::max(1, Config::instance().GetValue<int>("game.combo.maximumMultiplier", 0));
}

void Combo::Load() {
    m_active = ProgressGateManager::IsOpen(ProgressGate::COMBO) &&
               Config::instance().GetValue<bool>("game.combo.enabled", false);
    Reset(1);
}

void Combo::Reset(int initialMultiplier) {
    m_trackMatches = true;
    m_multiplier = std::clamp(initialMultiplier, 1, maximumMultiplier());
    m_progress = 0.0f;
    m_timerFactor = 1.0f;
    m_progressTarget = 0.0f;
    m_progressSmoothingVelocity = 0.0f;
    m_fullCounted = false;
}

// ---------------------------------------------------------------------------------------------------------
// operations

void Combo::SetMultiplier(int value) {
    m_progress = 1.0f;
    ChangeMultiplier(value);
}

void Combo::ChangeMultiplier(int value) {
    const int old = m_multiplier;
    m_multiplier = std::clamp(value, 1, maximumMultiplier());
    if (m_multiplier != old) OnMultiplierChanged.Raise(*this, old, m_multiplier);
}

void Combo::AddMatch() {
    if (!m_active || !m_trackMatches) return;
    m_progressTarget = std::min(m_progressTarget + FillPerMatch(), 1.0f);
}

void Combo::Empty() {
    m_progress = 0.0f;
    m_progressTarget = 0.0f;
    m_progressSmoothingVelocity = 0.0f;
    m_fullCounted = false;
}

void Combo::HandleCollectorFull() {
    if (!Config::instance().GetValue<bool>("game.combo.resetMultiplierOnCollectorFull", false)) return;
    Empty();
    ChangeMultiplier(1);
}

// ---------------------------------------------------------------------------------------------------------
// frame

void Combo::Update() {
    // Smoothing, on unscaled time so the shown fill settles while the game is paused.
    m_progress = Engine::Mathf::SmoothDamp(m_progress, m_progressTarget, m_progressSmoothingVelocity,
                                           PROGRESS_SMOOTHING_DURATION, std::numeric_limits<float>::infinity(),
                                           Engine::Time::unscaledDeltaTime());

    // Step up: the earned fill is full. It counts once; it has to drop below full and fill again to count
    // again, so a meter held full (at the maximum, or with the clock stopped) does not keep stepping.
    const float emptyDuration = EmptyDuration();
    if (std::abs(1.0f - m_progressTarget) < FULL_TOLERANCE) {
        if (!m_fullCounted) {
            m_fullCounted = true;
            ChangeMultiplier(m_multiplier + 1);
            if (emptyDuration <= 0.0f && m_multiplier < maximumMultiplier()) Empty();
        }
    } else {
        m_fullCounted = false;
    }

    // Drain: the earned and the shown fill go down together over emptyDuration seconds of ticking turn time.
    if (!m_active || !(m_timerFactor > 0.0f) || !(emptyDuration > 0.0f)) return;
    const float drained = Engine::Time::deltaTime() * m_timerFactor / emptyDuration;
    m_progressTarget -= drained;
    m_progress -= drained;
    if (m_progressTarget >= 0.0f) {
        m_progress = std::max(m_progress, 0.0f);
        return;
    }
    if (m_multiplier <= 1) {
        Empty();
        return;
    }
    if (Config::instance().GetValue<bool>("game.combo.resetMultiplierOnEmpty", false)) {
        Empty();
        ChangeMultiplier(1);
    } else {
        // Shown full again at the lower multiplier; that full meter is not a fresh fill.
        m_progress = 1.0f;
        m_progressTarget = 1.0f;
        m_progressSmoothingVelocity = 0.0f;
        m_fullCounted = true;
        ChangeMultiplier(m_multiplier - 1);
    }
}

// ---------------------------------------------------------------------------------------------------------
// save form

Json Combo::Serialize() const {
    Json json = Json::object();
    json["active"] = m_active;
    json["multiplier"] = m_multiplier;
    json["progress"] = m_progress;
    return json;
}

void Combo::Deserialize(JsonView json) {
    Reset(1);
    if (!json) return;
    m_active = json["active"].AsBool();
    m_multiplier = std::clamp(json["multiplier"].AsInt(), 1, maximumMultiplier());
    m_progress = std::clamp(json["progress"].AsFloat(), 0.0f, 1.0f);
    m_progressTarget = m_progress;
    m_fullCounted = std::abs(1.0f - m_progressTarget) < FULL_TOLERANCE;
}

// ---------------------------------------------------------------------------------------------------------
// lifecycle

void Combo::OnEnable() {
    m_subscriptions.Add(
        LevelEvents::OnMatch.Subscribe(this, [this](Level&, const std::vector<Item*>&, int, bool) { AddMatch(); }));
    m_subscriptions.Add(Collector::OnFull.Subscribe(this, [this](Collector&) { HandleCollectorFull(); }));
}

void Combo::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
