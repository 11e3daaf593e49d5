#include "game/controller/team/CTraining.h"

#include "game/controller/city/CCurrencies.h"
#include "game/model/team/Team.h"

namespace fc::game {

Promise<> CTraining::train(const std::shared_ptr<Player>& player, Player::Attribute attribute)
{
    if (player->get(attribute) >= team().caracMax)
        return error("training.max");
    return currencies().useTrainingPoints(player->trainingCost()).then(this, [this, player, attribute] {
        ++(attribute == Player::Attribute::attack ? player->attack : player->defense);
        ++player->trainings;
        stack_.push_back({player, attribute});
        sending_.plan(*this, batchDelay, [this] { send(); });
    });
}

void CTraining::send()
{
    if (!stack_.empty())
        cteam.cserver->train(std::exchange(stack_, {}));
}

} // namespace fc::game
