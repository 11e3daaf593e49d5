#pragma once

#include "game/model/city/Reward.h"
#include "game/model/team/Player.h"
#include "game/model/team/Strategy.h"
#include "platform/runtime/Signal.h"

#include <map>

namespace fc::inline foundation {
class MiniGameGuild;
}

namespace fc::game {

class City;
class League;
class Tournament;

/// A squad: the player's first or junior team, another member's, or a bot. Times are milliseconds.
class Team : public std::enable_shared_from_this<Team> {
public:
    std::string teamId;
    std::string name;
    std::string country;
    bool junior = false;
    /// The qualities that rate one star and six.
    double starsMin = notANumber;
    double starsMax = notANumber;
    /// The highest attack or defence that training may give. The server sends it, and the device counts it again
    /// when the club's strategy building changes level.
    double caracMax = notANumber;
    /// The score in the general ranking, and the place in the ranking that the team came with.
    double score = 0;
    int position = 0;

    /// The starters by position, then the substitutes by post and falling quality.
    std::vector<std::shared_ptr<Player>> players;
    std::map<std::string, std::shared_ptr<Strategy>> strategies;
    /// The active tactics. Never null.
    std::shared_ptr<Strategy> strategy = std::make_shared<Strategy>();

    /// These hold their teams in turn: see leaveCompetitions().
    std::shared_ptr<League> league;
    std::shared_ptr<Tournament> hcup;
    int leagueLevel = 0;
    bool lostLastLeagueMatch = false;

    double juniorRecruitTime = 0;
    /// The period after which an attempt at a live league match is given back (0 for never), and when the next is.
    double juniorNextMatchTimeInit = 0;
    double juniorNextMatchTime = 0;
    double juniorMatchMax = 0;

    /// The challenge ladder.
    int testMatchCount = 0;
    int testMatchMax = 0;
    double testMatchFullTime = 0;
    int testMatchRanking = 0;
    std::optional<Reward> testMatchReward;

    /// Set only on the player's own teams.
    std::weak_ptr<City> city;
    std::shared_ptr<MiniGameGuild> guild;
    Signal<> signalNotification;

    /// Orders and links the players, and activates the enabled strategy.
    void init();
    bool own() const;
    /// Whether it has enough players not to forfeit.
    bool isComplete() const;
    /// Lets go of the league and the cup, which would otherwise keep the team alive, and it them.
    void leaveCompetitions();

    std::shared_ptr<Player> getPlayer(std::string_view playerId) const;
    /// Makes room at the player's position, or puts him last when that is not below the highest.
    void addPlayer(std::shared_ptr<Player> player);
    void removePlayer(const Player& player);
    void sortPlayers(std::optional<Player::Attribute> attribute = {}, bool descending = false);
    /// The mean over the starters, NaN without any.
    double getAttribute(Player::Attribute attribute) const;
    /// The league's cap, raised for a first team by its club's strategy building. The server and the device count
    /// caracMax with this alone.
    static int caracMaxOf(int leagueLevel, bool junior, const City* city);
    /// Counts caracMax again, for one of the player's own teams.
    void updateCaracMax();

    double juniorRecruitDelay() const;
    double juniorNextMatchDelay() const;
    /// The attempts left. Reading first gives back those that are due.
    double juniorMatchCount();
    void setJuniorMatchCount(double count) { juniorMatchCount_ = count; }

    /// The badge of the page "league", "hcup" or "auctions"; 0 for none.
    int notification(const std::string& type) const;
    void setNotification(const std::string& type, int value = 1);

    std::string toString() const { return "[Team #" + teamId + "]"; }
    /// The written form with a null league, for use inside that league.
    Value toJSONWithoutLeague() const;
    /// A record that brings players or tactics is followed by init().
    void fromJSON(const Value& json, UniqueReference* ids);
    static const JsonTable<Team>& jsonTable();

private:
    double juniorMatchCount_ = 0;
    std::map<std::string, int> notifications_;
};

} // namespace fc::game
