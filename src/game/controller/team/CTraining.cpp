#include "game/controller/team/CTraining.h"

#include "game/controller/city/CCurrencies.h"
#include "game/model/team/Team.h"

namespace fc::game {

Promise<> CTraining::train(const std::shared_ptr<Player>& player, Player::Attribute attribute)
{
    const auto allowed = [this, player, attribute] { return player->get(attribute) < team().caracMax; };
    if (!allowed())
        return error("training.max");
    // The price grows with each training, and a second tap in the same frame, or one that waited for a purchase,
    // must pay the price and meet the cap that the first left: the server counts them so.
    return currencies().pay(
        {Currency::TRAINING,
         {this, [player, allowed] { return allowed() ? std::optional<double>(player->trainingCost()) : std::nullopt; }},
         {this, [this, player, attribute] {
              ++(attribute == Player::Attribute::attack ? player->attack : player->defense);
              ++player->trainings;
              stack_.push_back({player, attribute});
              sending_.plan(*this, batchDelay, [this] { send(); });
          }}});
}

void CTraining::send()
{
    if (!stack_.empty())
        cteam.cserver->train(std::exchange(stack_, {}));
}

} // namespace fc::game
