/*
 * Sends the guild requests and reads their replies into guild records. A reply that gives the
 * player a guild goes through enter(), which sets a new record on the member; a change to the
 * present guild goes through refresh(), which updates that record in place and signals it. Guilds
 * on show are read by read(), and searches by list(), without touching the member's own guild.
 */
#include "minigames/guilds/MiniGameGuilds.h"

#include "foundation/meta/JsonTable.h"
#include "minigames/MiniGame.h"
#include "minigames/chat/MiniGameChats.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGameServer.h"

#include <algorithm>

// The requests. The dialogs are in MiniGameGuildsDialogs.cpp.
namespace fc::minigames {
namespace {

Record fieldsOf(const MiniGameGuilds::Profile& profile)
{
    return {{"name", profile.name},
            {"description", profile.description},
            {"country", profile.country},
            {"requiresInvitation", profile.requiresInvitation},
            {"requiresRequest", profile.requiresRequest},
            {"requiresPoints", profile.requiresPoints}};
}

// Gives a null value for an empty text, so that the request does not carry an empty string as a
// filter.
Value unlessEmpty(const std::string& text)
{
    return text.empty() ? Value() : Value(text);
}

} // namespace

MiniGameGuilds::MiniGameGuilds(MiniGame& game, std::shared_ptr<MiniGameChats> chats)
    : MiniGameController(game), guildChat(chats ? std::move(chats) : std::make_shared<MiniGameChats>(game))
{}

void MiniGameGuilds::setChatPolling(bool enabled)
{
    // Looks at the guild only at the time of the call; setPlayerGuild() here does not start or
    // stop the polling.
    if (enabled && playerGuild())
        guildChat->startPolling();
    else
        guildChat->stopPolling();
}

void MiniGameGuilds::dispose()
{
    guildChat->dispose();
    MiniGameController::dispose();
}

GuildPtr MiniGameGuilds::handleGuild(GuildPtr guild, const Value& json)
{
    if (!guild)
        guild = std::make_shared<MiniGameGuild>();
    JSONUtils::fromJSON(*guild, json);
    // Ranks again after every read, since the JSON may have changed the members or their scores.
    guild->rankMembersByScore();
    return guild;
}

GuildMemberPtr MiniGameGuilds::handleGuildMember(GuildMemberPtr member, const Value& json)
{
    if (!member)
        member = std::make_shared<MiniGameGuildMember>();
    JSONUtils::fromJSON(*member, json);
    return member;
}

GuildPtr MiniGameGuilds::playerGuild() const
{
    return game.member->me->guild;
}

GuildPtr MiniGameGuilds::setPlayerGuild(GuildPtr guild)
{
    Member& me = *game.member->me;
    me.guild = guild;
    // Dispatched after the assignment, so listeners already find the new guild, or null after a
    // leave.
    me.signalChanged.dispatch();
    return guild;
}

Promise<GuildPtr> MiniGameGuilds::enter(const Promise<Value>& reply)
{
    return reply.then(this, [this](const Value& json) {
        const GuildPtr guild = handleGuild(nullptr, json);
        // Set before setPlayerGuild(), whose listeners would otherwise see a guild not yet marked
        // complete.
        guild->complete = true;
        return setPlayerGuild(guild);
    });
}

Promise<> MiniGameGuilds::refresh(const Promise<Value>& reply)
{
    return reply.then(this, [this](const Value& json) {
        // The guild is looked up when the reply arrives, not when the request leaves. If the
        // player has none by then, the reply is dropped.
        if (const GuildPtr guild = playerGuild())
            handleGuild(guild, json)->signalChanged.dispatch();
    });
}

Promise<GuildPtr> MiniGameGuilds::create(const Profile& profile)
{
    // The same path serves both: PUT founds a guild here, and POST changes it in update().
    return enter(game.server->put("/guilds", fieldsOf(profile)));
}

Promise<GuildPtr> MiniGameGuilds::join(const std::string& guildId)
{
    return enter(game.server->post("/guilds/join", {{"guildId", guildId}}));
}

Promise<> MiniGameGuilds::request(const std::string& guildId)
{
    // The member's guild stays as it is, since a request alone does not make him a member.
    return game.server->post("/guilds/request", {{"guildId", guildId}});
}

Promise<> MiniGameGuilds::leave()
{
    // Named, so that the leave of a guild that another device has left already leaves the next one alone.
    Record fields;
    if (const GuildPtr guild = playerGuild())
        fields.set("guildId", guild->guildId);
    // The local guild is cleared only once the server has agreed; a refusal leaves it in place.
    return game.server->post("/guilds/leave", fields).then(this, [this] { setPlayerGuild(nullptr); });
}

Promise<GuildPtr> MiniGameGuilds::load(const std::string& guildId, GuildPtr guild)
{
    return read(guildId, std::move(guild), {});
}

Promise<GuildPtr> MiniGameGuilds::loadAgain(const std::string& guildId, GuildPtr guild)
{
    // Differs from load() only in naming the refusal that is expected.
    return read(guildId, std::move(guild), RequestOptions{.expectedRefusal = guildGone});
}

Promise<GuildPtr> MiniGameGuilds::read(const std::string& guildId, GuildPtr guild, const RequestOptions& options)
{
    return game.server->get("/guilds", {{"guildId", guildId}}, options)
        .then(this, [guild = std::move(guild)](const Value& json) {
            // A given record is filled in place and returned, so views that hold it see the new
            // values; with null, a new one is made.
            GuildPtr loaded = handleGuild(guild, json);
            loaded->complete = true;
            return loaded;
        });
}

Promise<> MiniGameGuilds::update(const Profile& profile)
{
    return refresh(game.server->post("/guilds", fieldsOf(profile)));
}

Promise<> MiniGameGuilds::memberSetRights(const std::string& memberId, int rights)
{
    // The reply is read into the player's guild. A kick takes this way too, with rights of -1.
    return refresh(game.server->post("/guilds/rights", {{"memberId", memberId}, {"rights", rights}}));
}

Promise<> MiniGameGuilds::memberInvite(const std::string& memberId)
{
    return game.server->post("/guilds/invite", {{"memberId", memberId}});
}

Promise<> MiniGameGuilds::memberAccept(const std::string& memberId, bool accept)
{
    return game.server->post("/guilds/accept", {{"memberId", memberId}, {"accept", accept}});
}

Promise<MiniGameGuilds::Guilds> MiniGameGuilds::list(const std::string& uri, Record params, Guilds results)
{
    // The reply's guilds go behind those passed in, each as a new record. With 20 results and a
    // reply of 20 the caller gets 40; a guild present in both appears twice.
    return game.server->get(uri, std::move(params)).then(this, [results](const Value& reply) mutable {
        for (const Value& json : reply["list"].list())
            results.push_back(handleGuild(nullptr, json));
        return results;
    });
}

Promise<MiniGameGuilds::Guilds> MiniGameGuilds::ranking(const std::string& country, int offset, int limit,
                                                        Guilds results)
{
    // A limit of 0 or less is sent as null.
    const Record params{{"country", unlessEmpty(country)}, {"offset", offset}, {"limit", limit > 0 ? limit : Value()}};
    return list("/guilds/ranking", params, std::move(results)).then(this, [](Guilds guilds) {
        // Sorts the earlier results together with the new ones, highest points first. Unset points
        // count as 0, and ties keep their order: 50, unset and 80 become 80, 50 and unset.
        std::ranges::stable_sort(guilds, std::greater(),
                                 [](const GuildPtr& guild) { return isSet(guild->points) ? guild->points : 0; });
        return guilds;
    });
}

Promise<MiniGameGuilds::Guilds> MiniGameGuilds::find(const std::string& refOrName, int offset, int limit,
                                                     Guilds results)
{
    // Unlike ranking(), this keeps the order of the replies and sends the limit as given.
    return list("/guilds/find", {{"search", unlessEmpty(refOrName)}, {"offset", offset}, {"limit", limit}},
                std::move(results));
}

} // namespace fc::minigames
