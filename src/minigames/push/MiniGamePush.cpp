#include "minigames/push/MiniGamePush.h"

#include "minigames/MiniGame.h"
#include "minigames/member/Member.h"
#include "minigames/member/MiniGameMember.h"

namespace fc::minigames {

bool MiniGamePush::enabled() const
{
    return !game.member->me || !game.member->me->data["pushDisabled"].truthy();
}

void MiniGamePush::setEnabled(bool enabled)
{
    game.member->getMemberData().set("pushDisabled", !enabled);
    game.save();
    if (enabled)
        onEnabled();
    else
        onDisabled();
}

} // namespace fc::minigames
