#include "game/controller/team/CTraining.h"

#include "game/controller/city/CCurrencies.h"
#include "game/model/team/Team.h"

namespace fc::game {

Promise<> CTraining::train(const std::shared_ptr<Player>& player, Player::Attribute attribute)
{
    if (player->get(attribute) >= team().caracMax)
        return error("training.max");
    // The price grows with each training, and a second tap in the same frame, or one that waited for a purchase,
    // must pay the price and meet the cap that the first left: the server counts them so. A club read again while a
    // purchase is offered brings the squad anew, and the training is the shown player's.
    return currencies().pay({Currency::TRAINING,
                             {this,
                              [this, player, attribute] {
                                  const auto now = held(player);
                                  return now && now->get(attribute) < team().caracMax
                                             ? std::optional<double>(now->trainingCost())
                                             : std::nullopt;
                              }},
                             {this, [this, tapped = player, attribute] {
                                  const auto player = held(tapped);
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
