#include "minigames/payments/MiniGamePayments.h"

#include "minigames/MiniGame.h"
#include "minigames/member/Member.h"
#include "minigames/member/MiniGameMember.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/analytics/AnalyticsAPI.h"

namespace fc::minigames {

bool MiniGamePayments::consumePremium(unsigned quantity, const std::string& type, const std::string& option)
{
    Member& me = *game.member->me;
    if (me.premium() < quantity) {
        showPayments();
        return false;
    }
    me.setPremium(me.premium() - quantity);

    const double change = -static_cast<double>(quantity);
    const Value opt = option.empty() ? Value() : Value(option);
    game.member->addAction("/premium", {{"type", type}, {"quantity", change}, {"opt", opt}});
    game.external.analytics()->event("premium.spend", type, Record{{"quantity", change}, {"opt", opt}});
    me.signalChanged.dispatch();
    return true;
}

} // namespace fc::minigames
