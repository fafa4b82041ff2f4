/*
 * Use stores the combo multiplier, raises it and starts a looping sound; UpdateAnimation counts
 * the remaining time down and puts the stored multiplier back once it runs out. The countdown is
 * kept in this class, apart from the base timer, and moves only while UpdateAnimation is called.
 */
#include "match/boosters/MagicTime.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/Combo.h"
#include "match/Level.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

namespace {
// Without a sound manager the handle comes back empty, so the booster works the same in silence.
SoundEffect::Handle PlaySound(const char* id, bool loop = false) {
    if (SoundEffectManager* sounds = SoundEffectManager::instance.get()) return sounds->Play(id, loop);
    return {};
}
}  // namespace

MagicTime::~MagicTime() {
    EndLoop();
}

int MagicTime::total() const {
    return Config::instance().GetValue<int>("game.boosters.magicTime.chargesRequired", 0);
}

int MagicTime::scoreMultiplier() const {
    if (!animating()) return 1;
    return std::max(1, Config::instance().GetValue<int>("game.boosters.magicTime.scoreMultiplier", 1));
}

void MagicTime::Reset() {
    m_timeRemaining = 0.0f;
    EndLoop();
    Booster::Reset();
}

bool MagicTime::Use() {
    if (!ready()) return false;
    current = 0;
    m_timeRemaining = Config::instance().GetValue<float>("game.boosters.magicTime.duration", 0.0f);
    PlaySound("magicTimeStart");
    EndLoop();
    m_loopingSound = PlaySound("magicTimeLoop", true);
    Combo* combo = level().combo();
    // The multiplier has to be read before SetMultiplier below, or the raised value would be the
    // one restored at the end.
    m_originalComboMultiplier = combo ? combo->multiplier() : 1;
    if (combo) combo->SetMultiplier(Config::instance().GetValue<int>("game.combo.maximumMultiplier", 0));
    CompleteUse();
    return true;
}

bool MagicTime::UpdateAnimation() {
    const float before = m_timeRemaining;
    m_timeRemaining -= Engine::Time::deltaTime();
    // Comparing the time before and after the step makes the closing sound play once, on the step
    // that crosses the mark, such as from 0.51 to 0.49.
    if (m_timeRemaining <= END_SOUND_TIME && before > END_SOUND_TIME) {
        PlaySound("magicTimeEnd");
        EndLoop();
    }
    if (m_timeRemaining < 0.0f) {
        EndLoop();
        if (Combo* combo = level().combo()) combo->SetMultiplier(m_originalComboMultiplier);
        return false;
    }
    return true;
}

void MagicTime::EndLoop() {
    SoundEffect::Clear(m_loopingSound);
}

}  // namespace Corvane
