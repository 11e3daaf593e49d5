/*
 * Picks a first name from a fixed list by turning a random number into an index, and draws again
 * while a member of the given team already has that name. The number of attempts is bounded, so a
 * large squad may still end up with two players of the same name. Given the same sequence of
 * numbers and the same team, the result is the same.
 */
#include "game/data/DataName.h"

#include "foundation/utils/MathUtils.h"
#include "game/model/team/Team.h"

namespace fc::game {
namespace {

// Bounds the loop in getName, which could otherwise run on without end for a team that holds every
// name.
constexpr int mostDraws = 10;

// Bots take their names from here by index, so the order and the repeated names are part of every local league.
constexpr auto names = std::to_array<std::string_view>(
    {"Abraham", "Alan",       "Allen",       "Alexander", "Alfred",   "Alvin",       "Andy",      "Andrew",
     "Anthony", "Aaron",      "Abe",         "Abel",      "Bart",     "Bartholomew", "Buster",    "Brandon",
     "Bill",    "Bryan",      "Bryce",       "Brendan",   "Bolton",   "Brian",       "Brondon",   "Calvin",
     "Craig",   "Carl",       "Christopher", "Christian", "Colin",    "Cooper",      "Chad",      "Connor",
     "Curtis",  "Charles",    "Carlin",      "Dan",       "Daniel",   "Dirk",        "David",     "Dave",
     "Devin",   "Dewey",      "Don",         "Dustin",    "Dominic",  "Donald",      "Drew",      "Doug",
     "Douglas", "Dudley",     "Duncan",      "Danny",     "Dick",     "Dean",        "Denis",     "Derek",
     "Declan",  "Edgar",      "Edward",      "Edwin",     "Erwan",    "Emmett",      "Ethan",     "Evan",
     "Embry",   "Elton",      "Elliot",      "Fred",      "Fergus",   "Frederick",   "Francis",   "Gerald",
     "Griffin", "Greg",       "Gordon",      "Garry",     "Grayson",  "Gavin",       "Glen",      "Geoffrey",
     "Gilles",  "Grant",      "Georges",     "Grady",     "Gael",     "Geoff",       "Harold",    "Harry",
     "Harvey",  "Heathcliff", "Henry",       "Ian",       "Harrison", "Helmet",      "Ian",       "Innocent",
     "Irwin",   "Ilhem",      "Jack",        "Jackson",   "James",    "Jared",       "Jared",     "Jacob",
     "Jeremy",  "Jason",      "Justin",      "Jensen",    "Jesse",    "Juda",        "Joey",      "Jonathan",
     "John",    "Jimmy",      "Johnson",     "Josh",      "Kevin",    "Keith",       "Karl",      "Kurt",
     "Kieran",  "Kerwan",     "Kyle",        "Karl",      "Leeroy",   "Liam",        "Lukas",     "Luke",
     "Logan",   "Lawrence",   "Lester",      "Les",       "Malcolm",  "Mark",        "Matthew",   "Maxwell",
     "Marvin",  "Mallory",    "Mavis",       "Michael",   "Nicolas",  "Nathan",      "Nathanael", "Nolan",
     "Nigel",   "Neal",       "Neil",        "Oliver",    "Owen",     "Paul",        "Paulie",    "Peyton",
     "Pryam",   "Phineas",    "Presley",     "Peter",     "Phil",     "Randy",       "Ray",       "Ryan",
     "Ronald",  "Robert",     "Royston",     "Rusty",     "Rupert",   "Ruthel",      "Rohan",     "Roger",
     "Richard", "Shaun",      "Shawn",       "Sean",      "Seth",     "Stephen",     "Steven",    "Stewart",
     "Stuart",  "Scott",      "Stanley",     "Timothy",   "Troy",     "Tyler",       "Thomas",    "Thomson",
     "Tom",     "Tobey",      "Tobias",      "Ulric",     "Upton",    "Uland",       "Walter",    "Wayne",
     "Warren",  "William",    "Wilson",      "Winston",   "Wilhem",   "Will",        "Willem",    "Wyatt",
     "Wayland", "Xann",       "Yann",        "Zach",      "Zachary",  "Zack"});
// Pins the length, because the index is the draw times this size: one more entry would change the
// name that many draws lead to, even if it were added at the end.
static_assert(names.size() == 206);

// Without a team no name is taken, so getName then returns after exactly one draw. The comparison
// is exact, case included.
bool isTaken(std::string_view name, const Team* team)
{
    return team && std::ranges::any_of(team->players, [name](const auto& player) { return player->name == name; });
}

} // namespace

std::string DataName::getName(const Team* team, const std::function<double()>& random)
{
    for (int draws = 1;; ++draws) {
        // An empty function means that the caller does not need a repeatable result. One that is
        // given is called once per attempt, so a caller sharing its generator may see it advance
        // by one to ten steps.
        const double draw = random ? random() : MathUtils::random();
        // A draw of 0.5 gives 0.5 * 206 = 103, which is "Jacob" counting from 0. The draw must
        // stay below 1: exactly 1 would give 206, and `at` would throw.
        const std::string_view name = names.at(static_cast<std::size_t>(draw * names.size()));
        // The limit is tested first, so the tenth name is returned whether or not somebody has it.
        if (draws == mostDraws || !isTaken(name, team))
            return std::string(name);
    }
}

} // namespace fc::game
