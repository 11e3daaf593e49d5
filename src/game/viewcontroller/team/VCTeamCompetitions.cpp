#include "game/viewcontroller/team/VCTeam.h"

namespace fc::game {

void VCTeam::showExhibition() {}

Promise<> VCTeam::showLeague()
{
    return resolved();
}

void VCTeam::showLeagueReward(const std::shared_ptr<League>&) {}
void VCTeam::showTournament() {}
void VCTeam::showMatch(const std::shared_ptr<Match>&) {}
void VCTeam::showRanking() {}
void VCTeam::showRecords() {}
void VCTeam::onLeagueUpdate() {}
void VCTeam::onTournamentUpdate() {}

} // namespace fc::game
