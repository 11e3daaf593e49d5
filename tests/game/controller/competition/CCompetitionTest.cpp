/*
 * Checks how played matches become the fields of a results report: the sheets of the sides are
 * pooled in one list, and each result refers to its sheet by index. Five matches are built over
 * two distinct sheets and one null, written with resultsFields and parsed back from JSON.
 */
#include "game/controller/competition/CCompetition.h"

#include "game/model/match/Match.h"
#include "game/model/team/TeamSheet.h"
#include "platform/runtime/Json.h"
#include "support/rules/TestRules.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

TEST(CCompetition, AReportCarriesEachSideOnceAndNamesThePlayersAsTheyAreWhenItIsWritten)
{
    test::loadTables();
    const auto team = test::makeTeam("1", 100, 14);
    // A recruit whom the server names only after the kick-off.
    team->players.back()->playerId = "";
    // Taken before the attack goes up by one, while `trained` is taken after it; the report must
    // keep that difference of one between sides 0 and 1.
    const auto sheet = std::make_shared<TeamSheet>(TeamSheet::of(*team));
    team->players.front()->attack += 1;
    const auto trained = std::make_shared<TeamSheet>(TeamSheet::of(*team));
    // A season caught up at once was played with one side; a fixture of other teams has none.
    CCompetition::Matches matches;
    for (const auto& side : {sheet, sheet, trained, sheet, std::shared_ptr<TeamSheet>()}) {
        matches.push_back(std::make_shared<Match>());
        matches.back()->matchId = std::to_string(matches.size());
        matches.back()->scoreDom = 1;
        matches.back()->scoreExt = 0;
        matches.back()->playedSheet = side;
    }
    // Set after both sheets were taken, yet the report must show it: attributes are those of the
    // sheet, ids those of the moment of writing.
    team->players.back()->playerId = "99";

    const Record fields = resultsFields(matches);
    const Value results = Json::parse(fields["matchs"].text());
    std::vector<double> named;
    for (const Value& result : results.list())
        named.push_back(result["side"].numberOr(-1));
    // The sheets numbered in order of first use; -1 is the fallback for the null one.
    EXPECT_EQ(named, (std::vector<double>{0, 0, 1, 0, -1}));
    const Value sides = Json::parse(fields["sides"].text());
    ASSERT_EQ(sides.size(), 2U);
    EXPECT_EQ(sides.at(0)["players"].at(0)["attack"].toInt() + 1, sides.at(1)["players"].at(0)["attack"].toInt());
    EXPECT_EQ(sides.at(0)["players"].list().back()["playerId"], "99");
    EXPECT_EQ(sides.at(0)["strategy"]["formation"], team->strategy->formation);
    EXPECT_FALSE(resultsFields({matches.back()}).has("sides"));
}

} // namespace
} // namespace fc::game
