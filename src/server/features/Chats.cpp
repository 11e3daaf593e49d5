/*
 * Keeps each guild's chat and the requests for money made in it, all through one route that also
 * serves as the poll. A request may post a text, open an ask or answer one; then chat lets the
 * bots answer, ends old asks and returns the lines changed since the client last looked. Each
 * change to a line gives it a fresh change id, which is how clients learn of it. An open ask is
 * held twice, as a ChatLine and as an OpenAsk with the same id, and write and close keep the two
 * in step.
 */
#include "server/features/Chats.h"
#include "server/core/Refusals.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "platform/runtime/Utf8.h"
#include "server/core/Pushes.h"
#include "server/features/Features.h"
#include "server/model/Economy.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"

#include <algorithm>

namespace fc::server {
namespace {

constexpr int linesKept = 100;
constexpr std::size_t largestMessageBytes = 65536;

constexpr int giftsPerAsk = 3;
/// A gift costs the giver nothing. It is worth this much of what the asker's banks hold.
constexpr double giftShare = 0.03;
constexpr double smallestGift = 100;
/// An ask that is not filled also ends after this time.
constexpr double askPeriod = 4 * TimeUtils::HOUR;
constexpr double givePeriod = 10 * TimeUtils::MINUTE;
constexpr double botAnswerDelay = 20 * TimeUtils::SECOND;

/// One item of a guild's chat. Clients ask for the changes after the last that they have seen.
struct ChatLine {
    static constexpr const char* kind = "chatLine";

    Id id = 0;
    Id guildId = 0;
    // The line's own id at first, then a fresh one with each gift and at the end of an ask. The
    // index follows it, so a changed line is selected again for clients that already have it.
    Id changeId = 0;
    Id authorId = 0;
    std::string pseudo;
    std::string type;
    Value data;
    double date = 0;
    /// It stays for a while, so that the clients that show it learn of its end.
    bool deleted = false;
    /// For an ask: from when each giver may give again, by id.
    Record waits;

    bool isOpenAsk() const { return type == game::Data::guildDonationType && !deleted; }
    double waitOf(Id playerId) const { return waits[std::to_string(playerId)].numberOr(0); }
    Index index() const { return {guildId, static_cast<double>(changeId)}; }
    static const JsonTable<ChatLine>& jsonTable()
    {
        using L = ChatLine;
        static const auto table = JsonTable<L>::whole({{"guildId", &L::guildId},
                                                       {"changeId", &L::changeId},
                                                       {"authorId", &L::authorId},
                                                       {"pseudo", &L::pseudo},
                                                       {"type", &L::type},
                                                       {"data", &L::data},
                                                       {"date", &L::date},
                                                       {"deleted", &L::deleted},
                                                       {"waits", &L::waits}});
        return table;
    }
};

/// Lists the open asks, so that a poll need not read the whole chat to find them. It has its line's id.
struct OpenAsk {
    static constexpr const char* kind = "openAsk";

    Id id = 0;
    Id guildId = 0;

