#include "server/model/Competition.h"
#include "server/core/Refusals.h"

#include "foundation/meta/JsonTable.h"
#include "game/controller/match/CMatchRunner.h"
#include "game/data/Data.h"
#include "game/data/DataLeague.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/TeamSheet.h"
#include "platform/runtime/Json.h"
#include "server/core/Pushes.h"
#include "server/model/Guild.h"
#include "server/model/Member.h"

#include <set>

namespace fc::server {

namespace {

/// The engine's table has 5,000 values, and a seed of 0 means none.
constexpr int lastSeed = 4999;
constexpr int highestScore = 99;
constexpr std::size_t mostReports = 200;
/// A side takes one or two kB, and the device sends each once. A batch of the most reports, each played with a side of
/// its own, is bounded by the body's limit alone.
constexpr std::size_t mostSideBytes = 1 << 20;

/// Another member's team as it was last sent to the member, whichever his device. Only read now: it was written before
/// each device had its own, and still speaks for a device that has not read the team since.
constexpr const char* sentEntry = "sentTeam";
/// The same, by the member's device: two devices of a club may have been sent the team as it was at two moments.
constexpr const char* sentByDeviceEntry = "sentTeams";
constexpr const char* replayEntry = "replay";
/// The players who left a team while one of its fixtures was under way, by fixture and team.
constexpr const char* leaversEntry = "leavers";

std::string pairName(Id viewer, Id team)
{
    return std::to_string(viewer) + ":" + std::to_string(team);
}

const std::string& deviceOf(World& world, const Member& viewer)
{
    if (!viewer.device)
        viewer.device = server::deviceOf(world, viewer.id, viewer.sid);
    return *viewer.device;
}

Value sentByDevice(World& world, const std::string& pair)
{
    const auto sent = world.database.entry(sentByDeviceEntry, pair);
    return sent ? Json::parse(*sent) : Value(Record());
}

/// The team as the viewer's device was sent it, for it simulated its fixtures with that.
Value lastSent(World& world, const Member& viewer, Id teamId)
{
    const std::string pair = pairName(viewer.id, teamId);
    const Value byDevice = sentByDevice(world, pair);
    const std::string& device = deviceOf(world, viewer);
    if (byDevice[device].isRecord())
        return byDevice[device];
    if (const auto sent = world.database.entry(sentEntry, pair))
        return Json::parse(*sent);
    // A device that was never sent the team has heard of it from none but the others, the newest last.
    if (byDevice.isRecord() && !byDevice.record().empty())
        return (byDevice.record().end() - 1)->value;
    return world.get<Squad>(teamId).publicJSON();
}

void keepSent(World& world, const Member& viewer, Id teamId, const Value& team)
{
    const std::string pair = pairName(viewer.id, teamId);
    Value byDevice = sentByDevice(world, pair);
    if (!byDevice.isRecord())
        byDevice = Record();
    Record& devices = byDevice.editRecord();
    const std::string& device = deviceOf(world, viewer);
    // The same read again leaves the row as it is.
    if (!devices.empty() && (devices.end() - 1)->key == device && (devices.end() - 1)->value == team)
        return;
    // Newest last, and only as many as the member's devices that are followed.
    devices.erase(device);
    devices.set(device, team);
    while (devices.size() > devicesKept())
        devices.erase(devices.begin()->key);
    world.database.putEntry(sentByDeviceEntry, pair, Json::stringify(byDevice));
}

/// Once the fixture has its score, neither member needs the other's team as it was sent to him, until a fixture of
/// theirs brings it again.
void forgetSent(World& world, const Fixture& fixture)
{
    for (const auto& [side, other] : {std::pair{fixture.dom, fixture.ext}, std::pair{fixture.ext, fixture.dom}}) {
        const Squad* squad = side > 0 ? world.find<Squad>(side) : nullptr;
        if (!squad || squad->memberId == 0)
            continue;
        const std::string pair = pairName(squad->memberId, other);
        world.database.eraseEntry(sentByDeviceEntry, pair);
        world.database.eraseEntry(sentEntry, pair);
    }
}

Value leaversOf(World& world, Id fixtureId, Id teamId)
{
    const auto kept = world.database.entry(leaversEntry, pairName(fixtureId, teamId));
    return kept ? Json::parse(*kept) : Value(Value::List());
}

void forgetLeavers(World& world, const Fixture& fixture)
{
    for (const Id teamId : {fixture.dom, fixture.ext})
        world.database.eraseEntry(leaversEntry, pairName(fixture.id, teamId));
}

/// The game's readers make something of anything: a side without players would be stored as an empty squad, a place
/// in words as the goalkeeper's, tactics in words as the default ones, and the replay would end on another score. A
/// side that is not shaped as the device writes one is no side.
bool shapedAsASide(const Value& side)
{
    const Value& players = side["players"];
    const Value& tactics = side["strategy"];
    const auto numbers = [](const Value& record, std::initializer_list<const char*> keys) {
        return std::ranges::all_of(keys, [&](const char* key) { return record[key].isNumber(); });
    };
    return side.isRecord() && players.isList() && players.size() > 0 &&
           std::ranges::all_of(players.list(),
                               [&](const Value& line) {
                                   return line.isRecord() && line["playerId"].isText() &&
                                          numbers(line, {"position", "attack", "defense"});
                               }) &&
           tactics.isRecord() && tactics["formation"].isText() &&
           numbers(tactics, {"passSpeed", "dribbleRate", "kickDistance", "markingRange"});
}

std::vector<std::shared_ptr<const game::TeamSheet>> sidesOf(const Request& request)
{
    std::vector<std::shared_ptr<const game::TeamSheet>> sides;
    if (!request.has("sides"))
        return sides;
    // Malformed sides leave the reports as an older client's: their scores still count.
    const auto given = Json::tryParse(request.text("sides", mostSideBytes));
    if (!given || !given->isList())
        return sides;
    for (const Value& side : given->list())
        sides.push_back(shapedAsASide(side)
                            ? std::make_shared<const game::TeamSheet>(JSONUtils::read<game::TeamSheet>(side))
                            : nullptr);
    return sides;
}

/// The squad as the device played with it. Who the players are, and what the team is called, are the server's, since
/// other members see the replay; only what the device can change between the kick-off and the score is the sheet's:
/// the places, the trained ratings and the tactics. `leavers` are the server's records of those who left the squad
/// since the fixture started. None when the sheet does not fit the squad.
std::optional<Value> playedSide(const Member& reporter, const Squad& squad, const Value& leavers,
                                const game::TeamSheet& sheet)
{
    const int caracMax = game::Team::caracMaxOf(squad.team->leagueLevel, squad.team->junior, &reporter.city);
    const auto& formations = game::DataStrategy::formations;
    const game::Strategy& tactics = sheet.strategy;
    const bool slidersFit = std::ranges::all_of(
        std::array{tactics.passSpeed, tactics.dribbleRate, tactics.kickDistance, tactics.markingRange},
        [](double slider) { return slider >= 0 && slider <= 1; });
    if (!slidersFit || std::ranges::find(formations, tactics.formation) == formations.end())
        return std::nullopt;

    Squad played = squad;
    played.team = std::make_shared<game::Team>();
    Value known = squad.publicJSON();
    // A player sold, put up at auction or promoted on the member's other device after the kick-off may have played;
    // without him the replay would end on another score than the table's.
    for (const Value& leaver : leavers.list())
        if (!squad.team->getPlayer(leaver["playerId"].textOr()))
            known.slot("players").editList().push_back(leaver);
    JSONUtils::fromJSON(*played.team, known);
    std::vector<std::shared_ptr<game::Player>> players;
    std::set<std::string> named;
    for (const game::TeamSheet::Line& line : sheet.players) {
        // A recruit whom the server had not named yet at the kick-off has no id, and is not the squad's.
        if ((!line.playerId.empty() && !named.insert(line.playerId).second) || line.position < 0)
            return std::nullopt;
        const auto player = played.team->getPlayer(line.playerId);
        if (!player)
            continue;
        // Ratings only rise by training, which stops at the cap; one above both was never the squad's.
        const auto fits = [caracMax](int rating, int now) { return rating >= 0 && rating <= std::max(caracMax, now); };
        if (!fits(line.attack, player->attack) || !fits(line.defense, player->defense))
            return std::nullopt;
        player->position = line.position;
        player->attack = line.attack;
        player->defense = line.defense;
        players.push_back(player);
    }
    // A player whom the server never knew in the squad, who sat on the bench, changed nothing of the match; one who
    // played leaves the server nothing to show of him, and the squad of now is kept as before.
    std::vector<game::TeamSheet::Line> lines = sheet.players;
    std::ranges::stable_sort(lines, {}, &game::TeamSheet::Line::position);
    const auto starters = std::min(lines.size(), static_cast<std::size_t>(game::Data::current().team.nbPlayers));
    if (std::any_of(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(starters),
                    [&](const auto& line) { return !played.team->getPlayer(line.playerId); }))
        return std::nullopt;
    // One bought on the other device since was not in the side.
    played.team->players = std::move(players);
    played.team->init();
    game::Strategy& strategy = *played.team->strategy;
    strategy.formation = tactics.formation;
    strategy.passSpeed = tactics.passSpeed;
    strategy.dribbleRate = tactics.dribbleRate;
    strategy.kickDistance = tactics.kickDistance;
    strategy.markingRange = tactics.markingRange;
    return played.publicJSON();
}

} // namespace

Fixture Fixture::draw(World& world, Id dom, Id ext, int step, double startTime)
{
    return {.id = world.nextId(),
            .step = step,
            .startTime = startTime,
            .dom = dom,
            .ext = ext,
            .seed = world.randomInt(1, lastSeed)};
}

void Fixture::record(const Report& report)
{
    scoreDom = report.scoreDom;
    scoreExt = report.scoreExt;
}

Value Fixture::publicJSON(Type type) const
{
    return Record{{"matchId", std::to_string(id)},
                  {"type", static_cast<int>(type)},
                  {"step", step},
                  {"startTime", startTime},
                  {"domTeamId", std::to_string(dom)},
                  {"extTeamId", std::to_string(ext)},
                  {"seed", seed},
                  {"duration", duration > 0 ? Value(duration) : Value()},
                  {"scoreDom", scoreDom},
                  {"scoreExt", scoreExt}};
}

const JsonTable<Fixture>& Fixture::jsonTable()
{
    static const auto table = JsonTable<Fixture>::whole({
        {"id", &Fixture::id},
        {"step", &Fixture::step},
        {"startTime", &Fixture::startTime},
        {"dom", &Fixture::dom},
        {"ext", &Fixture::ext},
        {"seed", &Fixture::seed},
        {"duration", &Fixture::duration},
        {"scoreDom", &Fixture::scoreDom},
        {"scoreExt", &Fixture::scoreExt},
    });
    return table;
}

void Table::schedule(World& world, double startTime, double interval)
{
    const int count = static_cast<int>(teamIds.size());
    for (int first = 0; first < count; ++first) {
        for (int second = first + 1; second < count; ++second) {
            const int day = game::DataLeague::matchday(first, second, count);
            const bool firstAtHome = day % 2 == 0;
            fixtures.push_back(Fixture::draw(world, teamIds[firstAtHome ? first : second],
                                             teamIds[firstAtHome ? second : first], day,
                                             startTime > 0 ? startTime + day * interval : 0));
        }
    }
    std::ranges::stable_sort(fixtures, {}, &Fixture::step);
}

std::vector<Table::Row> Table::standings() const
{
    game::League league;
    for (const Id teamId : teamIds)
        league.teams.push_back(std::make_shared<game::LeagueTeam>(game::LeagueTeam{.teamId = std::to_string(teamId)}));
    for (const Fixture& fixture : fixtures) {
        if (fixture.played()) {
            league.getLeagueTeam(std::to_string(fixture.dom))->addResult(*fixture.scoreDom - *fixture.scoreExt);
            league.getLeagueTeam(std::to_string(fixture.ext))->addResult(*fixture.scoreExt - *fixture.scoreDom);
        }
    }
    league.sortTeams();

    std::vector<Row> rows;
    for (const auto& row : league.teams)
        rows.push_back({std::stoi(row->teamId), Record{{"teamId", row->teamId},
                                                       {"goals", row->goals},
                                                       {"wins", row->wins},
                                                       {"draws", row->draws},
                                                       {"losses", row->losses},
                                                       {"points", row->points}}});
    return rows;
}

int Table::rankOf(Id teamId) const
{
    const auto rows = standings();
    return static_cast<int>(std::ranges::find(rows, teamId, &Row::teamId) - rows.begin()) + 1;
}

Value Table::publicJSON(Fixture::Type type, const std::function<Value(Id)>& describe) const
{
    Value::List rows, matches;
    for (Row& row : standings()) {
        row.json.set("team", describe(row.teamId));
        rows.push_back(std::move(row.json));
    }
    for (const Fixture& fixture : fixtures)
        matches.push_back(fixture.publicJSON(type));
    return Record{{"teams", std::move(rows)}, {"matchs", std::move(matches)}};
}

const JsonTable<Table>& Table::jsonTable()
{
    static const auto table = JsonTable<Table>::whole({{"teamIds", &Table::teamIds}, {"fixtures", &Table::fixtures}});
    return table;
}

std::vector<Report> reportsOf(const Request& request)
{
    const Value list = request.json("matchs");
    require(list.isList() && list.size() > 0 && list.size() <= mostReports);
    const auto sides = sidesOf(request);
    std::vector<Report> reports;
    for (const Value& item : list.list()) {
        Report& report = reports.emplace_back(Report{Request::checkedId(item["matchId"]),
                                                     Request::checkedInteger(item["scoreDom"], 0, highestScore),
                                                     Request::checkedInteger(item["scoreExt"], 0, highestScore)});
        const double side = item["side"].numberOr(-1);
        if (side >= 0 && side < static_cast<double>(sides.size()) && side == std::floor(side))
            report.sheet = sides[static_cast<std::size_t>(side)];
    }
    return reports;
}

void addOpponent(Opponents& opponents, const Fixture& fixture, Id teamId)
{
    if (!fixture.played() && fixture.involves(teamId))
        opponents.insert(fixture.dom == teamId ? fixture.ext : fixture.dom);
}

Value describeTeam(World& world, const Member& viewer, Id teamId, const Opponents& opponents)
{
    if (teamId == viewer.id || teamId == viewer.juniorId)
        return Record{{"teamId", std::to_string(teamId)}};
    const Squad& squad = world.get<const Squad>(teamId);
    Value json = squad.publicJSON();
    if (squad.memberId != 0 && opponents.contains(teamId))
        keepSent(world, viewer, teamId, json);
    if (const Guild* guild = Guild::of(world, teamId))
        json.set("guild", guild->summaryJSON(world, viewer.id));
    return json;
}

void recordTimedResult(World& world, const Member& reporter, Fixture& fixture, Fixture::Type type, const Report& report)
{
    require(fixture.startTime <= world.now + grace, refusals::MATCH_NOT_STARTED);
    fixture.record(report);

    Value replay = fixture.publicJSON(type);
    for (const auto& [key, teamId] : {std::pair{"domCache", fixture.dom}, std::pair{"extCache", fixture.ext}}) {
        // A sheet speaks only for the reporter's own team.
        const bool own = teamId == reporter.id || teamId == reporter.juniorId;
        std::optional<Value> side;
        if (own && report.sheet)
            side = playedSide(reporter, world.get<Squad>(teamId), leaversOf(world, fixture.id, teamId), *report.sheet);
        replay.set(key, side ? std::move(*side) : lastSent(world, reporter, teamId));
    }
    world.database.putEntry(replayEntry, std::to_string(fixture.id), Json::stringify(replay));
    // The first score wins, so the replay needs them no more.
    forgetLeavers(world, fixture);
    forgetSent(world, fixture);
}

void keepLeaver(World& world, Id teamId, const std::vector<Id>& due, const game::Player& player)
{
    for (const Id fixtureId : due) {
        Value leavers = leaversOf(world, fixtureId, teamId);
        // One who leaves again, bought back meanwhile, is kept as he first left: that is nearest to the kick-off.
        if (std::ranges::any_of(leavers.list(), [&](const Value& kept) { return kept["playerId"] == player.playerId; }))
            continue;
        leavers.editList().push_back(playerJSON(player));
        world.database.putEntry(leaversEntry, pairName(fixtureId, teamId), Json::stringify(leavers));
    }
}

Report simulate(const Fixture& fixture, const Value& dom, const Value& ext, bool noDraw)
{
    game::Match match;
    match.seed = fixture.seed;
    match.noDraw = noDraw;
    match.init(JSONUtils::read<std::shared_ptr<game::Team>>(dom), JSONUtils::read<std::shared_ptr<game::Team>>(ext));
    if (match.playable()) {
        game::CMatchRunner(match).runTo();
        match.complete();
    } else {
        match.forfeit();
    }
    return {fixture.id, toInt32(*match.scoreDom), toInt32(*match.scoreExt)};
}

void playTimed(World& world, const Member& member, Fixture& fixture, Fixture::Type type, bool noDraw)
{
    const Value dom = lastSent(world, member, fixture.dom), ext = lastSent(world, member, fixture.ext);
    recordTimedResult(world, member, fixture, type, simulate(fixture, dom, ext, noDraw));
}

Value replayOf(World& world, Id matchId)
{
    const auto replay = world.database.entry(replayEntry, std::to_string(matchId));
    require(replay.has_value(), Err::NOT_FOUND);
    return Json::parse(*replay);
}

void forgetReplays(World& world, const std::vector<Fixture>& fixtures)
{
    for (const Fixture& fixture : fixtures) {
        world.database.eraseEntry(replayEntry, std::to_string(fixture.id));
        forgetLeavers(world, fixture);
        // Those of a fixture with a score went with it.
        if (!fixture.played())
            forgetSent(world, fixture);
    }
}

} // namespace fc::server
