/*
 * Answers the analytics layer's questions about the player from the live profile and the match's
 * content managers. Install registers the single provider object; after that each getter reads the
 * current state when it is called and stores nothing. An empty optional means that the source is
 * not available yet, which keeps "unknown" apart from a real 0.
 */
#include "match/PlayerAnalyticsParams.h"

#include "match/content/BoosterManager.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

// Handed out by address in Install, so it has static storage and outlives the calls made through
// it.
PlayerAnalyticsParams s_provider;

// The profile's player section once the profile has been loaded (or made) this run.
const ProfilePlayer* Player() {
    // The tests come before instance(), so asking for a parameter early does not touch a profile
    // that is not there.
    if (!Profile::exists() || !Profile::loaded()) return nullptr;
    return &Profile::instance().player();
}

// The call inside decltype is not evaluated, so a null Player() does no harm there. The lambdas
// below return by value, so callers get copies, not references into the profile.
template <class F>
auto FromPlayer(F&& read) -> std::optional<decltype(read(*Player()))> {
    const ProfilePlayer* player = Player();
    if (!player) return std::nullopt;
    return read(*player);
}

}  // namespace

void PlayerAnalyticsParams::Install() {
    AnalyticsParamsProvider::SetCurrent(&s_provider);
}

std::optional<int> PlayerAnalyticsParams::playerLevel() const {
    return FromPlayer([](const ProfilePlayer& p) { return p.level(); });
}
std::optional<int> PlayerAnalyticsParams::coins() const {
    return FromPlayer([](const ProfilePlayer& p) { return p.coins(); });
}
std::optional<int> PlayerAnalyticsParams::trophies() const {
    return FromPlayer([](const ProfilePlayer& p) { return p.trophies(); });
}
std::optional<int> PlayerAnalyticsParams::matchesPlayed() const {
    return FromPlayer([](const ProfilePlayer& p) { return p.stats().levelsPlayed; });
}
std::optional<std::map<LevelResult, int>> PlayerAnalyticsParams::resultCounts() const {
    return FromPlayer([](const ProfilePlayer& p) { return p.stats().levelResults; });
}
std::optional<std::string> PlayerAnalyticsParams::currentStageId() const {
    return FromPlayer([](const ProfilePlayer& p) { return p.stage(); });
}
std::optional<int> PlayerAnalyticsParams::currentWinStreak() const {
    return FromPlayer([](const ProfilePlayer& p) { return p.stats().currentWinStreak; });
}
std::optional<std::string> PlayerAnalyticsParams::nickname() const {
    return FromPlayer([](const ProfilePlayer& p) { return p.nickname(); });
}
std::optional<std::string> PlayerAnalyticsParams::avatarId() const {
    return FromPlayer([](const ProfilePlayer& p) { return p.avatar(); });
}

std::optional<SourceSegment> PlayerAnalyticsParams::sourceSegment() const {
    // The segment is kept outside the player section; Player() serves here just to check that the
    // profile is loaded.
    if (!Player()) return std::nullopt;
    return Profile::instance().segmentation().sourceSegment();
}

std::optional<int> PlayerAnalyticsParams::stageIndex(const std::string& stageId) const {
    const StageManager* stages = StageManager::instance.get();
    if (!stages) return std::nullopt;
    const StageProperties* stage = stages->GetProperties(stageId);
    // Three outcomes: empty without a stage manager, -1 for an id it does not know, otherwise the
    // stage's index.
    return stage ? stage->index : -1;
}

std::optional<std::vector<AnalyticsParamsProvider::BoosterHolding>> PlayerAnalyticsParams::boosterHoldings() const {
    const BoosterManager* catalogue = BoosterManager::instance.get();
    if (!Player() || !catalogue) return std::nullopt;
    const ProfileBoosters& stock = Profile::instance().boosters();
    std::vector<BoosterHolding> holdings;
    for (const BoosterProperties& booster : catalogue->properties()) {
        // The result follows the catalogue's order, and a booster without an entry in the stock is
        // left out, not listed with a count of 0.
        if (const ProfileBoosters::Entry* entry = stock.Find(booster.type))
            holdings.push_back({booster.type, entry->unlocked, entry->count});
    }
    return holdings;
}

}  // namespace Corvane
