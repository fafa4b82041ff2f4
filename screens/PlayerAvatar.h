#pragma once
// The player's own picture: the avatar stored in the profile on the child "Avatar", and the rising-star
// badge "RisingStar" while the current win streak reaches the configured streak.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace Corvane {

class PlayerAvatar final : public Engine::Component {
public:
    static constexpr const char* AVATAR = "Avatar";
    static constexpr const char* RISING_STAR = "RisingStar";

    // Binds "Avatar" and "RisingStar".
    void Init();
    // The profile's avatar (no picture for an id the catalogue lacks) and the badge.
    void Refresh();

    Engine::RawImage* avatar() const { return m_avatar.get(); }
    Engine::Node* risingStar() const { return m_risingStar.get(); }

    // The win streak at which a player wears the rising-star badge ("risingStar.winsRequired", 0 when unset).
    static int WinsRequired();

private:
    Engine::Ref<Engine::RawImage> m_avatar;
    Engine::Ref<Engine::Node> m_risingStar;
};

}  // namespace Corvane
