/*
 * Puts guild operations behind confirmations and dialogs, and gives the caller a promise for the
 * outcome. The simple confirmations chain the operation on confirm(), so nothing is sent until
 * that promise resolves. The two edit dialogs settle a Deferred from their form's callbacks, or
 * reject it with Err::CANCELLED on closing, while the request list resolves when it closes.
 * Callbacks hold the dialog or view by reference and name it as their owner, since it may be gone
 * when a reply arrives.
 */
#include "minigames/MiniGame.h"
#include "minigames/MiniGameUI.h"
#include "minigames/guilds/MiniGameGuilds.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "minigames/view/guilds/VMiniGameGuildEdit.h"
#include "minigames/view/guilds/VMiniGameGuildMemberEdit.h"
#include "minigames/view/guilds/VMiniGameGuildRequestList.h"
#include "minigames/view/theme/MiniGameTheme.h"

namespace fc::minigames {

Promise<> MiniGameGuilds::confirm(std::string_view key)
{
    return game.ui->showConfirm(game.lang->t(key));
}

Promise<> MiniGameGuilds::showLeaveConfirm()
{
    // leave() is called inside the continuation, so the loading modal covers the request and not
    // the question before it.
    return confirm("lib.guilds.leave.confirm").then(this, [this] { return game.ui->withLoadingModal(leave()); });
}

Promise<GuildPtr> MiniGameGuilds::showJoinConfirm(const std::string& guildId)
{
    // The id is captured by copy: the caller's string may be gone by the time the player answers.
    return confirm("lib.guilds.join.confirm").then(this, [this, guildId] {
        return game.ui->withLoadingModal(join(guildId));
    });
}

Promise<> MiniGameGuilds::showRequestConfirm(const std::string& guildId)
{
    // The alert is chained on the request itself, so a request that fails skips it and the caller
    // gets the error.
    return confirm("lib.guilds.request.confirm")
        .then(this, [this, guildId] { return request(guildId); })
        .then(this, [this] { return game.ui->showAlert(game.lang->t("lib.guilds.request.sent")); });
}

// Also serves the kick button of showMemberEdit(), which waits for this promise before it hides
// its own dialog.
Promise<> MiniGameGuilds::showMemberKickConfirm(const std::string& memberId)
{
    return confirm("lib.guilds.kick.confirm").then(this, [this, memberId] { return memberKick(memberId); });
}

Promise<> MiniGameGuilds::showMemberInviteConfirm(const std::string& memberId)
{
    return confirm("lib.guilds.invite.confirm").then(this, [this, memberId] { return memberInvite(memberId); });
}

Promise<GuildPtr> MiniGameGuilds::showCreate()
{
    // Null stands for a guild that does not exist yet: it selects the creation title, and create()
    // instead of update().
    return showEditDialog(nullptr);
}

Promise<> MiniGameGuilds::showEdit()
{
    return showEditDialog(playerGuild());
}

scene::Texture MiniGameGuilds::getEditCurrency(const GuildPtr&) const
{
    return {};
}

std::vector<std::string> MiniGameGuilds::getEditCountries() const
{
    return game.options.countries;
}

Promise<GuildPtr> MiniGameGuilds::showEditDialog(const GuildPtr& guild)
{
    const auto form = game.theme().createGuildEdit();
    const auto title = game.lang->t(guild ? "lib.guilds.edit.dialog" : "lib.guilds.create.dialog");
    const auto dialog = game.theme().createDialogWithView("guilds.edit", title, form);
    dialog->isModal = true;

    const Deferred<GuildPtr> flow;
    const auto submit = [this, guild, flow, &shown = *dialog](const Profile& profile) {
        // Both branches must give a guild: create() brings the new one, while the result of
        // update() is replaced by the guild that was passed in.
        const Promise<GuildPtr> saved = guild ? update(profile).thenReturn(guild) : create(profile);
        return game.ui->withLoadingModal(saved).then(&shown, [this, flow, &shown](const GuildPtr& result) {
            game.ui->hideDialog(shown, true);
            flow.resolve(result);
        });
    };
    form->setup({.member = game.member->me,
                 .guild = guild,
                 .countries = getEditCountries(),
                 .price = getEditPrice(guild),
                 .currency = getEditCurrency(guild),
                 .submitFn = {this, submit}});
    // Closing the dialog without saving must settle the promise too, or the caller would wait
    // forever.
    dialog->signalClosed.add(this, [flow] { flow.reject(Err::CANCELLED); });
    game.ui->showDialog(dialog, true);
    return flow.promise();
}

Promise<> MiniGameGuilds::showMemberEdit(const GuildMemberPtr& member)
{
    const auto form = game.theme().createGuildMemberEdit();
    const auto dialog = game.theme().createDialogWithView("guilds.member", member->pseudo, form);
    dialog->isModal = true;

    const Deferred<> flow;
    // Shared by the kick and the change of rights. Either outcome is passed on to flow, but hiding
    // is chained on success alone, so a change that fails leaves the dialog open.
    const auto finish = [this, flow, &shown = *dialog](const Promise<>& change) {
        change.then(
            this, [flow] { flow.resolve(); }, [flow](const Err& error) { flow.reject(error); });
        return change.then(&shown, [this, &shown] { game.ui->hideDialog(shown, true); });
    };
    // Only a reference here, but the lambdas below capture it by copy, which copies the string
    // itself. They stay valid whatever becomes of the member's record.
    const std::string& id = member->memberId;
    const GuildPtr guild = playerGuild();
    // The limit is the player's own rights in the guild, not those of the edited member: a player
    // with rights 2 gives the form a rightsMax of 2. Without a guild it is 0.
    form->setup({.rightsMax = guild ? guild->getRights(game.member->me->memberId) : 0,
                 .member = member,
                 .kickFn = {this, [this, finish, id] { return finish(showMemberKickConfirm(id)); }},
                 .submitFn = {this, [this, finish, id](int rights) { return finish(memberSetRights(id, rights)); }}});
    dialog->signalClosed.add(this, [flow] { flow.reject(Err::CANCELLED); });
    // Kicked by another member, or on another device of the player, he is no longer there to edit: a change of him is
    // refused, and the dialog would offer it again and again.
    if (guild)
        guild->signalChanged.add(dialog.get(), [this, kept = std::weak_ptr(guild), id, &shown = *dialog] {
            // Held weakly: the guild holds this listener.
            if (const GuildPtr changed = kept.lock(); changed && !changed->getMember(id))
                game.ui->hideDialog(shown, true);
        });
    game.ui->showDialog(dialog, true);
    return flow.promise();
}

Promise<> MiniGameGuilds::showRequestsList(const GuildPtr& guild, Callback<void(const GuildMemberPtr&)> showProfile)
{
    // The dialog takes its rows from guild->requests, so it is built only after the load has
    // resolved. If the load fails, no dialog opens.
    return game.ui->withLoadingModal(load(guild->guildId, guild))
        .then(this,
              [this, guild, showProfile = std::move(showProfile)] { return showRequestsDialog(guild, showProfile); });
}

Promise<> MiniGameGuilds::showRequestsDialog(const GuildPtr& guild,
                                             const Callback<void(const GuildMemberPtr&)>& showProfile)
{
    const auto view = game.theme().createGuildRequestList();
    const auto dialog =
        game.theme().createDialogWithView("guilds.requests", game.lang->t("lib.guilds.request.list"), view);

    // Removes the request from the guild as well as from the view, so that reopening the dialog on
    // the same guild object does not start from the old row. Rows are matched by memberId, not by
    // pointer, so a second record of the same member goes too.
    const auto dropRow = [guild, &rows = *view](const GuildMemberPtr& member) {
        std::erase_if(guild->requests, [&](const auto& other) { return other->memberId == member->memberId; });
        rows.setup({.requests = guild->requests});
    };
    const auto accept = [this, dropRow, rows = Owner(view.get())](const GuildMemberPtr& member) {
        // A request that cannot be accepted any more is done with all the same.
        const auto send = [this, member] { return memberAccept(member->memberId, true).silent(); };
        // The row is dropped only after the confirmation has resolved and the sending has ended,
        // whether or not the server took it. The player's guild is looked up when accept is
        // called, before the answer, and may be null.
        return game.ui
            ->showConfirm(game.lang->t("lib.guilds.accept.confirm"), {.title = game.lang->t("lib.guilds.accept")})
            .then(this, send)
            .then(rows, [guild = playerGuild(), dropRow, member] {
                if (guild)
                    guild->complete = false;
                dropRow(member);
            });
    };
    // Unlike accept, this asks nothing and does not silence a failure: if the refusal cannot be
    // sent, the row stays and can be tried again.
    const auto reject = [this, dropRow, rows = Owner(view.get())](const GuildMemberPtr& member) {
        return memberAccept(member->memberId, false).then(rows, [dropRow, member] { dropRow(member); });
    };
    view->setup({.requests = guild->requests,
                 .acceptFn = {this, accept},
                 .rejectFn = {this, reject},
                 .profileFn = showProfile});

    // There is no result to cancel here, so closing resolves the promise instead of rejecting it.
    const Deferred<> closed;
    dialog->signalClosed.add(this, [closed] { closed.resolve(); });
    game.ui->showDialog(dialog, true);
    return closed.promise();
}

} // namespace fc::minigames
