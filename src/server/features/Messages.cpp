/*
 * Lets members write to each other and keeps each recipient's copy as a Letter of his own. A send
 * request turns its names into a set of reader ids, builds one message and hands it to deliver,
 * which trims the mailbox, stores the copy and pushes it. Opening the inbox returns the letters
 * and clears their isNew flags, which the login record counts as messagesUnread.
 */
#include "foundation/meta/JsonTable.h"
#include "foundation/utils/StringUtils.h"
#include "server/core/Pushes.h"
#include "server/features/Features.h"
#include "server/model/Guild.h"
#include "server/model/Member.h"

#include <algorithm>
#include <set>

namespace fc::server {
namespace {

constexpr int lettersKept = 50;
// Counts the names in the request, not the readers: "guild" is one name, however many fellows it
// reaches.
constexpr std::size_t mostRecipients = 32;
constexpr std::size_t largestTitle = 512;
constexpr std::size_t largestText = 8192;

/// One recipient's copy of a message.
struct Letter {
    static constexpr const char* kind = "letter";

    Id id = 0;
    Id ownerId = 0;
    /// As the client reads it.
    Value message;
    bool isNew = true;

    Value publicJSON() const
    {
        // Works on a copy, so that id and isNew, which differ for each recipient, stay out of the
        // stored message.
        Value json = message;
        json.set("id", std::to_string(id));
        json.set("isNew", isNew);
        return json;
    }
    // Groups letters by owner and orders them by id within the group, which deliver relies on to
    // find the one to drop.
    Index index() const { return {ownerId, static_cast<double>(id)}; }
    static const JsonTable<Letter>& jsonTable()
    {
        static const auto table = JsonTable<Letter>::whole(
            {{"ownerId", &Letter::ownerId}, {"message", &Letter::message}, {"isNew", &Letter::isNew}});
        return table;
    }
};

Record address(const Member& member)
{
    return {{"memberId", std::to_string(member.id)}, {"pseudo", member.pseudo}};
}

/// Guild mates may always write; others only when the recipient's options say so.
bool acceptsMail(World& world, const Member& recipient, const Guild* sendersGuild)
{
    return recipient.data["messagesAllowed"].truthy() ||
           (sendersGuild && Guild::of(world, recipient.id) == sendersGuild);
}

void deliver(World& world, Id ownerId, const Value& message)
{
    // Makes room before creating: an owner with 50 letters loses the one with the lowest id, read
    // or not, and is back at 50 afterwards.
    if (world.count<Letter>({.group = ownerId}) >= lettersKept)
        world.erase<Letter>(world.select<Letter>({.group = ownerId, .limit = 1}).front()->id);
    Letter& letter = world.create<Letter>();
    letter = {letter.id, ownerId, message};
    push(world, ownerId, "message", letter.publicJSON());
}

Value send(Request& request)
{
    World& world = request.world;
    const Member& sender = request.member();
    const Guild* guild = Guild::of(world, sender.id);
    const auto names = StringUtils::split(request.fields["memberIds"].text(), ",");
    require(names.size() <= mostRecipients);

    // A set, so a fellow who is named and also reached through "guild" gets one letter.
    std::set<Id> readers;
    Value::List to;
    for (const std::string& name : names) {
        if (name == "guild" && guild) {
            to.push_back(Record{{"id", "guild"}, {"name", guild->name}});
            for (const Fellow* fellow : guild->members(world))
                if (world.find<Member>(fellow->id))
                    readers.insert(fellow->id);
        } else if (const Member* recipient = world.find<const Member>(Value(name).toInt());
                   recipient && (recipient == &sender || acceptsMail(world, *recipient, guild))) {
            to.push_back(address(*recipient));
            readers.insert(recipient->id);
        }
    }

    // A field that is absent or empty becomes an empty string here, without a call to
    // request.text.
    const auto text = [&](const char* name, std::size_t maxBytes) {
        return request.fields[name].truthy() ? request.text(name, maxBytes) : "";
    };
    const Record data{{"title", text("title", largestTitle)}, {"message", text("message", largestText)}};
    const Record message{
        {"type", "message"}, {"from", address(sender)}, {"to", to}, {"date", world.now}, {"data", data}};
    for (const Id readerId : readers)
        deliver(world, readerId, message);
    // Tells whether every name was accepted, not whether anything was sent: with three names and
    // one refused, two are delivered and ok is false.
    return Record{{"ok", !to.empty() && to.size() == names.size()}};
}

// The client never says what was read, so a letter is new until the inbox has been opened once.
Value inbox(Request& request)
{
    Value::List messages;
    for (Letter* letter : request.world.select<Letter>({.group = request.member().id})) {
        // The copy is taken before the flag is cleared, so this reply still shows the letter as
        // new and the next one does not.
        messages.push_back(letter->publicJSON());
        letter->isNew = false;
    }
    return Record{{"messages", std::move(messages)}};
}

} // namespace

void addMessages(Routes& routes)
{
    routes.add("GET /messages", inbox);
    routes.add("PUT /messages", send);
    routes.logins.push_back([](World& world, Member& member, Value& record) {
        record.set("messagesUnread", std::ranges::count_if(world.select<Letter>({.group = member.id}), &Letter::isNew));
    });
}

} // namespace fc::server
