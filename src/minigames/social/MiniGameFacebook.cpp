/*
 * Puts the game's own rules in front of the platform's Facebook service. Sharing, stories and the
 * friend picker first pass through checkConnection(), which links the account again when needed,
 * and only then reach the service. Dialogs are turned into promises that settle on the player's
 * choice or on closing. The friends list belongs to the current member and is replaced by each
 * successful load, while the player's own profile is built once and kept here.
 */
#include "minigames/social/MiniGameFacebook.h"

#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameUI.h"
#include "minigames/assets/MiniGameAssets.h"
#include "minigames/authentificator/MiniGameAuthentificator.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGameServer.h"
#include "minigames/view/social/VMiniGameFacebookFriendsDialog.h"
#include "minigames/view/social/VMiniGameFacebookRequestsDialog.h"
#include "minigames/view/social/VMiniGameFacebookShareDialog.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "multiplatform/network/NetworkAPI.h"
#include "multiplatform/twitter/TwitterAPI.h"
#include "ui/text/Text.h"

#include <algorithm>

// Friends, dialogs and sharing. The requests are in MiniGameFacebookRequests.cpp.
namespace fc::minigames {

using multiplatform::FacebookFriend;

namespace {

Log& logger = Log::named("minigames.MiniGameFacebook");

} // namespace

multiplatform::FacebookAPI& MiniGameFacebook::service() const
{
    // The service must exist: the pointer is dereferenced without a test, so callers need a
    // platform that provides Facebook.
    return *game.external.facebook();
}

void MiniGameFacebook::init()
{
    // A request that arrives during play opens the requests dialog, but nothing is shown if none
    // turns out to be pending.
    service().signalRequestReceived.add(this, [this] { showIncomingRequests(); });
}

const MiniGameFacebook::Friends& MiniGameFacebook::friends() const
{
    return game.member->me->facebookFriends;
}

MiniGameFacebook::Friend MiniGameFacebook::me()
{
    if (self_)
        return self_;
    const Member& member = *game.member->me;
    const auto listed = std::ranges::find_if(
        friends(), [&](const Friend& one) { return one->id == "me" || one->id == member.facebookId; });
    // Without a linked id, a listed entry is ignored and the player gets the profile "me", named
    // by the pseudo or else "Anonymous". The result is kept in self_, so a later link or change of
    // pseudo does not rebuild it.
    if (!member.facebookId.empty() && listed != friends().end())
        return self_ = *listed;
    self_ = std::make_shared<FacebookFriend>();
    self_->id = member.facebookId.empty() ? "me" : member.facebookId;
    self_->name = member.pseudo.empty() ? "Anonymous" : member.pseudo;
    return self_;
}

MiniGameFacebook::Friend MiniGameFacebook::getFriend(const std::string& friendId) const
{
    return game.member->getFacebookFriend(friendId);
}

Promise<> MiniGameFacebook::loadFriends()
{
    return service().getFriends().then(this, [this](const Value& listed) {
        // The list is cleared only once the reply is here, so a failed load leaves the former
        // friends in place.
        Friends& list = game.member->me->facebookFriends;
        list.clear();
        for (const Value& record : listed.list())
            list.push_back(std::make_shared<FacebookFriend>(record));
    });
}

Promise<bool> MiniGameFacebook::updateFriends()
{
    return loadFriends().thenReturn(true).otherwise(this, [](const Err& error) {
        logger.warn("updateFriends: failed", error);
        return false;
    });
}

Promise<> MiniGameFacebook::facebookReconnection()
{
    return game.server->authentificator->linkFacebook(true);
}

Promise<> MiniGameFacebook::checkConnection()
{
    // The network is tested first, so being offline rejects at once instead of starting a link to
    // the account.
    if (!game.external.network()->isConnected())
        return rejectedWith(Err::NETWORK_NOT_CONNECTED);
    // A member who was never linked and one whose session has lapsed take the same road. With a
    // valid session this resolves without asking the server.
    return game.member->me->facebookId.empty() || !service().isSessionValid() ? facebookReconnection() : resolved();
}

template <class Dialog, class Choice>
Promise<Choice> MiniGameFacebook::choose(const std::shared_ptr<Dialog>& dialog, const Choice& offered)
{
    const Deferred<Choice> choice;
    // setup() hands this callback to the dialog itself, so it refers to the dialog without owning
    // it. Resolving with the promise of hideDialog() makes the choice wait until the dialog has
    // been hidden.
    const auto select = [this, choice, &shown = *dialog](const Choice& chosen) {
        choice.resolve(game.ui->hideDialog(shown, true).thenReturn(chosen));
    };
    dialog->setup({offered, {this, select}});
    dialog->signalClosed.add(this, [choice] { choice.reject(Err::CANCELLED); });
    game.ui->showDialog(dialog, true);
    return choice.promise();
}

Promise<MiniGameFacebook::Friends> MiniGameFacebook::showSelectFriends()
{
    // The first call relies on a default Promise counting as completed. The stored promise covers
    // the connection check and the loading as well as the dialog, so a second call during any of
    // these opens no second picker.
    if (!selectingFriends_.completed())
        return selectingFriends_;
    const auto ensureFriends = [this] {
        // Friends are fetched, after asking for the permission, only while the list is empty.
        // Otherwise the picker offers the list as last loaded.
        return friends().empty()
                   ? service().withPermissions("user_friends").then(this, [this] { return loadFriends(); })
                   : resolved();
    };
    return selectingFriends_ =
               checkConnection()
                   .then(this, ensureFriends)
                   .then(
                       this, [this] { return choose(game.theme().createFacebookFriendsDialog(), friends()); },
                       []() -> Promise<Friends> { return rejectedWith(Err::CANCELLED); });
}

Promise<FacebookRequests> MiniGameFacebook::showRequests(const FacebookRequests& requests)
{
    // While a dialog is open, the requests passed by a further call are not shown: the caller gets
    // the choice made among the first ones.
    if (selectingRequests_.completed())
        selectingRequests_ = choose(game.theme().createFacebookRequestsDialog(), requests);
    return selectingRequests_;
}

std::string MiniGameFacebook::publicUrl() const
{
    return game.config["fbPublicUrl"].textOr(game.config["publicUrl"].textOr());
}

std::string MiniGameFacebook::publicParams() const
{
    const Value& version = game.config["fbPublicVersion"];
    // A version of 3 gives "?v=3"; a missing one adds nothing to the picture's name.
    return version.truthy() ? "?v=" + version.toText() : "";
}

Promise<Value> MiniGameFacebook::share(const std::string& type, const Share& post)
{
    // The action and the event are recorded only after the service has accepted the post. "total"
    // counts the player's friends, not the recipients.
    return checkConnection()
        .then(this, [this, post] { return service().share(post); })
        .then(this, [this, type, to = post.to](const Value& reply) {
            game.member->addAction("/facebook/share", {{"total", friends().size()}, {"type", type}});
            game.external.analytics()->event("facebook", "share_" + type, Record{{"to", to}});
            return reply;
        });
}

Promise<> MiniGameFacebook::tweet(const std::string& type, const std::string& message, const std::string& url)
{
    // The promise does not follow the tweet: it is resolved as soon as the call has been made.
    game.external.twitter()->tweet(message, url);
    game.external.analytics()->event("twitter", "tweet_" + type);
    return resolved();
}

Promise<bool> MiniGameFacebook::showShare(const std::string& type, const ShareOptions& options)
{
    // A type "win" and the part "postTitle" read "fb.share.win.postTitle". This lambda holds the
    // arguments by reference, so it may only be called before showShare() returns; that is why the
    // tweet's text is built when the callback is created, not when it runs.
    const auto text = [&](const char* part) {
        return game.lang->t("fb.share." + type + '.' + part, options.textParams);
    };
    const Share post{.title = text("postTitle"),
                     .message = text("postText"),
                     .url = game.config["mainUrl"].textOr() + options.uri,
                     .picture = options.picture.empty()
                                    ? publicUrl() + "facebook/share/" + type + ".jpg" + publicParams()
                                    : options.picture,
                     .to = options.to,
                     .ref = options.ref};

    const auto dialog =
        game.ui->getDialog<VMiniGameFacebookShareDialog>([this] { return game.theme().createFacebookShareDialog(); });
    dialog->title->setText(text("dialogTitle"));
    dialog->message->setText(text("dialogText"));
    dialog->addImageLoader(getShareTexture(type));

    const Deferred<bool> shared;
    // Runs only after the share or the tweet has succeeded. A failed share neither hides the
    // dialog nor settles the promise, which then waits for another attempt or for the dialog to
    // close.
    const auto finish = [this, shared, &shown = *dialog] {
        game.ui->hideDialog(shown);
        shared.resolve(true);
    };
    dialog->setup({.shareFn = {this, [=, this] { return share(type, post).then(this, finish); }},
                   .tweetFn = {this, [=, this, message = text("tweet")] {
                                   return tweet(type, message, post.url).then(this, finish);
                               }}});
    dialog->signalClosed.add(this, [shared] { shared.resolve(false); });
    game.ui->showDialog(dialog, false);
    return shared.promise();
}

Promise<scene::Texture> MiniGameFacebook::getShareTexture(const std::string& type)
{
    return game.assets->loadTexture("fb/" + type);
}

void MiniGameFacebook::giveShareTexture(const std::string& type, const scene::Texture&)
{
    // The asset is found by name alone, so the name must be built exactly as in getShareTexture().
    game.assets->unloadTexture("fb/" + type);
}

Promise<Value> MiniGameFacebook::openGraph(const Story& story)
{
    // Tested before checkConnection(), which would start linking a member who has no id. A story
    // thus never causes a first link, though it may renew a lapsed session.
    if (game.member->me->facebookId.empty())
        return rejectedWith(Err::FACEBOOK_SESSION_REQUIRED);
    return checkConnection().then(this, [this, story] { return service().openGraph(story); });
}

Promise<Value> MiniGameFacebook::openGraphType(const std::string& type, const std::string& action,
                                               const std::string& object, const Value& textParams,
                                               const std::string& path)
{
    // A type "goal" reads "fb.og.goal.title" and "fb.og.goal.text", and takes the picture
    // "facebook/opengraph/goal.jpg" under the public address.
    return openGraph({.title = game.lang->t("fb.og." + type + ".title", textParams),
                      .image = publicUrl() + "facebook/opengraph/" + type + ".jpg" + publicParams(),
                      .description = game.lang->t("fb.og." + type + ".text", textParams),
                      .action = action,
                      .object = object,
                      .path = path});
}

} // namespace fc::minigames
