#pragma once
// The avatar catalogue as the views below progression see it: the match HUD and the opponent search
// show pictures by avatar id, and the search spins through the avatars offered to players. The catalogue
// itself lives in progression, above them, and installs itself here when it starts; until then (and for
// an id it does not know) every lookup finds nothing, so a card shows no picture.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ProviderSlot.h"

namespace Corvane {

// The kinds of avatar: FTUE marks the scripted opponent of a new player's first match; only NORMAL ones
// are offered to players and the opponent.
enum class AvatarKind : int { UNKNOWN = 0, FTUE = 1, NORMAL = 2 };

struct AvatarRecord {
    std::string id;
    AvatarKind type = AvatarKind::UNKNOWN;
    std::string image;  // resource path of the picture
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

private:
    static inline Engine::ProviderSlot<AvatarCatalogueProvider> s_current{"AvatarCatalogueProvider"};
};

}  // namespace Corvane
