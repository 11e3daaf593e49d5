/*
 * Seats a team's players on a fixed set of cards and slides those cards to the places of a
 * formation. The constructor makes the cards once; setup decides who is on which card and
 * setPositions where the cards stand, so neither needs the other to run first.
 */
#include "game/view/strategy/VFormationField.h"

#include "game/data/Data.h"
#include "game/model/team/Team.h"
#include "game/view/player/VFormationFieldPlayer.h"
#include "platform/runtime/tween/Tween.h"

namespace fc::game {

VFormationField::VFormationField(CMain& cmain) : VContainer(cmain)
{
    // The lower slots stand nearer to the viewer, and so are drawn on top.
    const int slots = std::min<int>(Data::current().team.nbPlayers, Formation::slots);
    for (int slot = 0; slot < slots; ++slot) {
        const auto& card = cards_.emplace_back(std::make_shared<VFormationFieldPlayer>(cmain));
        card->name = "slot" + std::to_string(slot);
        card->centerCard();
        addChildAt(card, 0);
    }
}

void VFormationField::setup(const Team& team)
{
    std::vector<std::shared_ptr<Player>> slots(cards_.size());
    for (const auto& player : team.players) {
        const int own = player->position;
        // A position that is out of range or already taken sends the player to the first empty
        // slot, which can in turn displace a later player who owns that slot. Once the slots are
        // full, further players get no card.
        const bool isFree = own >= 0 && own < std::ssize(slots) && !slots[own];
        const auto slot = isFree ? slots.begin() + own : std::ranges::find(slots, nullptr);
        if (slot != slots.end())
            *slot = player;
    }
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        cards_[slot]->setData(slots[slot]);
}

void VFormationField::setPositions(const std::string& formation, double duration)
{
    const auto& places = DataStrategy::positions(formation).game;
    for (std::size_t slot = 0; slot < cards_.size(); ++slot) {
        const double along = places[slot].x / DataMatch::fieldWidth;
        const double across = places[slot].y / DataMatch::fieldHeight;
        VFormationFieldPlayer& card = *cards_[slot];
        // A move still under way would pull the card towards the old formation. Halfway along and
        // across, the card ends at x 1057.5, y 275 and scale 0.5375.
        Tween::killTweensOf(card);
        Tween::to(duration,
                  {prop::x(card, 130 + 1825 * across + 30 * along), prop::y(card, 650 - 750 * along),
                   prop::scale(card, 0.6 - 0.25 * along * along)},
                  {.ease = Ease::quadOut});
    }
}

} // namespace fc::game
