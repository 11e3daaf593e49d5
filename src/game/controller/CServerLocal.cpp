/*
 * Answers the game's requests on the device itself, with no network. Logging in builds a starting
 * member from the fixed squad below when none has a city yet, and hands it to the member
 * controller as a server's JSON would be. After that a request moves a save counter and stores the
 * member, a change is acknowledged with an empty value, and the auction list is the one reading
 * that gets data.
 */
#include "game/controller/CServerLocal.h"

#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/CMember.h"
#include "game/controller/GXMember.h"
#include "game/data/DataLeague.h"
#include "game/model/team/Team.h"

namespace fc::game {

using TimeUtils::MINUTE;

namespace {

struct Ratings {
    int age;
    int attack;
    int defense;
};

// One row makes a player of both teams: the same name and post, with the ratings of the team being
// built. The injury is a length in milliseconds from the moment the team is built, and 0 means
// fit.
struct SquadRow {
    const char* post;
    const char* name;
    Ratings first;
    Ratings junior;
    /// In the first team.
    double injury = 0;
};

// The order matters: a row's index becomes the player's position and gives his id.
constexpr SquadRow squad[] = {
    {"G", "Albert", {22, 0, 100}, {17, 0, 15}},
    {"D", "Bart", {18, 10, 90}, {15, 1, 12}},
    {"D", "Carlos", {25, 10, 90}, {16, 1, 12}},
    {"D", "Dean", {30, 10, 90}, {18, 1, 12}, TimeUtils::DAY},
    {"DM", "Edward", {18, 30, 70}, {15, 1, 12}, 15 * MINUTE},
    {"M", "Franco", {27, 50, 50}, {17, 8, 8}},
    {"M", "Guile", {26, 50, 50}, {16, 8, 8}},
    {"M", "Hector", {21, 50, 50}, {16, 8, 8}},
    {"AM", "Issan", {23, 70, 30}, {18, 12, 1}},
    {"A", "Jose", {19, 90, 10}, {17, 12, 1}},
    {"A", "Kilian", {24, 90, 10}, {16, 12, 1}},
    {"G", "Loran", {30, 0, 100}, {15, 0, 10}},
    {"D", "Martin", {28, 10, 90}, {17, 1, 9}},
    {"M", "North", {25, 50, 50}, {16, 5, 5}},
    {"A", "Oliver", {22, 90, 10}, {18, 9, 1}},
};

Record player(const char* name, const char* post, Ratings ratings)
{
    return {
        {"name", name}, {"post", post}, {"age", ratings.age}, {"attack", ratings.attack}, {"defense", ratings.defense}};
}

Value players(bool junior)
{
    Value list;
    int position = 0;
    for (const SquadRow& row : squad) {
        Record json = player(row.name, row.post, junior ? row.junior : row.first);
        // Ids count down from -1, so the first row gets "-1" and the fifteenth "-15". The id is
        // made before the next line advances the position.
        json.set("playerId", std::to_string(-1 - position));
        json.set("position", position++);
        if (!junior && row.injury > 0)
            json.set("injuryTime", TimeUtils::now() + row.injury);
        list.push(std::move(json));
    }
    return list;
}

Record team(bool junior)
{
    // No generated bot has the junior team's id. Nothing ever takes an attempt away.
    constexpr int attempts = 5;
    // The level also feeds caracMaxOf() below, so the team's cap follows it.
    const int leagueLevel = junior ? 1 : 20;
    return {{"teamId", junior ? "-100" : "0"},
            {"name", junior ? "juniorlocalteam" : "localteam"},
            {"junior", junior},
            {"leagueLevel", leagueLevel},
            {"country", "FR"},
            {"players", players(junior)},
            {"caracMax", Team::caracMaxOf(leagueLevel, junior, nullptr)},
            {"starsMin", junior ? 0 : 20},
            {"starsMax", junior ? 20 : 80},
            {"juniorMatchCount", attempts},
            {"juniorMatchMax", attempts}};
}

// The recruiter points given here are the ones that auctions() later reads back from the member.
Record city()
{
    const Value::List buildings{Record{{"type", "main"}, {"level", 1}, {"position", 0}},
                                Record{{"type", "bank"}, {"level", 1}, {"position", 1}}};
    return {{"cityId", "0"},
            {"name", "localcity"},
            {"level", 1},
            {"builders", 1},
            {"money", 2},
            {"heals", 100},
            {"recruiterPoints", 100},
            {"trainingPoints", 100},
            {"buildings", buildings}};
}

// The end is an absolute time, as these records do not pass through handleRelativeTimestamp(): 5
// minutes gives now plus 5 * MINUTE.
Record auction(const char* id, Record player, double valueMax, double minutes)
{
    return {{"auctionId", id},
            {"player", std::move(player)},
            {"value", 0},
            {"valueMax", valueMax},
            {"endTime", TimeUtils::now2() + minutes * MINUTE}};
}

} // namespace

Promise<> CServerLocal::connection()
{
    // A member who already has a city is kept as he is, so a second login does not reset the club.
    if (!cmain.gxmember().city)
        createMember();
    return resolved();
}

Promise<Value> CServerLocal::httpRequest(const std::string&, const std::string& uri, Record params, Options,
                                         LateParams late)
{
    // Every answer is at hand, so the fields of a request in turn are known at once.
    if (!addLateParams(params, late))
        return rejectedWith(Err::CANCELLED);
    // A request cancelled above never gets here, and "/save" itself neither moves the counter nor
    // asks for another save.
    if (uri != "/save") {
        Value& data = cmain.gxmember().data;
        data.set("save", data["save"].toInt() + 1);
        cmain.cmember->save();
    }
    // The verb is read from the parameters, not from the first argument, so a request that names
    // none counts as a change.
    if (params["method"].text() != "GET")
        return resolvedWith(Value());
    if (uri == "/auctions")
        return resolvedWith(auctions());
    return rejectedWith(Err::NETWORK_NOT_CONNECTED);
}

void CServerLocal::createMember()
{
    cmain.cmember->fromJSON(Record{
        {"language", "fr"}, {"premium", 1000000}, {"city", city()}, {"team", team(false)}, {"juniorTeam", team(true)}});
    // The league is generated from the junior team as the member holds it, hence two readings in
    // this order. Both must come before the club runs, since CMember::fromJSON() ignores what
    // arrives later.
    const Record season{{"league", DataLeague::generate(*cmain.gxmember().juniorTeam)}};
    cmain.cmember->fromJSON(Record{{"juniorTeam", season}});
}

Value CServerLocal::auctions() const
{
    const Value::List list{auction("1", player("Albert", "G", {18, 10, 90}), 10, 5),
                           auction("2", player("Burt", "A", {21, 70, 5}), 10, 6),
                           auction("3", player("Cameron", "M", {28, 20, 20}), 0, 7)};
    return Record{{"list", list}, {"recruiterPoints", cmain.gxmember().city->recruiterPoints()}};
}

} // namespace fc::game
