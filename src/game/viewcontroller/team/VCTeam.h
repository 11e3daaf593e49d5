#pragma once

#include "game/controller/presenters/TeamPresenter.h"
#include "game/view/utils/VPage.h"
#include "game/viewcontroller/VController.h"

#include <deque>

namespace fc::game {

struct Auction;
class CTeam;
struct Ladder;
class Match;
class Team;
class VBidDialog;
class VCPlayerDragNDrop;
class VFormation;

/// Opens the pages and dialogs of one of the player's two teams, and binds their actions to that team's controllers.
/// The pages themselves are shared: each shows the team that opened it last.
class VCTeam : public VController, public TeamPresenter {
public:
    using PlayerPtr = std::shared_ptr<Player>;
    using TeamPtr = std::shared_ptr<Team>;

    explicit VCTeam(CTeam& cteam);
    ~VCTeam() override;

    /// The two instances, which exist once the game is ready.
    static VCTeam& first(CMain& cmain);
    static VCTeam& junior(CMain& cmain);

    void updateHeaderTeam();
    void dispose() override;

    // The squad and the market

    void showStrategy();
    void showTraining();
    /// The list is polled until the page is next hidden.
    void showAuctions();
    void showAuction(const std::shared_ptr<Auction>& auction);
    /// Any team. One that came without its squad is fetched.
    void showTeam(const TeamPtr& shown);
    void showPlayer(const PlayerPtr& player);
    void onTeamUpdate() override;
    /// Shows one dialog for each player, whenever no other dialog is open.
    void onPlayerUpgrade(const std::vector<PlayerUpgrade>& upgrades) override;

    // The competitions

    void showExhibition();
    /// A team without a league gets one first, for which the member must have chosen a name.
    Promise<> showLeague();
    void showLeagueReward(const std::shared_ptr<League>& league) override;
    void showTournament();
    /// Replays a fixture that the server has played, and shows the page of any other.
    void showMatch(const std::shared_ptr<Match>& match);
    void showRanking();
    void showRecords();
    void onLeagueUpdate() override;
    void onTournamentUpdate() override;

    CTeam& cteam;

private:
    const TeamPtr& team() const;
    /// Finds the offer of that kind for a page's side column.
    VPage::PackFn packFn(std::string kind);
    /// showTeam() and showPlayer(), for a view's setup.
    Callback<void(const TeamPtr&)> teamFn();
    Callback<void(const PlayerPtr&)> playerFn();
    /// However often it is asked within a frame, the page is refreshed once, in the next.
    void refreshSoon(VPage& page);
    void refreshNextMatch();

    /// The formation view is shared, and only the team that it shows may hear its touches.
    void takeDragNDrop(const std::shared_ptr<VFormation>& formation);
    void showNextUpgrade();

    Callback<void(const std::shared_ptr<Match>&)> matchFn();
    void showLadder(const Ladder& ladder);
    Promise<> joinLeague();
    Promise<> playLeagueMatch();
    void leaveTournament();

    std::shared_ptr<VCPlayerDragNDrop> dragNDrop_;
    std::map<const VPage*, Subscription> refreshes_;
    Subscription auctionsHidden_;
    /// Follows the lists that come while it is open.
    std::weak_ptr<VBidDialog> bidDialog_;
    std::deque<PlayerUpgrade> upgrades_;
    Subscription dialogsClosed_;
    /// The team dialog is kept between openings: it follows the player's guild for the club that it shows now.
    Subscription shownTeamsGuild_;
};

} // namespace fc::game
