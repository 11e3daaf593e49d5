/*
 * Keeps the member's inbox in step with the server and runs the dialogs for reading and writing
 * mail. Pushed records and the full list both go through handleMessage, which merges them into the
 * one inbox that hangs on the current member. Showing the inbox loads the list first and then
 * resets the unread count. New messages and replies both start as a draft, which showWrite puts in
 * a dialog and sendDraft passes on to sendMessage.
 */
#include "minigames/messages/MiniGameMessages.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/StringUtils.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameUI.h"
#include "minigames/guilds/MiniGameGuilds.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/server/MiniGameServer.h"
#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "minigames/view/messages/VMiniGameInbox.h"
#include "minigames/view/messages/VMiniGameInboxWrite.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "platform/runtime/Utf8.h"

#include <algorithm>
#include <fmt/format.h>

namespace fc::minigames {
namespace {

// Raises a counter that follows the reply mark, or adds one. With the mark "Re: ", "T" becomes
// "Re: T". "Re: T" has no counter, so it falls through the loop and gets "(2)". In "Re: (2) T" the
// bracket opens at 4 and closes at 6, 2 is raised to 3, and the rest from 8 on is kept: "Re: (3)
// T". Text before the mark stays, so "Fwd: Re: (2) T" gives "Fwd: Re: (3) T".
std::string replyTitle(const std::string& title, const std::string& re)
{
    // The index may equal the title's length, where a string yields a null character, so a title
    // that ends in the mark is no special case.
    const auto afterBlank = [&](std::size_t at) { return title[at] == ' ' ? at + 1 : at; };
    for (auto at = title.find(re); at != title.npos; at = title.find(re, at + 1)) {
        const std::size_t open = afterBlank(at + re.size());
        const std::size_t close = title.find_first_not_of("0123456789", open + 1);
        // At least one digit must stand between the brackets: "Re: () T" is not taken for a
        // counter.
        if (title[open] == '(' && close != title.npos && close > open + 1 && title[close] == ')')
            return fmt::format("{}{}({}) {}", title.substr(0, at), re, numberText(parseInt(title.substr(open + 1)) + 1),
                               title.substr(afterBlank(close + 1)));
    }
    // Dropping every mark before adding the numbered one turns "Re: Re: T" into "Re: (2) T" too.
    return title.starts_with(re) ? re + "(2) " + StringUtils::replaceAll(title, re, "") : re + title;
}

// Cuts each line into pieces of the given width: a line of 45 characters starts pieces at 0, 20
// and 40, the last one 5 long. An empty line has no piece and so vanishes from the quote.
std::string quote(const MiniGameInboxMessage& message)
{
    constexpr std::size_t width = MiniGameInboxMessage::REPLY_LINE_LENGTH;
    std::string quoted = "\n\n\n" + (message.from ? message.from->name : "") + '\n';
    // Lines end at line feeds as well as at carriage returns: the game's text fields write line feeds, and a line
    // feed left inside a quoted piece would start a line without its quote mark and shorten the pieces after it.
    for (const auto& line : StringUtils::split(StringUtils::replaceAll(message.text, "\n", "\r"), "\r"))
        for (std::size_t first = 0; first < Utf8::length(line); first += width)
            quoted += '>' + Utf8::substr(line, first, width) + '\n';
    return quoted;
}

} // namespace

MiniGameMessages::MiniGameMessages(MiniGame& game) : MiniGameController(game)
{
    game.polling->registerByType("message").add(this, [this](const Value& item) { onPushed(item); });
}

// Nothing is checked for null here, so the member and its inbox must exist before a record arrives
// or a dialog is asked for.
MiniGameInbox& MiniGameMessages::inbox() const
{
    return *game.member->me->inbox;
}

// A known id is updated in place, which keeps the pointers that views and callers hold pointing at
// the current message. A new entry is made only for the type "message"; a record of another type
// can still update a message that is already there.
InboxMessagePtr MiniGameMessages::handleMessage(const Value& record)
{
    InboxMessagePtr message = inbox().getMessage(record["id"].textOr());
    if (!message && record["type"] == "message")
        message = inbox().messages.emplace_back(std::make_shared<MiniGameInboxMessage>());
    if (message)
        JSONUtils::fromJSON(*message, record);
    return message;
}

void MiniGameMessages::onPushed(const Value& item)
{
    const InboxMessagePtr message = handleMessage(item["data"]);
    // The login's own count includes what was waiting.
    if (message && message->isNew && !item["isOffline"].truthy()) {
        // The count goes up before the signal, so that listeners read the new number.
        ++inbox().unread;
        inbox().signalReceived.dispatch(message);
    }
}

Promise<std::vector<InboxMessagePtr>> MiniGameMessages::getMessages()
{
    return game.server->get("/messages").then(this, [this](const Value& reply) {
        for (const Value& record : reply["messages"].list())
            handleMessage(record);
        // The sort comes after the merge because new records are appended, wherever their date
        // belongs. Messages of equal date keep their order, and one whose date is not set sorts as
        // 0.
        std::ranges::stable_sort(inbox().messages, {}, [](const InboxMessagePtr& message) {
            return isSet(message->date) ? message->date : 0;
        });
        return inbox().messages;
    });
}

Promise<> MiniGameMessages::sendMessage(const std::vector<std::string>& to, const std::string& title,
                                        const std::string& message)
{
    // The ids travel as one text, "12,guild" for a member and the player's guild, so an id must
    // not contain a comma.
    const Record fields{{"memberIds", fmt::format("{}", fmt::join(to, ","))}, {"title", title}, {"message", message}};
    return game.server->put("/messages", fields).then(this, [this](const Value& reply) {
        // The request itself succeeded here, so this is told with an alert and does not reject. A
        // failed request does reject, and is left to the caller.
        return reply["ok"] == false ? game.ui->showAlert(game.lang->t("lib.inbox.undelivered")) : resolved();
    });
}

Promise<MiniGameMessages::Recipients> MiniGameMessages::getEligibleRecipients()
{
    const GuildPtr guild = game.member->me->guild;
    if (!guild)
        return {};
    // More than one member means that the list is already there. A shorter one is loaded, unless
    // the game has no guild controller to load it with. The continuation reads the captured guild
    // rather than the load's result, so it relies on that very object being filled.
    const bool isKnown = guild->members.size() > 1 || !game.guilds;
    return (isKnown ? resolvedWith(guild) : game.guilds->load(guild->guildId, guild)).then(this, [this, guild] {
        Recipients recipients{getRecipientFrom(*guild)};
        for (const auto& member : guild->members)
            recipients.push_back(getRecipientFrom(*member));
        return recipients;
    });
}

// A guild with the id 7 and no name is shown as "#7", followed by the translated word for guild in
// brackets. The player may have no guild, hence the test before the ids are compared.
MiniGameInboxRecipient MiniGameMessages::getRecipientFrom(const MiniGameGuild& guild) const
{
    const GuildPtr& own = game.member->me->guild;
    const std::string name = guild.name.empty() ? '#' + guild.guildId : guild.name;
    return {own && own->guildId == guild.guildId ? "guild" : guild.guildId,
            name + " (" + game.lang->t("lib.general.guild") + ')'};
}

// Appends without looking for duplicates. The list must not be the message's own: a vector can't
// insert a range of itself.
void MiniGameMessages::addRecipients(MiniGameInboxMessage& message, const Recipients& recipients)
{
    message.to.insert(message.to.end(), recipients.begin(), recipients.end());
}

void MiniGameMessages::replyTo(const MiniGameInboxMessage& message, MiniGameInboxMessage& reply, const std::string& re,
                               bool includeQuote)
{
    // The sender goes first, then everybody the message was addressed to. Nobody is filtered out,
    // and whatever the reply already held stays.
    if (message.from)
        reply.to.push_back(*message.from);
    addRecipients(reply, message.to);
    reply.title = replyTitle(message.title, re);
    if (includeQuote)
        reply.text = quote(message);
}

Promise<> MiniGameMessages::showInbox(const InboxMessagePtr& opened)
{
    return getMessages().then(this, [this, opened] {
        // The reset waits for the list: if loading fails, the count stays and no dialog opens.
        inbox().unread = 0;
        inbox().signalChanged.dispatch();

        const auto view = game.theme().createInbox();
        const auto dialog = game.theme().createDialogWithView("inbox", game.lang->t("lib.inbox.title"), view);
        view->setup({.member = game.member->me,
                     .writeFn = {this, [this] { return showNewMessage(); }},
                     .replyFn = {this, [this](const InboxMessagePtr& message) { return showReplyMessage(*message); }}});
        return game.ui->showDialog(dialog, true).then(this, [view, opened] {
            if (opened)
                view->showMessage(opened);
        });
    });
}

Promise<> MiniGameMessages::showNewMessage(const Recipients& to)
{
    const auto draft = std::make_shared<MiniGameInboxMessage>();
    addRecipients(*draft, to);
    return showWrite(draft);
}

Promise<> MiniGameMessages::showReplyMessage(const MiniGameInboxMessage& message)
{
    const auto draft = std::make_shared<MiniGameInboxMessage>();
    // The message is read in full before this call returns, so the caller's reference need not
    // outlive it. Only the draft is shared with the dialog.
    replyTo(message, *draft, game.lang->t("lib.inbox.re"), false);
    return showWrite(draft);
}

Promise<> MiniGameMessages::showWrite(const InboxMessagePtr& draft)
{
    return getEligibleRecipients().then(this, [this, draft](const Recipients& eligible) {
        const auto view = game.theme().createInboxWrite();
        const std::string title = draft->title.empty() ? game.lang->t("lib.inbox.new") : draft->title;
        const auto dialog = game.theme().createDialogWithView("inbox.write", title, view);
        // The dialog is captured by reference, since its view keeps this function and a shared
        // pointer would make the two hold each other. The dialog is therefore also the owner of
        // the continuation that hides it.
        const auto send = [this, &shown = *dialog](const InboxMessagePtr& message) {
            return sendDraft(*message).then(&shown, [this, &shown] { game.ui->hideDialog(shown, true); });
        };
        view->setup({.eligible = eligible, .message = draft, .sendFn = {this, send}});
        return game.ui->showDialog(dialog, true).then(this, [view] {
            // The dialog may have been closed by the time this runs, and then there is nothing to
            // focus.
            if (view->stage())
                view->focus();
        });
    });
}

Promise<> MiniGameMessages::sendDraft(const MiniGameInboxMessage& draft)
{
    return sendMessage(draft.toIds(), draft.title, draft.text).otherwise(this, [this](const Err& error) {
        game.errors->handleWarning(error, "Could not send message.", "Message");
        // Thrown again so that the step that hides the dialog is passed over: after a failure the
        // draft stays on screen.
        throw error;
    });
}

} // namespace fc::minigames
