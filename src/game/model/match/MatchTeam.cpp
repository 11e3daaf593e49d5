/*
 * Sets up one side for the kick-off and answers questions about its players during play. init()
 * reads the other side from the match and writes into the players span, so both must be in place
 * before it runs. The remaining methods work on the players' current coordinates, and lastDefender
 * carries over from one update to the next.
 */
#include "game/model/match/MatchTeam.h"

#include "game/model/match/Match.h"
#include "game/model/team/Team.h"

namespace fc::game {

MatchTeam::MatchTeam(Match& match, std::shared_ptr<Team> team, bool dom, bool blue)
    : match(&match), team(std::move(team)), dom(dom), blue(blue)
{
    // A null team leaves the default Strategy in place, so init() still finds a formation.
    if (this->team)
        strategy = this->team->strategy->clone();
}

void MatchTeam::init()
{
    opponent_ = &match->side(!dom);

    const Formation& formation = strategy.positions();
    const auto facingPlay = [this](Point point) { return dom ? point : Point{pitch::length, pitch::width} - point; };
    std::array<bool, Formation::slots> taken{};
    for (MatchPlayer& player : players) {
        auto slot = static_cast<std::size_t>(player.player->position);
        // A position that is negative, too high or already taken falls back to the lowest free
        // slot: positions 0, 1, 1 give slots 0, 1, 2. There must be no more players than slots, or
        // no free one is found.
        if (slot >= taken.size() || taken[slot])
            slot = static_cast<std::size_t>(std::ranges::find(taken, false) - taken.begin());
        taken[slot] = true;
        player.position = static_cast<int>(slot);
        player.kickoffPosition = facingPlay(formation.kickoff[slot]);
        player.playPosition = facingPlay(formation.game[slot]);
        player.init();
    }
}

void MatchTeam::updateLastDefender()
{
    // Once a step for each side: the line is kept at hand, and the keeper's slot is looked at only for a player
    // who would otherwise take over.
    const auto pass = [this](auto behind) {
        // The holder's x is read afresh because he has moved since the last call. The comparisons
        // are strict, so he keeps the role on a tie.
        MatchPlayer* last = lastDefender;
        double lastX = last ? last->x : 0;
        for (MatchPlayer& player : players) {
            if ((!last || behind(player.x, lastX)) && !player.isGoal()) {
                last = &player;
                lastX = player.x;
            }
        }
        lastDefender = last;
    };
    if (dom)
        pass([](double x, double lastX) { return x < lastX; });
    else
        pass([](double x, double lastX) { return x > lastX; });
}

void MatchTeam::applyBonus(double bonus)
{
    for (MatchPlayer& player : players) {
        // Both the maximum and the current rating end at the raised maximum, and repeated calls
        // compound.
        player.attack = player.attackMax *= 1 + bonus;
        player.defense = player.defenseMax *= 1 + bonus;
    }
}

bool MatchTeam::attack() const
{
    const MatchPlayer* possessor = match->ball.possessor();
    return possessor && possessor->team == this;
}

std::vector<MatchPlayer*> MatchTeam::getPlayersInRange(Point to, Range range) const
{
    std::vector<MatchPlayer*> found;
    for (MatchPlayer& player : players)
        if (range.containsSquare(player.getDistanceSquare(to)))
            found.push_back(&player);
    return found;
}

std::vector<MatchPlayer*> MatchTeam::getPlayersSortedByDistance(Point to) const
{
    // The default range lets through squares above -1 and below infinity, so standing on the point
    // counts too.
    std::vector<MatchPlayer*> sorted = getPlayersInRange(to, {});
    std::ranges::stable_sort(sorted, {}, [to](const MatchPlayer* player) { return player->getDistanceSquare(to); });
    return sorted;
}

} // namespace fc::game
