#pragma once
// The avatar catalogue as the code below progression sees it: the match HUD and the opponent search
// show pictures by avatar id, the search spins through the avatars offered to players, and the computer
// opponent dresses up as one of them (its gender picks the name list). The catalogue itself
// (AvatarManager) lives in progression, above them, and installs itself here when it wakes; until then
// (and for an id it does not know) every lookup finds nothing, so a card shows no picture.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ProviderSlot.h"
#include "foundation/types/EnumMembers.h"

namespace Corvane {

// The kinds of avatar: FTUE marks the scripted opponent of a new player's first match; only NORMAL ones
// are offered to players and the opponent.
enum class AvatarKind : int { UNKNOWN = 0, FTUE = 1, NORMAL = 2 };
// Chooses the name list of an opponent wearing the avatar.
enum class AvatarGender : int { UNKNOWN = 0, MALE = 1, FEMALE = 2 };

template <>
struct EnumMembers<AvatarKind> {
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(AvatarKind, UNKNOWN),
                                          CORVANE_ENUM_MEMBER(AvatarKind, FTUE),
                                          CORVANE_ENUM_MEMBER(AvatarKind, NORMAL)};
};

template <>
struct EnumMembers<AvatarGender> {
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(AvatarGender, UNKNOWN),
                                          CORVANE_ENUM_MEMBER(AvatarGender, MALE),
                                          CORVANE_ENUM_MEMBER(AvatarGender, FEMALE)};
};

struct AvatarRecord {
    std::string id;
    AvatarKind type = AvatarKind::UNKNOWN;
    std::string image;  // resource path of the picture
    AvatarGender gender = AvatarGender::UNKNOWN;
};

class AvatarCatalogueProvider {
public:
    virtual ~AvatarCatalogueProvider() = default;

    // The record of the id, or null (empty id, unknown id).
    virtual const AvatarRecord* GetProperties(std::string_view id) const = 0;
    // Every record in catalogue order.
    virtual std::vector<const AvatarRecord*> records() const = 0;

    static AvatarCatalogueProvider* Current() { return s_current.get(); }
    static void SetCurrent(AvatarCatalogueProvider* provider, Engine::Object* owner = nullptr) {
        s_current.Install(provider, owner);
    }

    // The installed catalogue's answers; nothing without one.
    static const AvatarRecord* Find(std::string_view id);
    // The picture paths of every NORMAL avatar, in catalogue order.
    static std::vector<std::string> NormalImages();
    // Every NORMAL record (the avatars offered to players and the opponent), in catalogue order.
    static std::vector<const AvatarRecord*> Normal();

private:
    static inline Engine::ProviderSlot<AvatarCatalogueProvider> s_current{"AvatarCatalogueProvider"};
};

}  // namespace Corvane
