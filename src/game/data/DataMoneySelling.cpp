#include "game/data/DataMoneySelling.h"

namespace fc::game {

double DataMoneySelling::price(Currency::Kind kind, double amount) const
{
    return maxOrNaN(0, std::ceil(curves_[kind].price(amount)));
}

double DataMoneySelling::reverse(Currency::Kind kind, double premium) const
{
    return std::floor(curves_[kind].amountAboveBase(premium - curves_[kind].base));
}

DataMoneySelling::Purchase DataMoneySelling::purchase(Currency::Kind kind, double missing) const
{
    // Either power may be off in its last place. That must neither leave the buyer a unit short, nor make the amount
    // cost more when the server prices it again.
    const double premium = price(kind, missing);
    double amount = reverse(kind, premium);
    if (price(kind, amount) > premium)
        --amount;
    return {premium, std::max(missing, amount)};
}

} // namespace fc::game
