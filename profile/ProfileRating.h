#pragma once
// The profile section "rating": the rate-the-game prompt: whether the player rated, how often the prompt
// was shown and when last (device-local time), and the last rating given.
//
// Profiles written before the rating counters existed lack "ratedCounter", "starsRated" and
// "lastRatedLevel"; each absent one is derived from "rated" (a member holding null counts as present):
//   rated true:  ratedCounter 0, starsRated -1, lastRatedLevel -1
//   rated false: ratedCounter 1, starsRated 0,  lastRatedLevel 0
// The first rule looks backwards but is the stored format, and prompts already shown depend on it.
#include <string_view>

#include "engine/time/DateTime.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileRating final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "rating";
    // starsRated and lastRatedLevel when none was recorded.
    static constexpr int NONE_RECORDED = -1;

    ProfileRating();

    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    bool rated() const { return m_rated; }
    void SetRated(bool value) { m_rated = value; }
    int promptCounter() const { return m_promptCounter; }
    void SetPromptCounter(int value) { m_promptCounter = value; }
    // Local time; a UTC date given here is converted.
    const Engine::DateTime& lastPrompt() const { return m_lastPrompt; }
    void SetLastPrompt(const Engine::DateTime& value);
    int ratedCounter() const { return m_ratedCounter; }
    void SetRatedCounter(int value) { m_ratedCounter = value; }
    int starsRated() const { return m_starsRated; }
    void SetStarsRated(int value) { m_starsRated = value; }
    int lastRatedLevel() const { return m_lastRatedLevel; }
    void SetLastRatedLevel(int value) { m_lastRatedLevel = value; }

private:
    bool m_rated = false;
    int m_promptCounter = 0;
    Engine::DateTime m_lastPrompt;
    int m_ratedCounter = 0;
    int m_starsRated = 0;
    int m_lastRatedLevel = 0;
};

}  // namespace Corvane
