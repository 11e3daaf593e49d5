#include "foundation/utils/ObjectUtils.h"
#include "game/data/DataBuildings.h"
#include "game/model/ClubName.h"
#include "game/model/city/Building.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Utf8.h"
#include "server/core/Credentials.h"
#include "server/core/Pushes.h"
#include "server/core/Refusals.h"
#include "server/core/Repeats.h"
#include "server/core/SaveDelta.h"
#include "server/features/Cups.h"
#include "server/features/Features.h"
#include "server/features/Leagues.h"
#include "server/features/Teams.h"
#include "server/model/Economy.h"

namespace fc::server {

using Credentials::Kind;
using game::Currency;

namespace {

constexpr double renamePrice = 100;
constexpr std::size_t largestSavedData = 65536;
constexpr std::size_t largestErrorReport = 32768;
constexpr int errorReportsKept = 100;

void foundCity(World& world, game::City& city)
{
    city.level = 1;
    city.builders = 1;
    city.setBalance(Currency::MONEY, 2);
    for (const auto kind : {Currency::HEALS, Currency::TRAINING, Currency::RECRUITER})
        city.setBalance(kind, 100);
    for (const char* type : {game::DataBuildings::MAIN, game::DataBuildings::BANK}) {
        const auto building = std::make_shared<game::Building>(type, 1);
        building->buildingId = world.nextId();
        building->position = static_cast<int>(city.buildings.size());
        building->city = &city;
        city.buildings.push_back(building);
    }
}

Member& enrol(World& world)
{
    Member& member = world.create<Member>();
    member.pseudo = member.city.name = "guest_" + std::to_string(member.id);
    member.city.cityId = std::to_string(member.id);
    member.registrationTime = world.now;
    foundCity(world, member.city);
    Teams::found(world, member);
    return member;
}

double priceOfRenaming(const Member& member)
{
    return member.renames > 0 ? renamePrice : 0;
}

Value cityJSON(const Member& member)
{
    Value city = JSONUtils::toJSON(member.city);
    for (const auto kind : Currency::kinds)
        if (kind != Currency::PREMIUM)
            city.set(Currency::name(kind), std::max(0.0, member.city.balance(kind)));
    return city;
}

Value teamJSON(World& world, const Member& member, Id squadId)
{
    Squad& squad = world.get<Squad>(squadId);
    Value team = Teams::ownJSON(world, member, squad);
    team.set("league", Leagues::seasonJSON(world, member, squad));
    team.set("hcup", Cups::cupJSON(world, member, squad));
    return team;
}

Value memberJSON(World& world, const Member& member)
{
    return Record{{"memberId", std::to_string(member.id)},
                  {"pseudo", member.pseudo},
                  {"country", member.country},
                  {"language", member.language.empty() ? Value() : Value(member.language)},
                  {"premium", member.premium},
                  {"isPayer", member.isPayer},
                  {"registrationTime", member.registrationTime},
                  {"premiumChangePseudo", priceOfRenaming(member)},
                  {"facebookId", member.links["facebook"].textOr()},
                  {"playstoreId", member.links["playstore"].textOr()},
                  {"messagesAllowed", member.data["messagesAllowed"].truthy()},
                  {"city", cityJSON(member)},
                  {"team", teamJSON(world, member, member.id)},
                  {"juniorTeam", teamJSON(world, member, member.juniorId)}};
}

/// A login code decides. Without one a known device logs its member in, and any other gets a new club.
Member& identify(Request& request, const std::string& code)
{
    World& world = request.world;
    const std::string device = request.has("deviceId") ? request.text("deviceId") : "";
    const Id known = code.empty() ? Credentials::memberOf(world, Kind::device, device)
                                  : Credentials::memberOf(world, Kind::loginCode, code);
    require(known != 0 || code.empty(), Err::BAD_LOGIN);
    Member& member = known != 0 ? world.get<Member>(known) : enrol(world);
    if (!device.empty())
        Credentials::assign(world, Kind::device, device, member.id);
    return member;
}

Value connect(Request& request, const Routes& hooks)
{
    World& world = request.world;
    const std::string code = request.has("c") ? request.text("c") : "";
    const std::string device = request.has("deviceId") ? request.text("deviceId") : "";
    Member& member = identify(request, code);
    if (request.has("lang") && member.language.empty())
        member.language = request.text("lang", 8);
    for (const auto& catchUp : hooks.catchUps)
        catchUp(world, member);
    if (request.flag("firstConnection"))
        for (const auto& arrive : hooks.arrivals)
            arrive(world, member);

    const std::string loginCode = code.empty() ? Credentials::issue(world, Kind::loginCode, member.id) : code;
    const std::string sid = Credentials::issue(world, Kind::session, member.id);
    // A client that only renews its session may be about to send its last request again. One that starts afresh
    // numbers its requests from the beginning, and must not be taken for the one before it.
    const std::string former = request.flag("firstConnection") ? "" : request.fields["sid"].text();
    if (!former.empty())
        Repeats::carry(world, member.id, former, sid);
    enterSession(world, member.id, sid, device, former);
    // The teams of other members that the reply holds are kept as this device was sent them.
    member.sid = sid;
    member.device.reset();

    Value record = memberJSON(world, member);
    record.set("connect", true);
    // As a text, the saved data stay out of reach of the rule that makes times relative.
    record.set("data", Json::stringify(member.data));
    record.set("c", loginCode);
    record.set("sid", sid);
    for (const auto& login : hooks.logins)
        login(world, member, record);
    // A client that only renews its session has its messages on the way, and would take these for new ones.
    if (request.flag("firstConnection"))
        record.set("polling", pendingPushes(world, member.id, record["sid"].text(), 0));
    return record;
}

// The actions that come with a save only tell what the other paths have already charged.
Value save(Request& request)
{
    if (!request.has("data"))
        return Record();
    Member& member = request.member();
    const Value delta = request.json("data", largestSavedData);
    require(delta.isRecord() && !delta.has(ObjectUtils::LIST_MARK));
    applyDelta(member.data, delta);
    require(Json::stringify(member.data).size() <= largestSavedData);
    if (const std::string& language = member.data["language"].text(); !language.empty())
        member.language = Utf8::substr(language, 0, 8);
    return Record();
}

/// The club as a login has it, for a device that reads it again while it plays.
Value load(Request& request, const Routes& hooks)
{
    Value record = memberJSON(request.world, request.member());
    record.set("data", request.member().data);
    for (const auto& login : hooks.logins)
        login(request.world, request.member(), record);
    return record;
}

Value rename(Request& request)
{
    Member& member = request.member();
    const std::string pseudo = request.name("pseudo", game::ClubName::kept);
    const std::string& country = request.text("country", 2);
    require(country.size() == 2 && std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; }));

