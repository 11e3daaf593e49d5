#include "game/controller/CMember.h"

#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCurrencies.h"
#include "game/model/ClubName.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameUI.h"
#include "platform/runtime/Utf8.h"

namespace fc::game {

CMember::CMember(CMain& cmain) : MiniGameMember(cmain), cmain_(cmain)
{
    provider_ = cmain.creferences.get();
}

std::shared_ptr<minigames::Member> CMember::createMember()
{
    return std::make_shared<GXMember>();
}

void CMember::fromJSON(Value memberJSON, bool dispatch)
{
    if (!cmain_.ccity)
        MiniGameMember::fromJSON(std::move(memberJSON), dispatch);
}

Promise<> CMember::changePseudo()
{
    const Deferred<> changed;
    const auto submit = [this, changed](const std::string& pseudo, const std::string& country) {
        return submitPseudo(pseudo, Utf8::toUpper(country)).then(this, [changed] { changed.resolve(); });
    };
    cmain_.presenters.shell->askPseudo({this, submit}).otherwise(this, [changed](const Err& error) {
        changed.reject(error);
    });
    return changed.promise();
}

Promise<> CMember::submitPseudo(const std::string& pseudo, const std::string& country)
{
    // The dialog has checked the name, and the club keeps it without the blanks around it, so a name that differs
    // only by those is no change: it is neither paid for nor sent.
    if (ClubName::kept(pseudo).value_or(pseudo) == me->pseudo && country == me->country)
        return resolved();
    return cmain_.ccity->ccurrencies->usePremium(cmain_.gxmember().premiumChangePseudo)
        .then(this, [this, pseudo,
                     country] { return game.ui->withLoadingModal(cmain_.cserver->editMember(pseudo, country), 0); })
        .then(this, [this] { cmain_.presenters.shell->updateShell(); });
}

minigames::AccountSummary CMember::getLocalAccount() const
{
    const GXMember& me = cmain_.gxmember();
    return {me.pseudo, me.team ? me.team->score : 0};
}

} // namespace fc::game
