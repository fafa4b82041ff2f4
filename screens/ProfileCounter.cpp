/*
 * Shows a profile total as text and moves between two modes, both driven by Update. While idle it
 * compares the profile with the last written number and rewrites the text on a difference.
 * AnimateCounting switches to a timed count from that number, during which the profile is not read
 * by Update, and FinishCounting returns to idle and reports back. Init has to bind the text first,
 * because Set drops its value without one.
 */
#include "screens/ProfileCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "profile/Profile.h"

namespace Corvane {

void ProfileCounter::Init() {
    Utils::BindComponent(m_text, COUNT, &node());
}

void ProfileCounter::Refresh() {
    // The displayed value starts at -1, so a total of 0 is still written the first time.
    const int value = ProfileValue();
    if (value != m_displayedValue) Set(value);
}

void ProfileCounter::Set(int count) {
    // Returning before the value is recorded keeps displayedValue() at what was really written.
    if (!m_text) return;
    m_displayedValue = count;
    m_text->SetText(Hud::N0(count));
}

void ProfileCounter::SetAutoUpdate(bool value) {
    m_autoUpdate = value;
    if (value) Refresh();
}

void ProfileCounter::AnimateCounting(int countToAdd, Callback callback, float duration) {
    m_animationStartDisplayedValue = m_displayedValue;
    m_animationAmountToAdd = countToAdd;
    m_animationDuration = duration;
    m_animationFinishedCallback = std::move(callback);
    m_timer = 0.0f;
    m_state = State::INCREMENTING;
    // No time to count over: the end value at once, the callback once, as a finished count would.
    if (duration <= 0.0f) {
        Set(m_animationStartDisplayedValue + countToAdd);
        FinishCounting();
    }
}

void ProfileCounter::Update() {
    if (m_state == State::IDLE) {
        if (m_autoUpdate) Refresh();
        return;
    }
    // Summed in 64 bits, so a large start plus a large amount cannot wrap before the comparison.
    const long long target = static_cast<long long>(m_animationStartDisplayedValue) + m_animationAmountToAdd;
    // Without a text nothing can show the count: it ends at once rather than never.
    if (m_text && m_timer >= 0.0f && m_displayedValue < target) {
        // Rounded down to whole units: from 100, adding 40 over 0.5 s, a timer of 0.25 gives a
        // step of 20 and shows 120. The min below stops a long frame from passing the target. The
        // finish comes on the Update after the target was shown.
        const double step = std::floor(static_cast<double>(m_timer) * m_animationAmountToAdd / m_animationDuration);
        const long long shown =
            std::min(target, static_cast<long long>(m_animationStartDisplayedValue) + static_cast<long long>(step));
        Set(static_cast<int>(shown));
        m_timer += Engine::Time::unscaledDeltaTime();
        return;
    }
    FinishCounting();
}

void ProfileCounter::FinishCounting() {
    // The callback is moved out and the state reset before the call, so a callback that starts
    // another count does not have it wiped here.
    Callback callback = std::move(m_animationFinishedCallback);
    m_animationFinishedCallback = nullptr;
    m_state = State::IDLE;
    m_timer = 0.0f;
    if (callback) callback();
}

int CoinCounter::ProfileValue() const {
    return Profile::instance().player().coins();
}

int TrophyCounter::ProfileValue() const {
    return Profile::instance().player().trophies();
}

}  // namespace Corvane
