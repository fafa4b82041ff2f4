/*
 * Makes up the opponent a player of a given level meets. Levels 0 to 3 and 7 get fixed characters;
 * the others get a drawn avatar, trophies near the player's own, a name and a booster, with level
 * 4 as a special case. The avatar is chosen before the name because its gender selects the name
 * list. Where the catalogue, the lists or the settings offer nothing, each part falls back to a
 * fixed or generated value.
 */
#include "ai/OpponentIdentity.h"

#include <algorithm>
#include <vector>

#include "ai/AIParametersManager.h"
#include "ai/NicknameGenerator.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "foundation/Config.h"
#include "foundation/StringManager.h"
#include "foundation/Utils.h"
#include "foundation/types/ProgressGate.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

namespace {

// Without a string manager or an entry for the id, the id itself is shown.
std::string Localised(const char* id) {
    if (const StringManager* strings = StringManager::instance.get()) {
        if (auto text = strings->GetString(id)) return *text;
    }
    return id;
}

// The name is a string id and is translated; the avatar is used as given.
OpponentIdentity Scripted(const char* name, const char* avatar, int trophies, int winStreak, BoosterType booster) {
    OpponentIdentity identity;
    identity.nickname = Localised(name);
    identity.avatar = avatar;
    identity.trophies = trophies;
    identity.winStreak = winStreak;
    identity.booster = booster;
    identity.emotesOpen = false;
    return identity;
}

// Takes the same draw that Name has already tested, so one random number decides both whether a
// name is generated and which list is used. Null without a catalogue.
const std::vector<std::string>* NameList(AvatarGender gender, float r) {
    const AIParametersManager* catalogue = AIParametersManager::instance.get();
    if (!catalogue) return nullptr;
    if (r > OpponentIdentity::NEUTRAL_NAME_ABOVE || gender == AvatarGender::UNKNOWN) return &catalogue->neutralNames();
    return gender == AvatarGender::MALE ? &catalogue->maleNames() : &catalogue->femaleNames();
}

}  // namespace

OpponentIdentity OpponentIdentity::Choose(int playerLevel) {
    // Negative levels count as level 0.
    const int level = std::max(playerLevel, 0);
    switch (level) {
        case 0:
            return Scripted(TRAINER_NAME, TRAINER_AVATAR, 0, 0, BoosterType::NONE);
        case 1:
            return Scripted(FRIEND_NAME, FRIEND_AVATAR, 275, 0, BoosterType::NONE);
        case 2:
            return Scripted(TRAINER_NAME, TRAINER_AVATAR, 0, 0, BoosterType::LIGHTNING_STORM);
        case 3:
            return Scripted(FRIEND_NAME, FRIEND_AVATAR, 325, 2, BoosterType::LIGHTNING_STORM);
        case 7:
            return Scripted(FRIEND_NAME, FRIEND_AVATAR, 325, 0, BoosterType::MAGIC_WAND);
        default:
            break;
    }
    OpponentIdentity identity;
    const ProfilePlayer& player = Profile::instance().player();
    identity.avatar = PickAvatar(level == 4);
    identity.trophies = Trophies(player.trophies());
    // The upper bound is exclusive, hence the + 1. Levels 4, 5 and 6 keep the default streak.
    if (level >= 8) identity.winStreak = Engine::Random::Range(0, MAX_WIN_STREAK + 1);
    if (level == 4) {
        identity.nickname = NicknameGenerator::Generate();
        identity.booster = BoosterType::LIGHTNING_STORM;
    } else {
        // An avatar id that finds no record is passed on as null, which Name treats as unknown
        // gender.
        identity.nickname = Name(AvatarCatalogueProvider::Find(identity.avatar));
        identity.booster = Booster();
    }
    identity.emotesOpen = Config::instance().GetValue<bool>("game.emotes.enabled", false);
    return identity;
}

// Scales the player's count by a random factor and rounds it to a multiple of the victory step.
// With 300 trophies, a step of 25 and a factor of 0.9, 270 becomes 275.
int OpponentIdentity::Trophies(int playerTrophies) {
    const float factor = Engine::Random::Range(TROPHY_FACTOR_MIN, TROPHY_FACTOR_MAX);
    const int step = Config::instance().GetValue<int>("game.level.trophiesPerVictory", 0);
    // Rounding needs a positive step. The factor is drawn before this check, so the random
    // sequence moves on equally either way.
    if (step <= 0) {
        Engine::Log::Warning("opponent: the trophy step game.level.trophiesPerVictory is " + std::to_string(step) +
                             "; the opponent gets " + std::to_string(MIN_TROPHIES) + " trophies");
        return MIN_TROPHIES;
    }
    const float rounded = Utils::RoundToNearest(factor * static_cast<float>(playerTrophies), static_cast<float>(step));
    // Far beyond any real count the float no longer fits an int: it saturates.
    const int trophies = rounded >= 2147483520.0f ? 2147483520 : static_cast<int>(rounded);
    // The floor also covers a player with no trophies, whose product is 0 whatever the factor.
    return trophies <= MIN_TROPHIES ? MIN_TROPHIES : trophies;
}

std::string OpponentIdentity::Name(const AvatarRecord* avatar) {
    const float r = Engine::Random::value();
    if (r <= GENERATED_NAME_CHANCE) return NicknameGenerator::Generate();
    const std::vector<std::string>* names = NameList(avatar ? avatar->gender : AvatarGender::UNKNOWN, r);
    // A random element needs a list that holds one, so a missing catalogue or an empty list leads
    // to a generated name.
    if (!names || names->empty()) return NicknameGenerator::Generate();
    return Utils::GetRandomElement(*names);
}

// Draws only from what the player has unlocked. A closed gate gives no booster, while an open gate
// with nothing unlocked gives LIGHTNING_STORM.
BoosterType OpponentIdentity::Booster() {
    if (!ProgressGateManager::IsOpen(ProgressGate::BOOSTERS)) return BoosterType::NONE;
    std::vector<BoosterType> unlocked;
    for (const auto& [type, entry] : Profile::instance().boosters().boosters()) {
        if (entry.unlocked) unlocked.push_back(type);
    }
    return unlocked.empty() ? BoosterType::LIGHTNING_STORM : Utils::GetRandomElement(unlocked);
}

std::string OpponentIdentity::PickAvatar(bool notPlayersOwn) {
    const std::string& own = Profile::instance().player().avatar();
    std::vector<const AvatarRecord*> candidates = AvatarCatalogueProvider::Normal();
    // If the player's own avatar is the only one offered, this empties the list and the configured
    // default below is used.
    if (notPlayersOwn) std::erase_if(candidates, [&](const AvatarRecord* record) { return record->id == own; });
    if (candidates.empty()) {
        const std::string fallback = Config::instance().GetValue("profile.initialAvatar", "");
        Engine::Log::Warning("opponent: the avatar catalogue offers no avatar; the opponent wears the default '" +
                             Engine::Log::Printable(fallback) + "'");
        return fallback;
    }
    return Utils::GetRandomElement(candidates)->id;
}

}  // namespace Corvane
