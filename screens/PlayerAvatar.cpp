#include "screens/PlayerAvatar.h"

#include "foundation/Config.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "profile/Profile.h"

namespace Corvane {

int PlayerAvatar::WinsRequired() {
    return Config::instance().GetValue<int>("risingStar.winsRequired", 0);
}

void PlayerAvatar::Init() {
    Utils::BindComponent(m_avatar, AVATAR, &node());
    Utils::BindObject(m_risingStar, RISING_STAR, &node());
}

void PlayerAvatar::Refresh() {
    const ProfilePlayer& player = Profile::instance().player();
    // An id without a catalogue record clears the picture rather than keeping the previous avatar's.
    Hud::SetTexture(m_avatar.get(), Hud::AvatarImage(player.avatar()));
    Hud::SetActive(m_risingStar.get(), player.stats().currentWinStreak >= WinsRequired());
}

}  // namespace Corvane
