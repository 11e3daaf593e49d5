#include "game/controller/CMember.h"

#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCurrencies.h"
#include "game/model/ClubName.h"
#include "game/model/city/Reward.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameUI.h"
#include "platform/runtime/Numbers.h"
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
    const double price = cmain_.gxmember().premiumChangePseudo;
    return cmain_.ccity->ccurrencies->usePremium(price)
        .then(this,
              [this, pseudo, country, price] {
                  return game.ui->withLoadingModal(cmain_.cserver->editMember(pseudo, country, price), 0);
              })
        .otherwise(this,
                   [this, pseudo, country, price](const Err& error) -> Promise<> {
                       // The price changed on another device, and the server took nothing: what was taken here comes
                       // back, and the player is asked again at the server's price.
                       const double real = error.params()["premiumChangePseudo"].numberOr(price);
                       if (!error.is(CServer::renamePriceChanged) || real == price)
                           throw error;
                       cmain_.ccity->ccurrencies->addReward(Reward{.premium = price}, true);
                       cmain_.gxmember().premiumChangePseudo = toUint32(real);
                       return submitPseudo(pseudo, country);
                   })
        .then(this, [this] { cmain_.presenters.shell->updateShell(); });
}

minigames::AccountSummary CMember::getLocalAccount() const
{
    const GXMember& me = cmain_.gxmember();
    return {me.pseudo, me.team ? me.team->score : 0};
}

} // namespace fc::game
