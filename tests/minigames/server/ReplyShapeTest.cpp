/*
 * Checks a table of reply shapes against JSON texts. A shape lists dotted paths with the kind each
 * must have, and mismatch() gives the path of the first field that breaks it, or nothing when the
 * reply fits.
 */
#include "minigames/server/ReplyShape.h"

#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

TEST(ReplyShapeTest, NamesTheFirstFieldThatIsMissingOrOfAnotherKind)
{
    using Kind = ReplyShape::Kind;
    // The false makes a field optional: "hcup" may be absent or null, but a list there is still
    // wrong. A parent is judged before its child, so a list as "league" is reported as "league"
    // and not as "league.level".
    const ReplyShape season{{"league", Kind::record}, {"league.level", Kind::number}, {"hcup", Kind::record, false}};
    // One fitting alternative is enough. When none fits, the first one's field is named, so {}
    // gives "hcup".
    const ReplyShape scores = ReplyShape::either({{"hcup", Kind::record}}, {{"late", Kind::truth}});
    const ReplyShape recruit{{"newPlayerId", Kind::text}, {"juniorRecruitTime", Kind::number}};
    // Teams by their ids, each with its squad when it has one.
    const ReplyShape teams{{"*", Kind::record}, {"*.players", Kind::list, false}};
    const ReplyShape anyRecord;
    // The tuples hold references, so the shapes must be named variables that outlive this table.
    const std::tuple<const ReplyShape&, const char*, const char*> cases[] = {
        {season, R"({"league":{"level":6}})", ""},
        {season, R"({"league":{"level":6},"hcup":null})", ""},
        {season, R"({"league":{"level":6},"hcup":{}})", ""},
        {season, R"({"league":{"level":6},"hcup":[1,"?"]})", "hcup"},
        {season, R"({"league":{"level":"6"}})", "league.level"},
        {season, R"({"league":[1,"?"]})", "league"},
        {season, "{}", "league"},
        {season, "null", "league"},
        {scores, R"({"hcup":{}})", ""},
        {scores, R"({"late":true})", ""},
        {scores, R"({"hcup":"?"})", "hcup"},
        {scores, "{}", "hcup"},
        {teams, R"({"5":{"players":[]},"6":{"teamId":"6"}})", ""},
        {teams, "{}", ""},
        {teams, R"({"5":{"players":[]},"6":{"players":{"name":"?"}}})", "*.players"},
        {teams, R"({"5":[1,"?"]})", "*"},
        // A record where a text or a number belongs would be read as one, such as a player's id of "[object Object]".
        {recruit, R"({"newPlayerId":{},"juniorRecruitTime":1})", "newPlayerId"},
        {recruit, R"({"newPlayerId":"7","juniorRecruitTime":{}})", "juniorRecruitTime"},
        {recruit, R"({"newPlayerId":"7","juniorRecruitTime":1})", ""},
        {teams, R"({"7":{"players":[]},"8":[]})", "*"},
        {teams, R"({"7":{"players":{}}})", "*.players"},
        {anyRecord, "{}", ""},
    };
    for (const auto& [shape, reply, wrong] : cases)
        EXPECT_EQ(shape.mismatch(Json::parse(reply)).value_or(""), wrong) << reply;
}

} // namespace
} // namespace fc::minigames
