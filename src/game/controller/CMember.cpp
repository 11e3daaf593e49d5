#include "game/controller/CMember.h"

#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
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

Promise<> CMember::changePseudo(bool firstName)
{
    const Deferred<> changed;
    const auto submit = [this, changed, firstName](const std::string& pseudo, const std::string& country) -> Promise<> {
        // The club may have been read again while the dialog was open, with the name given on another device.
        if (firstName && cmain_.gxmember().premiumChangePseudo > 0) {
            namedElsewhere();
            changed.resolve();
            return resolved();
        }
        return submitPseudo(pseudo, Utf8::toUpper(country), firstName).then(this, [changed] { changed.resolve(); });
    };
    cmain_.presenters.shell->askPseudo({this, submit}).otherwise(this, [changed](const Err& error) {
        changed.reject(error);
    });
    return changed.promise();
}

Promise<> CMember::submitPseudo(const std::string& pseudo, const std::string& country, bool firstName)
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
                   [this, pseudo, country, price, firstName](const Err& error) -> Promise<> {
                       const double real = error.params()["premiumChangePseudo"].numberOr(price);
                       if (!error.is(CServer::renamePriceChanged) || real == price)
                           throw error;
                       // The club was renamed on another device, and the server took nothing: what was taken here
                       // comes back.
                       cmain_.ccity->ccurrencies->addReward(Reward{.premium = price}, true);
                       GXMember& member = cmain_.gxmember();
                       member.premiumChangePseudo = toUint32(real);
                       // The club has the name that it lacked, and takes it as it is there.
                       if (firstName) {
                           member.readName(error.params());
                           cmain_.ccity->csync->resync();
                           namedElsewhere();
                           return resolved();
                       }
                       // A rename that the player chose: he is asked again at the server's price.
                       return submitPseudo(pseudo, country, false);
                   })
        .then(this, [this] { cmain_.presenters.shell->updateShell(); });
}

void CMember::namedElsewhere()
{
    // The first name was given there, and the club has the name that the dialog asked for: asking gems for another one
    // would charge a newcomer for what the game offered him for nothing, and a "no" would leave him without a league,
    // or end the tutorial.
    game.ui->showNotification(cmain_.gxlang->t("refusals.behind.title") + "\n" +
                              cmain_.gxlang->t("refusals.namedThere", Record{{"pseudo", cmain_.gxmember().pseudo}}));
    cmain_.presenters.shell->updateShell();
}

minigames::AccountSummary CMember::getLocalAccount() const
{
    const GXMember& me = cmain_.gxmember();
    return {me.pseudo, me.team ? me.team->score : 0};
}

} // namespace fc::game