    Index index() const { return {guildId, static_cast<double>(id)}; }
    static const JsonTable<OpenAsk>& jsonTable()
    {
        static const auto table = JsonTable<OpenAsk>::whole({{"guildId", &OpenAsk::guildId}});
        return table;
    }
};

std::vector<ChatLine*> openAsks(World& world, const Guild& guild)
{
    // Gathered into a list of its own, so that callers can close asks, which erases OpenAsk
    // records, while they walk it.
    std::vector<ChatLine*> asks;
    for (const OpenAsk* ask : world.select<const OpenAsk>({.group = guild.id}))
        asks.push_back(&world.get<ChatLine>(ask->id));
    return asks;
}

ChatLine& write(World& world, const Guild& guild, Id authorId, const std::string& type, Value data)
{
    // Makes room before adding: with 100 lines kept, excess is 1. Open asks among the selected
    // lines are passed over and no other line goes in their place, so a chat can exceed the limit
    // for a while.
    if (const int excess = world.count<ChatLine>({.group = guild.id}) + 1 - linesKept; excess > 0)
        for (const ChatLine* old : world.select<const ChatLine>({.group = guild.id, .limit = excess}))
            if (!old->isOpenAsk())
                world.erase<ChatLine>(old->id);

    ChatLine& line = world.create<ChatLine>();
    line.guildId = guild.id;
    line.changeId = line.id;
    line.authorId = authorId;
    line.pseudo = world.get<Squad>(authorId).team->name;
    line.type = type;
    line.data = std::move(data);
    line.date = world.now;
    return line;
}

// Expects an ask that is still open. Without the fresh change id, clients that already have the
// line would go on showing it as open.
void close(World& world, ChatLine& ask)
{
    ask.deleted = true;
    ask.changeId = world.nextId();
    world.erase<OpenAsk>(ask.id);
}

// Players and bots both give through here. The caller has checked that the ask is open and that
// this giver may give.
void give(World& world, ChatLine& ask, Fellow& giver)
{
    Member& asker = world.get<Member>(ask.authorId);
    // Comes before the gift is worked out, because the gift depends on the room in the asker's
    // bank.
    Economy::catchUp(world, asker);
    // The client credits what it is told, within the room that its bank has when the player reads the news. Told the
    // whole gift, it would take more than this bank had room for whenever he has spent in between.
    const game::Reward gift{
        .money = std::min(ask.data["quantity"].toNumber() / giftsPerAsk, asker.city.room(game::Currency::MONEY))};
    Economy::credit(asker, gift);
    push(world, asker.id, "guild.money", Record{{"reward", Record{{"money", gift.money}}}});
    ++giver.sent;
    ++Fellow::of(world, asker.id).received;

    // The wait is kept on the ask itself, so a new ask starts with none.
    ask.waits.set(std::to_string(giver.id), world.now + givePeriod);
    ask.data.set("nb", ask.data["nb"].toInt() + 1);
    ask.changeId = world.nextId();
    if (ask.data["nb"].toInt() >= giftsPerAsk)
        close(world, ask);
}

/// Lets the guild's bots answer, one after another, and ends the asks that are too old.
void advanceAsks(World& world, const Guild& guild)
{
    for (ChatLine* ask : openAsks(world, guild)) {
        // Gifts from players count too. With none so far the next is due 20 seconds after the ask,
        // with one after 40, with two after 60, so a poll that comes after a minute can let three
        // bots give in one pass. It is tested anew for each fellow, because give raises the count
        // and may close the ask.
        const auto isDue = [&] {
            return ask->isOpenAsk() && world.now >= ask->date + (ask->data["nb"].toInt() + 1) * botAnswerDelay;
        };
        if (guild.hasBots)
            for (Fellow* fellow : guild.members(world))
                if (isDue() && ask->waitOf(fellow->id) == 0 && world.get<Squad>(fellow->id).memberId == 0)
                    give(world, *ask, *fellow);
        // Tested again, since a bot's gift may just have closed it.
        if (ask->isOpenAsk() && world.now >= ask->date + askPeriod)
            close(world, *ask);
    }
}

void ask(Request& request, const Guild& guild, Fellow& asker)
{
    World& world = request.world;
    require(request.text("m") == "money");
    require(asker.askTime <= world.now + grace, refusals::ASK_TOO_SOON);
    // Keeps a player to one open ask at a time.
    Chats::withdrawAsk(world, guild, asker.id);
    // Counted from the ask and not from its end, so an ask that is filled early does not let the
    // player ask again sooner.
    asker.askTime = world.now + askPeriod;

    // Room for 10000 in the banks makes each gift 300 and the quantity 900. Room for 2000 would
    // make it 60, which is raised to 100. The size is fixed here, though give may still cut a gift
    // to the room left.
    const double gift = std::max(smallestGift, std::round(request.member().city.moneyMax() * giftShare));
    const Record state{{"type", "money"}, {"nb", 0}, {"total", giftsPerAsk}, {"quantity", gift * giftsPerAsk}};
    world.create<OpenAsk>(write(world, guild, asker.id, game::Data::guildDonationType, state).id).guildId = guild.id;
}

void answerAsk(Request& request, const Guild& guild, Fellow& giver)
{
    ChatLine* ask = request.world.find<ChatLine>(request.id("m"));
    // The client's list may be behind, so a line that is gone, has ended or belongs to another
    // guild gets the same refusal.
    require(ask && ask->guildId == guild.id && ask->isOpenAsk(), refusals::ASK_CLOSED);
    require(ask->authorId != giver.id);
    require(ask->waitOf(giver.id) <= request.world.now + grace, refusals::GIVE_TOO_SOON);
    give(request.world, *ask, giver);
}

void post(Request& request, const Guild& guild)
{
    // A poll has no text, and the client posts an empty input too.
    if (Utf8::trim(request.fields["m"].text()).empty())
        return;
    // The trim above serves only the test for emptiness. The text is written with its blanks and
    // cut to the longest message.
    write(request.world, guild, request.member().id, "",
          Utf8::substr(request.text("m", largestMessageBytes), 0, MiniGameGuild::MESSAGE_LONGEST));
}

Record lineJSON(World& world, const ChatLine& line, Id readerId)
{
    if (line.deleted)
        return {{"id", line.id}, {"id2", line.changeId}, {"delete", true}};
    // The time is relative to now: 0 for a line written by this request, negative for an older
    // one.
    Record json{{"id", line.id},    {"id2", line.changeId}, {"i", std::to_string(line.authorId)},
                {"p", line.pseudo}, {"m", line.data},       {"t", line.date - world.now}};
    if (!line.type.empty())
        json.set("type", line.type);
    // Readers are told their own wait and not that of others. It is 0 for one who has not given.
    if (line.isOpenAsk())
        json.slot("m").set("waitTime", line.waitOf(readerId));
    return json;
}

Value chat(Request& request)
{
    World& world = request.world;
    const Guild* guild = Guild::of(world, request.member().id);
    require(guild != nullptr, refusals::NO_GUILD);
    Fellow& fellow = Fellow::of(world, request.member().id);
    const Id seen = request.integer("id", 0, std::numeric_limits<Id>::max());

    if (request.fields["type"] == game::Data::guildDonationType)
        ask(request, *guild, fellow);
    else if (request.fields["type"] == "donations.send")
        answerAsk(request, *guild, fellow);
    else if (request.has("type"))
        throw Err(Err::INVALID_DATA);
    else
        post(request, *guild);
    // Runs after the request's own action and before the lines are selected, so gifts made here
    // are already in this reply.
    advanceAsks(world, *guild);

    auto lines = world.select<ChatLine>({.group = guild->id, .from = seen + 1.0});
    std::ranges::sort(lines, {}, &ChatLine::id);
    Value::List list;
    for (const ChatLine* line : lines)
        list.push_back(lineJSON(world, *line, fellow.id));
    return Record{{"list", std::move(list)}, {"guildAskTime", fellow.askTime}};
}

} // namespace

void Chats::announce(World& world, const Guild& guild, Id playerId, const std::string& type, Value data)
{
    write(world, guild, playerId, type, std::move(data));
}

void Chats::withdrawAsk(World& world, const Guild& guild, Id playerId)
{
    for (ChatLine* ask : openAsks(world, guild))
        if (ask->authorId == playerId)
            close(world, *ask);
}

void Chats::erase(World& world, const Guild& guild)
{
    for (const ChatLine* line : world.select<const ChatLine>({.group = guild.id}))
        world.erase<ChatLine>(line->id);
}

Routes::Handler Chats::withGuildRefusals(Routes::Handler handler)
{
    return [handler = std::move(handler)](Request& request) {
        try {
            return handler(request);
        } catch (const Err& error) {
            // An Err about anything else, such as an unknown type, loses its message and details
            // here. Exceptions that are not an Err pass through uncaught.
            throw error.message.starts_with("guild") ? error : Err(refusals::GUILD_INVALID);
        }
    };
}

void addChats(Routes& routes)
{
    routes.add("POST /chats", Chats::withGuildRefusals(chat));
}

} // namespace fc::server
