#pragma once
// Who the computer opponent is for the coming match, chosen by the local player's level at every match
// load and kept for that match only (nothing of it is stored). The first matches are played against two
// scripted characters who teach the boosters: the trainer (levels 0 and 2) and the friend (levels 1, 3
// and 7). From level 4 on the opponent is made up: a NORMAL avatar of the catalogue, a trophy count near
// the player's own (rule T), a name from the nickname generator or the tuning catalogue's name lists
// (rule N) and, from level 5, a booster the player has unlocked (rule B).
//
// Every draw comes from the game's one generator, in this order: avatar, trophy factor, win streak (level
// 8 and more), name draw, name, booster.
#include <string>

#include "foundation/AvatarCatalogueProvider.h"
#include "foundation/types/BoosterType.h"

namespace Corvane {

struct OpponentIdentity {
    // Rule N: names drawn at or below this are generated; above NEUTRAL_NAME_CHANCE they come from the
    // neutral list whatever the avatar.
    static constexpr float GENERATED_NAME_CHANCE = 0.6f;
    static constexpr float NEUTRAL_NAME_ABOVE = 0.8f;
    // Rule T: the player's trophies times U(0.75, 1.25), rounded to the trophy step; never below this.
    static constexpr float TROPHY_FACTOR_MIN = 0.75f;
    static constexpr float TROPHY_FACTOR_MAX = 1.25f;
    static constexpr int MIN_TROPHIES = 100;
    static constexpr int MAX_WIN_STREAK = 4;  // levels 8 and more
    static constexpr const char* TRAINER_NAME = "opponentNameTrainer";
    static constexpr const char* FRIEND_NAME = "opponentNameFriend";
    static constexpr const char* TRAINER_AVATAR = "stageHelper";
    static constexpr const char* FRIEND_AVATAR = "friend";

    std::string nickname;
    std::string avatar;  // avatar id
    int trophies = 0;
    int winStreak = 0;
    BoosterType booster = BoosterType::NONE;
    // The EMOTES gate from this match on: closed for the scripted characters, "game.emotes.enabled" for
    // made-up opponents.
    bool emotesOpen = false;

    // The identity for a player of that level (a negative level is taken as 0), from the profile, the
    // configuration, the string table, the avatar provider and the tuning catalogue's name lists.
    static OpponentIdentity Choose(int playerLevel);

    // Rule T for a player with that many trophies (draws the factor). A step of 0 or less cannot round: it
    // is reported and the count is the minimum.
    static int Trophies(int playerTrophies);
    // Rule N for an opponent wearing that avatar (null: gender unknown). A name list that is empty gives a
    // generated name rather than none.
    static std::string Name(const AvatarRecord* avatar);
    // Rule B: while boosters are open to the player, one of the types they have unlocked (LIGHTNING_STORM
    // when none is), else no booster.
    static BoosterType Booster();
    // A uniform pick among the NORMAL avatars, without the player's own when `notPlayersOwn`. With no
    // NORMAL avatar (or none but the player's own) the default avatar "profile.initialAvatar".
    static std::string PickAvatar(bool notPlayersOwn);
};

}  // namespace Corvane