    // The blanks that the club would not keep make no new name, and a change that changes nothing is not paid for.
    const bool changes = pseudo != member.pseudo || country != member.country;
    if (changes) {
        // A device that offers the change at another price has not asked the player for this one: the free change
        // may have been made on another device of the club. It is told the price, to ask for it, and the name that
        // the club has now, which that device did not know. A client that sends no price pays the one here.
        const double price = priceOfRenaming(member);
        if (request.has("price") && request.number("price", 0, 1e9) != price)
            throw Err(refusals::RENAME_PRICE_CHANGED,
                      Record{{"premiumChangePseudo", price}, {"pseudo", member.pseudo}, {"country", member.country}});
        Economy::spend(member, Currency::PREMIUM, price);
        ++member.renames;
    }
    member.pseudo = member.city.name = pseudo;
    member.country = country;
    for (const Id squadId : {member.id, member.juniorId}) {
        game::Team& team = *request.world.get<Squad>(squadId).team;
        team.name = pseudo;
        team.country = country;
    }
    const Record named{{"name", pseudo}, {"country", country}};
    // The premium left, since the price the client took may not be the one taken here.
    return Record{{"pseudo", pseudo},          {"country", country}, {"premiumChangePseudo", priceOfRenaming(member)},
                  {"premium", member.premium}, {"city", named},      {"team", named},
                  {"juniorTeam", named}};
}

/// Anyone may report, so the reports are cut short and overwrite each other in turn.
Value logError(Request& request)
{
    Database& database = request.world.database;
    Record report = request.fields;
    report.erase("sid");
    const int slot = (std::stoi(database.entry("world", "lastErrorReport").value_or("0")) + 1) % errorReportsKept;
    database.putEntry("world", "lastErrorReport", std::to_string(slot));
    database.putEntry("errorReport", std::to_string(slot),
                      Utf8::substr(Json::stringify(report), 0, largestErrorReport));
    return Record();
}

} // namespace

void addAccounts(Routes& routes)
{
    routes.rest["POST /connect"] = {.handler = [](Request& request) { return connect(request, allRoutes()); },
                                    .open = true};
    routes.rest["POST /log/error"] = {.handler = logError, .open = true};
    routes.add("GET /polling", [](Request&) { return Record(); });
    routes.add("POST /save", save);
    routes.add("POST /load", [](Request& request) { return load(request, allRoutes()); });
    routes.add("POST /member", rename);
}

} // namespace fc::server
