/*
 * Generates players and whole bot teams from the world's random numbers. A league level gives a
 * usual rating, makeBot() scales it by a strength, recruitSquad() spreads it over the positions,
 * and newPlayer() splits it into attack and defence. The formation must be set before recruiting,
 * since it decides the post of each starter.
 */
#include "server/model/Scouting.h"

#include "game/data/Data.h"
#include "game/data/DataName.h"

namespace fc::server::Scouting {

namespace {

constexpr std::array towns{
    "Ashgrove",     "Belmar",    "Brightwater", "Castelmor", "Cliffhaven", "Dunmere",     "Eastwick",    "Fairport",
    "Foxhollow",    "Glenrock",  "Granvale",    "Highmoor",  "Ironbridge", "Kestrel Bay", "Lakemont",    "Larkfield",
    "Marlow Point", "Millbrook", "Montclair",   "Northgate", "Oakhurst",   "Pinecrest",   "Port Sorrel", "Redcliff",
    "Riverton",     "Rosendal",  "Saltmarsh",   "Sandoval",  "Stonefield", "Sunvale",     "Thornbury",   "Valdora",
    "Westhaven",    "Whitlock",  "Willowby",    "Yarrow",    "Zephyr Cove"};
constexpr std::array styles{"United", "FC",      "City",     "Rovers", "Athletic", "Wanderers",
                            "Town",   "Rangers", "Sporting", "Albion", "Stars",    "Olympic"};
constexpr std::array countries{"AR", "BE", "BR", "DE", "DK", "ES", "FR", "GB", "IR",
                               "IT", "JP", "MA", "MX", "NG", "NL", "PT", "SE", "US"};
/// Nobody ages on this server, so nobody is old enough for the game to warn of his retirement.
constexpr int yearsFromRetirement = 5;
constexpr std::array bench{"G", "D", "M", "A"};

double attackShare(std::string_view post)
{
    // Indexed by DataTeam::postIndex(); at() throws if a post has no share here.
    constexpr std::array shares{0.1, 0.15, 0.35, 0.5, 0.65, 0.85};
    return shares.at(static_cast<std::size_t>(game::DataTeam::postIndex(post)));
}

/// The post of a starting position in a formation such as "4-3-3".
std::string_view postAt(int position, std::string_view formation)
{
    // Only the first and third characters are read, as single digits, and whoever is left over
    // attacks. In "4-3-3", position 0 is G, 1 to 4 are D, 5 to 7 are M, and 8 onwards are A.
    const int defenders = formation[0] - '0', midfielders = formation[2] - '0';
    return position == 0 ? "G" : position <= defenders ? "D" : position <= defenders + midfielders ? "M" : "A";
}

} // namespace

double usualRating(int level)
{
    // Linear in the level: 9 at level 1, 15 at level 2, 21 at level 3.
    return 9 + 6 * (level - 1);
}

int worth(const game::Player& player)
{
    // Grows faster than the rating and is rounded up: attack and defence of 21 together give 0.6 *
    // 21^1.4, about 42.6, hence 43.
    return toInt32(std::ceil(0.6 * std::pow(player.attack + player.defense, 1.4)));
}

std::shared_ptr<game::Player> newPlayer(World& world, std::string_view post, double rating, const game::Team* mates,
                                        bool junior)
{
    const game::DataTeam& rules = game::Data::current().team;
    // Rounding by lot keeps a squad's mean where it was asked for.
    const int total = std::max(2, toInt32(rating + world.random()));
    auto player = std::make_shared<game::Player>();
    // The id is kept as decimal text, the form in which Squad::player() looks it up.
    player->playerId = std::to_string(world.nextId());
    player->name = game::DataName::getName(mates, [&world] { return world.random(); });
    player->age = junior ? rules.minAge - world.randomInt(1, 3)
                         : world.randomInt(rules.minAge, rules.maxAge - yearsFromRetirement);
    player->post = post;
    player->height = world.randomInt(168, 194);
    player->weight = player->height - world.randomInt(100, 110);
    player->attack = std::max(1, toInt32(roundHalfUp(total * attackShare(post))));
    // Defence takes the remainder, so rounding the attack never changes the total: 21 with a share
    // of 0.35 gives 7 and 14.
    player->defense = total - player->attack;
    // worth() reads attack and defence, so both must be set by now. The division drops the
    // fraction: a worth of 43 sells for 14, and a worth of 2 for the minimum of 1.
    player->sellPrice = std::max(1, worth(*player) / 3);
    return player;
}

void recruitSquad(World& world, Squad& squad, double rating, int substitutes)
{
    game::Team& team = *squad.team;
    const int starters = game::Data::current().team.nbPlayers;
    // Positions are numbered from 0 whatever the team already holds, which is why the squad must
    // be empty. Substitutes get 0.8 of the rating and take the posts G, D, M, A in turn, then G
    // again. Passing the team as mates lets a new name be checked against those added before.
    for (int position = 0; position < starters + substitutes; ++position) {
        const std::string_view post = position < starters ? postAt(position, team.strategy->formation)
                                                          : bench.at((position - starters) % bench.size());
        team.players.push_back(newPlayer(world, post, position < starters ? rating : 0.8 * rating, &team, team.junior));
        team.players.back()->position = position;
    }
    team.init();
}

// The town follows from the id and the level, the style from chance: id 100 at level 2 gives (100
// + 14) % 37 = 3, which is Castelmor.
void makeBot(World& world, Squad& squad, int level, double strength)
{
    game::Team& team = *squad.team;
    // Bots that are made together draw ids at even steps, so with a prime number of towns no two of them share one.
    team.name = std::string(towns[static_cast<std::size_t>(std::abs(squad.id) + 7 * level) % towns.size()]) + " " +
                world.pick(styles);
    team.country = world.pick(countries);
    team.leagueLevel = level;
    team.strategy->formation = world.pick(game::DataStrategy::formations);
    for (double* slider : {&team.strategy->passSpeed, &team.strategy->dribbleRate, &team.strategy->kickDistance,
                           &team.strategy->markingRange})
        *slider = world.randomInt(3, 7) / 10.0;
    // At level 3 a strength of 0.9 asks for 21 * 0.9 = 18.9 per player. A bot gets starters only.
    recruitSquad(world, squad, usualRating(level) * strength, 0);
}

} // namespace fc::server::Scouting
