/*
 * Lets members found, find, join, run and leave guilds, through the handlers that addGuilds()
 * registers. Membership lives in a player's Fellow record, which holds the guild's id and a rank,
 * while the Guild holds its profile and the ids waiting in `requests` and `invited`. Handlers get
 * their guild from ownGuild() or namedGuild(), which refuse the request when there is none.
 * Entering goes through admit() and going through dismiss(), which keep the points, the waiting
 * lists and the chief in step. A new request to join, an acceptance or a change of rank is also
 * pushed to those it concerns.
 */
#include "foundation/meta/JsonTable.h"
#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/data/Data.h"
#include "platform/runtime/Utf8.h"
#include "server/core/Pushes.h"
#include "server/core/Refusals.h"
#include "server/features/Chats.h"
#include "server/features/Features.h"
#include "server/model/Member.h"
#include "server/model/Scouting.h"
#include "server/model/Squad.h"

#include <algorithm>

namespace fc::server {
namespace {

// Ranks below the plain member's 0, so that setRights() can take it through the same range and
// rank checks as a real rank. It is not stored in a Fellow.
constexpr int kicked = -1;
constexpr int confirmed = MiniGameGuildMember::RIGHTS_CONFIRMED;
constexpr int admin = MiniGameGuildMember::RIGHTS_RIGHTHAND;
constexpr int chief = MiniGameGuildMember::RIGHTS_CHIEF;

constexpr std::size_t longestName = MiniGameGuild::NAME_LONGEST;
constexpr std::size_t longestDescription = 1000;
constexpr double mostPointsRequired = 1e9;
/// The ranking dialog asks for this many.
constexpr int longestList = 100;
/// Beyond this, the oldest request or invitation lapses.
constexpr std::size_t mostWaiting = 100;

struct BotGuild {
    const char* name;
    const char* country;
    const char* description;
};

constexpr int botsPerGuild = 5;
// The order sets the strength: foundBotGuilds() gives the first entry bots of level 1 and the last
// bots of level 4.
constexpr BotGuild botGuilds[] = {{"Sunday Strikers", "GB", "New managers welcome. Ask for money, and we chip in!"},
                                  {"Les Petits Ponts", "FR", "Ici, on s'entraide. Bienvenue !"},
                                  {"Abseitsfalle", "DE", "Elf Freunde müsst ihr sein."},
                                  {"La Cantera", "ES", "Crecemos juntos, partido a partido."}};

// The one way into a guild, for founders, joiners, accepted applicants and bots alike. It refuses
// a player who has a guild, even this one, and a full guild, but leaves invitations, required
// points and the asker's rights to the caller.
void admit(World& world, Guild& guild, Id playerId, int rights = 0)
{
    require(!Guild::of(world, playerId), refusals::ALREADY_MEMBER);
    require(guild.size(world) < Guild::capacity, refusals::GUILD_FULL);
    Fellow& fellow = Fellow::of(world, playerId);
    // The record is replaced whole, and only `askTime` is carried over, so that changing guilds
    // does not reset it.
    fellow = {.id = playerId, .guildId = guild.id, .rights = rights, .joinTime = world.now, .askTime = fellow.askTime};
    // Both lists are cleared whichever way the player came in, since they may have been asking and
    // invited at once.
    std::erase(guild.requests, playerId);
    std::erase(guild.invited, playerId);
    guild.countPoints(world);
    Chats::announce(world, guild, playerId, "guild.join");
}

bool hasChief(World& world, const Guild& guild)
{
    return std::ranges::count(guild.members(world), chief, &Fellow::rights) > 0;
}

/// A guild that is left empty goes. One that is left without a chief gets its longest-serving member of highest rank.
void dismiss(World& world, Guild& guild, Fellow& fellow)
{
    // Comes first, while the record still ties the player to this guild.
    Chats::withdrawAsk(world, guild, fellow.id);
    // Cleared before the members are listed, so that the one who goes is neither counted among
    // those remaining nor chosen as heir. The record itself stays, with its `askTime`.
    fellow.guildId = fellow.rights = 0;
    const auto remaining = guild.members(world);
    if (remaining.empty()) {
        Chats::erase(world, guild);
        world.erase<Guild>(guild.id);
        // The guild no longer exists here, so a caller must not use its reference after dismissing
        // somebody who may be the last member.
        return;
    }
    guild.countPoints(world);
    if (hasChief(world, guild))
        return;
    // Among equals in rank, max_element gives the first in the order of members().
    Fellow& heir = **std::ranges::max_element(remaining, {}, &Fellow::rights);
    heir.rights = chief;
    Chats::announce(world, guild, fellow.id, "guild.rights",
                    Record{{"pseudo", world.get<Squad>(heir.id).team->name}, {"rights", chief}});
}

/// Tells a running client that its guild changed under it: it was accepted, kicked or given a title, or somebody asks
/// to join. The data is the guild as the member sees it now, or empty when they have none. Bots are told nothing.
void pushGuild(World& world, Id memberId)
{
    if (!world.find<Member>(memberId))
        return;
    Guild* guild = Guild::of(world, memberId);
    push(world, memberId, "guild", guild ? Value(guild->wholeJSON(world, memberId)) : Value(Record()));
}

/// So that a player who is alone on a server finds company.
void foundBotGuilds(World& world)
{
    if (world.database.entry("world", "botGuilds"))
        return;
    // The marker is kept in the database, so the founding happens once per world and not once per
    // run.
    world.database.putEntry("world", "botGuilds", "founded");
    int level = 0;
    for (const BotGuild& profile : botGuilds) {
        Guild& guild = world.create<Guild>();
        // The assignment replaces every field, so the id that create() gave has to be passed on.
        guild = {.id = guild.id,
                 .name = profile.name,
                 .country = profile.country,
                 .description = profile.description,
                 .hasBots = true};
        ++level;
        for (int i = 0; i < botsPerGuild; ++i) {
            Squad& bot = world.create<Squad>();
            Scouting::makeBot(world, bot, level, world.random(0.9, 1.2));
            // The first bot becomes chief, and each one after it ranks one lower, down to 0 at the
            // least.
            admit(world, guild, bot.id, std::max(0, chief - i));
        }
    }
}

/// The asker's guild, in which they must have these rights.
Guild& ownGuild(Request& request, int rights)
{
    Guild* guild = Guild::of(request.world, request.member().id);
    require(guild != nullptr, refusals::NO_GUILD);
    require(Fellow::of(request.world, request.member().id).rights >= rights, refusals::GUILD_RIGHTS);
    return *guild;
}

// Asks for no membership or rights, so it suits requests from outsiders, such as joining or
// applying.
Guild& namedGuild(Request& request)
{
    Guild* guild = request.world.find<Guild>(request.id("guildId"));
    require(guild != nullptr, refusals::GUILD_NOT_FOUND);
    return *guild;
}

Value whole(Request& request, Guild& guild)
{
    // Recounted before the guild is written out, so that the answer does not carry an old total.
    guild.countPoints(request.world);
    return guild.wholeJSON(request.world, request.member().id);
}

void enqueue(std::vector<Id>& waiting, Id playerId)
{
    // Removing the id first keeps it in the list once, moves a repeated request to the newest
    // place, and lets a repeat push nobody out. With 100 others waiting, a new id makes 101 and
    // the front one, the oldest, goes.
    std::erase(waiting, playerId);
    waiting.push_back(playerId);
    if (waiting.size() > mostWaiting)
        waiting.erase(waiting.begin());
}

std::string optionalText(Request& request, std::string_view name, std::size_t longest)
{
    constexpr std::size_t bytesPerCharacter = 4;
    // A UTF-8 character takes up to 4 bytes, so the first limit is only a coarse one: a
    // description may pass here with 4000, and the count below then holds it to 1000 characters. A
    // field that is missing or empty gives an empty text.
    std::string text = request.fields[name].truthy() ? request.text(name, longest * bytesPerCharacter) : "";
    require(Utf8::length(text) <= longest);
    return text;
}

void readProfile(Request& request, Guild& guild)
{
    const std::optional<std::string> name = MiniGameGuild::keptName(optionalText(request, "name", longestName));
    require(name.has_value());
    guild.name = *name;
    guild.description = optionalText(request, "description", longestDescription);
    guild.country = request.text("country", 2);
    // With the limit of 2 above, this admits exactly two capital letters from A to Z.
    require(std::ranges::count_if(guild.country, [](char c) { return c >= 'A' && c <= 'Z'; }) == 2);
    guild.requiresRequest = request.flag("requiresRequest");
    // Taking requests implies being closed to others, so join() turns away the uninvited and they
    // have to go through apply().
    guild.requiresInvitation = guild.requiresRequest || request.flag("requiresInvitation");
    guild.requiresPoints = request.has("requiresPoints") ? request.number("requiresPoints", 0, mostPointsRequired) : 0;
}

// The price must be in hand, but is not taken.
Value found(Request& request)
{
    const Member& member = request.member();
    require(member.city.money() >= game::Data::current().guildCreationPrice, refusals::GUILD_LACK_MONEY);
    Guild& guild = request.world.create<Guild>();
    readProfile(request, guild);
    admit(request.world, guild, member.id, chief);
    return whole(request, guild);
}

Value edit(Request& request)
{
    Guild& guild = ownGuild(request, admin);
    readProfile(request, guild);
    Chats::announce(request.world, guild, request.member().id, "guild.edit");
    return whole(request, guild);
}

// A client may not have heard yet that it was accepted or kicked, so joining one's own guild and leaving none succeed.
Value join(Request& request)
{
    World& world = request.world;
    const Id playerId = request.member().id;
    Guild& guild = namedGuild(request);
    // Compared before admit(), which would refuse a player who is a member already.
    if (Guild::of(world, playerId) == &guild)
        return whole(request, guild);
    // An invitation lifts both the closed door and the required points, though admit() still
    // refuses when the guild is full.
    if (!ArrayUtils::contains(guild.invited, playerId)) {
        require(!guild.requiresInvitation, refusals::INVITATION_REQUIRED);
        if (world.get<Squad>(playerId).score() < guild.requiresPoints)
            throw Err(refusals::POINTS_REQUIRED, Record{{"points", guild.requiresPoints}});
    }
    admit(world, guild, playerId);
    return whole(request, guild);
}

Value leave(Request& request)
{
    const Id playerId = request.member().id;
    Guild* guild = Guild::of(request.world, playerId);
    // Another device of the member may have left that guild already, and joined the one that he is in now, which this
    // request is not about. The device reads the club as it is.
    if (!guild || (request.has("guildId") && request.id("guildId") != guild->id))
        return tooLate();
    // Announced before dismiss(), which erases the guild if this was its last member.
    Chats::announce(request.world, *guild, playerId, "guild.leave");
    dismiss(request.world, *guild, Fellow::of(request.world, playerId));
    return Record();
}

Value apply(Request& request)
{
    Guild& guild = namedGuild(request);
    require(!Guild::of(request.world, request.member().id), refusals::ALREADY_MEMBER);
    require(guild.requiresRequest, refusals::NO_REQUESTS);
    enqueue(guild.requests, request.member().id);
    // Only those who could answer the request are told of it.
    for (const Fellow* fellow : guild.members(request.world))
        if (fellow->rights >= admin)
            pushGuild(request.world, fellow->id);
    return Record();
}

Value answerRequest(Request& request)
{
    Guild& guild = ownGuild(request, admin);
    const Id playerId = request.id("memberId");
    // The request is taken off the list whether it is accepted or declined. Accepting needs it to
    // be there still, so one that has lapsed or was answered by somebody else cannot bring the
    // player in.
    const bool hasAsked = std::erase(guild.requests, playerId) > 0;
    if (request.flag("accept")) {
        require(hasAsked, refusals::UNKNOWN_PLAYER);
        admit(request.world, guild, playerId);
        pushGuild(request.world, playerId);
    }
    return Record();
}

Value invite(Request& request)
{
    Guild& guild = ownGuild(request, confirmed);
    const Id playerId = request.fields["memberId"].toInt();
    require(request.world.find<Member>(playerId) != nullptr, refusals::UNKNOWN_PLAYER);
    // Members of other guilds may be invited, but admit() refuses them until they have left
    // theirs.
    require(Guild::of(request.world, playerId) != &guild, refusals::ALREADY_MEMBER);
    enqueue(guild.invited, playerId);
    return Record();
}

Value setRights(Request& request)
{
    World& world = request.world;
    Guild& guild = ownGuild(request, admin);
    const Fellow& actor = Fellow::of(world, request.member().id);
    const int rights = request.integer("rights", kicked, chief);
    Fellow* target = world.find<Fellow>(request.id("memberId"));
    require(target && target->guildId == guild.id, refusals::UNKNOWN_PLAYER);
    // Nobody can touch a higher rank or give one above their own: a right hand cannot name a
    // chief, while a chief can name a second one.
    require(target->rights <= actor.rights && rights <= actor.rights, refusals::GUILD_RIGHTS);
    // Leaving has its own route. As the actor stays, dismiss() cannot empty and erase the guild
    // here, and `guild` remains valid below.
    require(rights != kicked || target != &actor, refusals::GUILD_RIGHTS);
    if (rights == target->rights)
        return whole(request, guild);

    Chats::announce(world, guild, actor.id, "guild.rights",
                    Record{{"pseudo", world.get<Squad>(target->id).team->name}, {"rights", rights}});
    if (rights == kicked)
        dismiss(world, guild, *target);
    else
        target->rights = rights;
    // Looks at the ranks after the change. After a kick dismiss() has seen to an heir, so this
    // stops a sole chief from stepping down before naming another.
    require(hasChief(world, guild), refusals::LAST_CHIEF);
    pushGuild(world, target->id);
    return whole(request, guild);
}

/// One page of the guilds that match, best first.
Value list(Request& request, const std::function<bool(const Guild&)>& matches)
{
    World& world = request.world;
    const Id viewerId = request.member().id;
    constexpr int any = std::numeric_limits<int>::max();
    int skipped = request.has("offset") ? request.integer("offset", 0, any) : 0;
    const int limit = request.has("limit") ? std::min(request.integer("limit", 1, any), longestList) : longestList;

    foundBotGuilds(world);
    // The viewer's own guild is recounted before the selection, so that it is listed by its
    // present points.
    if (Guild* own = Guild::of(world, viewerId))
        own->countPoints(world);
    Value::List page;
    for (const Guild* guild : world.select<const Guild>({.descending = true}))
        if (std::ssize(page) < limit && matches(*guild) && skipped-- <= 0)
            page.push_back(guild->summaryJSON(world, viewerId));
    return Record{{"list", std::move(page)}};
}

Value ranking(Request& request)
{
    const std::string country = optionalText(request, "country", 2);
    return list(request, [&](const Guild& guild) { return country.empty() || guild.country == country; });
}

Value find(Request& request)
{
    const std::string wanted =
        Utf8::toLower(Utf8::trim(optionalText(request, "search", MiniGameGuild::SEARCH_LONGEST)));
    return list(request, [&](const Guild& guild) {
        // The reference has to match whole, the name only in part. An empty search is found in
        // every name and so lists all guilds.
        return Utf8::toLower(guild.ref()) == wanted || Utf8::toLower(guild.name).find(wanted) != std::string::npos;
    });
}

void addToLogin(World& world, Member& member, Value& record)
{
    if (Guild* guild = Guild::of(world, member.id)) {
        guild->countPoints(world);
        record.set("guild", guild->wholeJSON(world, member.id));
    }
    // Sent to players without a guild too, since the record outlives their membership.
    if (const Fellow* fellow = world.find<const Fellow>(member.id))
        record.set("guildAskTime", fellow->askTime);
}

} // namespace

void addGuilds(Routes& routes)
{
    // Wraps each handler in Chats::withGuildRefusals(), which a route added straight to `routes`
    // would miss.
    const auto add = [&](const char* path, Routes::Handler handler) {
        routes.add(path, Chats::withGuildRefusals(std::move(handler)));
    };
    add("PUT /guilds", found);
    add("POST /guilds", edit);
    add("GET /guilds", [](Request& request) { return whole(request, namedGuild(request)); });
    add("POST /guilds/join", join);
    add("POST /guilds/leave", leave);
    add("POST /guilds/request", apply);
    add("POST /guilds/accept", answerRequest);
    add("POST /guilds/invite", invite);
    add("POST /guilds/rights", setRights);
    add("GET /guilds/ranking", ranking);
    add("GET /guilds/find", find);
    routes.logins.push_back(addToLogin);
}

} // namespace fc::server
