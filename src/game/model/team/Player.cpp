/*
 * Derives a footballer's status, rating and costs from his stored fields, the shared Data and the
 * clock. The link to the team is weak, so whatever depends on the squad locks it first and has an
 * answer ready for when it is gone.
 */
#include "game/model/team/Player.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "game/model/Clock.h"
#include "game/model/team/Team.h"

namespace fc::game {

bool Player::own() const
{
    // Without a live team the answer is false, here and in junior().
    const auto squad = team.lock();
    return squad && squad->own();
}

bool Player::junior() const
{
    const auto squad = team.lock();
    return squad && squad->junior;
}

bool Player::isStarter() const
{
    return position < Data::current().team.nbPlayers;
}

int Player::get(Attribute attribute) const
{
    switch (attribute) {
    case Attribute::position: return position;
    case Attribute::age: return age;
    case Attribute::trainings: return trainings;
    case Attribute::attack: return attack;
    case Attribute::defense: return defense;
    case Attribute::quality: return quality();
    case Attribute::sellPrice: return sellPrice;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return 0;
}

double Player::start() const
{
    const auto squad = team.lock();
    // With starsMin 40 and starsMax 90, a quality of 65 gives 25 / 50 * 5 + 1 = 3.5. Nothing is
    // clamped, so a quality outside that span rates below 1 or above 6.
    return squad ? (quality() - squad->starsMin) / (squad->starsMax - squad->starsMin) * 5 + 1 : notANumber;
}

int Player::trainingCost() const
{
    return Data::current().team.trainingCost(attack + defense, trainings);
}

double Player::injuryRemainingTime() const
{
    // An injury time in the past gives a negative result, which injured() treats as fit.
    return isSet(injuryTime.value_or(0)) ? *injuryTime - currentTime() : 0;
}

int Player::requiredHeals() const
{
    // An hour and a half left rounds up to 2.
    return injured() ? toInt32(std::ceil(injuryRemainingTime() / TimeUtils::HOUR)) : 0;
}

const JsonTable<Player>& Player::jsonTable()
{
    static const JsonTable<Player> table(
        {
            {"playerId", &Player::playerId},
            {"name", &Player::name},
            {"age", &Player::age},
            {"post", &Player::post},
            {"position", &Player::position},
            {"height", &Player::height},
            {"weight", &Player::weight},
            {"speed", &Player::speed},
            {"injuryTime", &Player::injuryTime},
            {"trainings", &Player::trainings},
            {"attack", &Player::attack},
            {"defense", &Player::defense},
            {"sellPrice", &Player::sellPrice},
        },
        {"playerId", "name", "age", "post", "position", "injuryTime", "trainings", "attack", "defense"});
    return table;
}

} // namespace fc::game
