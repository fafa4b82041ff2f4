#pragma once
// The profile section "advertisement": the daily limit of rewarded videos the store may show.
//
// The allowance runs by calendar day of the device's local time: on a new day the store may show the
// configured number ("ads.rewardedVideo.maximumRVStorePerDay") again. Both the reading and the counting
// go by the calendar date, so that a reading of the full allowance after midnight is what the next video
// counts down from; the counter never goes below 0.
#include <string_view>

#include "engine/time/DateTime.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileAdvertisement final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "advertisement";

    ProfileAdvertisement();

    void Reset() override;
    // A stored counter below 0 reads 0.
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // Store rewarded videos still allowed now: the configured daily number on a later calendar day than the
    // window's start, otherwise the counter. Changes nothing.
    int GetRVStoreCounter() const;
    // Counts one store rewarded video, when the limit ("ads.rewardedVideo.limitRVStoreEnabled") is on: the
    // first one of a calendar day starts a new window at the daily number less one; later ones count down,
    // stopping at 0. Does not save.
    void HandleWatchedRVStore();

    // Videos the store may still show in the current window (never below 0).
    int storeRVCounter() const { return m_storeRVCounter; }
    void SetStoreRVCounter(int value) { m_storeRVCounter = value > 0 ? value : 0; }
    // The start of the current window, in local time; a UTC date given here is converted.
    const Engine::DateTime& firstRVInLastDay() const { return m_firstRVInLastDay; }
    void SetFirstRVInLastDay(const Engine::DateTime& value);

private:
    // Whether the device's local calendar date today is later than the window's start date.
    bool IsLaterDay() const;

    int m_storeRVCounter = 0;
    Engine::DateTime m_firstRVInLastDay;
};

}  // namespace Corvane
