/*
 * Builds a whole season as JSON from one seeded generator: thirteen bot teams, then the matches
 * between all fourteen. Every name, age and match seed is drawn from that same sequence, so the
 * order of the draws is part of the result. One draw more or less shifts all that come after it.
 */
#include "game/data/DataLeague.h"

#include "game/data/Data.h"
#include "game/data/DataName.h"
#include "game/model/match/MathPseudoRandom.h"
#include "game/model/team/Team.h"

namespace fc::game {
namespace {

/// How a bot's strength is shared between attack and defence, line by line.
struct BotLine {
    const char* post;
    int lastSlot;
    double attack;
    double defense;
};

constexpr std::array<BotLine, 4> botLines{
    {{"G", 0, 0, 1}, {"D", 4, 0.1, 0.9}, {"M", 7, 0.5, 0.5}, {"A", 10, 0.9, 0.1}}};
constexpr double strengthPerLevel = 10;
constexpr double botsPerFormation = 3.5;
constexpr double seedRange = 10000;

// The search stops before the last line, so the result can be dereferenced for any slot: one above
// 10 counts as an attacker. Slot 5 is past the defenders' 4 and within 7, so it is a midfielder.
const BotLine& lineOf(int slot)
{
    return *std::find_if(botLines.begin(), botLines.end() - 1,
                         [slot](const BotLine& line) { return slot <= line.lastSlot; });
}

Value botPlayer(const Team& rival, int bot, int slot, MathPseudoRandom& random)
{
    const DataTeam& rules = Data::current().team;
    const BotLine& line = lineOf(slot);
    // With no team to compare against, the first name drawn is accepted, so each player uses two
    // draws: one here and one for the age.
    const std::string name = DataName::getName(nullptr, [&] { return random.pseudoRandom(); });
    const double draw = random.pseudoRandom();
    // A junior's age lies within the two years up to minAge. A senior's runs from minAge to just
    // under maxAge + 1, so maxAge itself counts as a full year.
    const double age = rival.junior ? rules.minAge - 2 * draw : rules.minAge + draw * (rules.maxAge - rules.minAge + 1);
    // Negative ids that do not repeat within the league, as slot stays below nbPlayers. With 11
    // players, slot 3 of bot 2 gets -(2 * 11 + 3) = -25.
    return Record{{"playerId", std::to_string(-(bot * rules.nbPlayers + slot))},
                  {"name", name},
                  {"age", age},
                  {"post", line.post},
                  {"position", slot},
                  {"attack", line.attack * strengthPerLevel * rival.leagueLevel},
                  {"defense", line.defense * strengthPerLevel * rival.leagueLevel}};
}

Value botTeam(const Team& rival, int bot, MathPseudoRandom& random)
{
    Value::List players;
    for (int slot = 0; slot < Data::current().team.nbPlayers; ++slot)
        players.push_back(botPlayer(rival, bot, slot, random));
    // Spreads 13 bots over the four formations: bots 1 to 3 take index 0, 4 to 6 index 1, 7 to 10
    // index 2, 11 to 13 index 3. A bot 14 would give index 4, and `at` would throw.
    const std::string_view formation = DataStrategy::formations.at(static_cast<std::size_t>(bot / botsPerFormation));
    return Record{{"teamId", std::to_string(-bot)},   {"name", "BOT#" + std::to_string(bot)},
                  {"junior", rival.junior},           {"country", rival.country},
                  {"leagueLevel", rival.leagueLevel}, {"strategy", Record{{"formation", formation}}},
                  {"players", std::move(players)}};
}

Value::List fixtures(const Value::List& rows, MathPseudoRandom& random)
{
    Value::List matches;
    for (int first = 0; first < DataLeague::nbTeams; ++first) {
        for (int second = first + 1; second < DataLeague::nbTeams; ++second) {
            // The parity of the sum gives the home side, which shares home matches out almost
            // evenly: row 0 receives row 1, but travels to row 2.
            const bool firstAtHome = (first + second) % 2 == 1;
            matches.push_back(Record{{"matchId", "-" + std::to_string(matches.size() + 1)},
                                     {"domTeamId", rows[firstAtHome ? first : second]["team"]["teamId"]},
                                     {"extTeamId", rows[firstAtHome ? second : first]["team"]["teamId"]},
                                     {"step", DataLeague::matchday(first, second)},
                                     {"seed", std::floor(random.pseudoRandom() * seedRange)}});
        }
    }
    return matches;
}

Value moneyBracket(int ranking, double money)
{
    return Record{{"ranking", ranking}, {"reward", Record{{"money", money}}}};
}

} // namespace

Value DataLeague::generate(const Team& team)
{
    MathPseudoRandom random(static_cast<double>(toInt32(parseInt(team.teamId))) + team.leagueLevel);
    Value::List rows;
    // The player's club is row 0 and carries its id alone. The bots follow, so a row's index
    // equals its bot number, and fixtures relies on these positions for the matchdays.
    rows.push_back(Record{{"team", Record{{"teamId", team.teamId}}}});
    for (int bot = 1; bot < nbTeams; ++bot)
        rows.push_back(Record{{"team", botTeam(team, bot, random)}});
    Value::List matches = fixtures(rows, random);

    return Record{{"teams", std::move(rows)},
                  {"matchs", std::move(matches)},
                  {"local", true},
                  {"level", team.leagueLevel},
                  {"junior", team.junior},
                  {"rewards", Value::List{moneyBracket(3, 1'000'000), moneyBracket(9, 100'000)}}};
}

} // namespace fc::game
