/*
 * Connects the portable graph API to the device's social extension, which owns authentication,
 * permissions and dialogs. A login authenticates if needed, copies the extension's token and
 * expiry into the base's session, then reads the profile to prove that the session works.
 * Permission checks ask the extension directly, and refused permission dialogs are swallowed so
 * that the caller's flow goes on.
 */
#include "multiplatform/facebook/FacebookAPIMobile.h"

#include "foundation/log/Log.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/facebook/ProfilePictures.h"
#include "multiplatform/facebook/SocialExtensionInstance.h"

#include <algorithm>

namespace fc::multiplatform {

namespace {

Log& logger = Log::named("multiplatform.FacebookAPIMobile");

constexpr const char* publishActions = "publish_actions";

/// To the game, a dialog that fails is one that the player cancelled.
template <class T = void, class F>
Promise<T> showDialog(const Owner& owner, F show)
{
    // Callers pass lambdas that borrow their arguments by reference, so `show` has to run before
    // this function returns.
    return askExtension<T>(owner, show).otherwise(owner, [](const Err& error) -> Promise<T> {
        logger.info("dialog ended:", error);
        return rejectedWith(Err::CANCELLED);
    });
}

} // namespace

FacebookAPIMobile::FacebookAPIMobile(extensions::SocialNetwork& extension, std::string appId, std::string appName,
                                     std::string graphPrefix)
    : FacebookAPI(std::move(appId), std::move(appName), std::move(graphPrefix)),
      extension_(SocialExtensionInstance::instance(extension))
{
    // Reads the member, because the parameter of the same name has been moved from.
    extension_.init(this->appId);
    extension_.signalLoggedOut.add(this, [] { logger.info("logged out"); });
}

Promise<FacebookLogin> FacebookAPIMobile::login(bool forceReconnection)
{
    const auto afresh = [this] { return loginRead().then(this, [this] { return loginSuccess(); }); };
    if (forceReconnection || !extension_.isAuthenticated())
        return afresh();
    // An existing authentication is tried without a dialog. If it fails, loginSuccess() has
    // already logged the extension out, so the second attempt can authenticate anew.
    return loginSuccess().otherwise(this, afresh);
}

Promise<> FacebookAPIMobile::loginRead()
{
    if (extension_.isAuthenticated())
        return resolved();
    return showDialog(
        this, [this](auto reply) { extension_.authenticate(withFriends ? "email,user_friends" : "email", reply); });
}

Promise<FacebookLogin> FacebookAPIMobile::loginSuccess()
{
    const std::string token = extension_.accessToken();
    const double expiry = extension_.accessExpiry();
    // The extension's expiry is multiplied by 1000 to match TimeUtils::now(): 1700000000 becomes
    // 1700000000000. Zero or less counts as unknown and gives the token one day.
    setSession(token, expiry > 0 ? expiry * 1000 : TimeUtils::now() + TimeUtils::DAY);
    return getInfo().then(
        this,
        [token](const Value& profile) {
            return FacebookLogin{profile["id"].toText(), token};
        },
        [this](const Err& error) -> FacebookLogin {
            // Clears the extension and the stored session together, so a failed login leaves no
            // token behind.
            logout();
            throw error;
        });
}

void FacebookAPIMobile::logout()
{
    extension_.logout();
    FacebookAPI::logout();
}

bool FacebookAPIMobile::areGranted(const std::string& names) const
{
    return std::ranges::all_of(StringUtils::split(names, ","),
                               [this](const auto& name) { return extension_.isPermissionGranted(name); });
}

Promise<bool> FacebookAPIMobile::hasPermissions(const std::string& names)
{
    // Replaces the base's graph request: the extension's answer is immediate and needs no valid
    // session.
    return resolvedWith(areGranted(names));
}

Promise<> FacebookAPIMobile::withPermissions(const std::string& names)
{
    if (areGranted(names))
        return resolved();
    return showDialog(this, [&](auto reply) { extension_.requestReadPermissions(names, reply); }).silent();
}

Promise<> FacebookAPIMobile::checkPublishPermission()
{
    // Only products that ask for publishing on share ever see this dialog.
    if (!requestPublishActionsOnShare || areGranted(publishActions))
        return resolved();
    return showDialog(this, [this](auto reply) { extension_.requestPublishPermissions(publishActions, reply); })
        .silent();
}

bool FacebookAPIMobile::openGraphEnabled() const
{
    return FacebookAPI::openGraphEnabled() && areGranted(publishActions);
}

Promise<Value> FacebookAPIMobile::request(const std::string& message, const std::string& data, const std::string& ids)
{
    // Rejected before any dialog opens, with a different error from the SESSION_EXPIRED that
    // graph() gives.
    if (!isSessionValid())
        return rejectedWith(Err::FACEBOOK_SESSION_EXPIRED);
    return showDialog<Value>(
        this, [&](auto reply) { extension_.showRequestDialog(message, data, getLimitedRequestIds(ids), reply); });
}

Promise<Value> FacebookAPIMobile::share(const Share& share)
{
    // Filled by position, with `ref` ahead of `to`, the reverse of FacebookAPI::Share. Both are
    // strings, so the compiler would not notice a swap.
    const extensions::SocialNetwork::Share post{share.title,   share.message, share.url,
                                                share.picture, share.ref,     share.to};
    // Without a session the permission step is skipped and the share dialog still opens. The post
    // is captured by value because the caller's `share` may be gone once the permission dialog
    // closes.
    return (isSessionValid() ? checkPublishPermission() : resolved()).then(this, [this, post] {
        return showDialog<Value>(this, [&](auto reply) { extension_.showShareDialog(post, reply); });
    });
}

Promise<std::string> FacebookAPIMobile::getFacebookAdId()
{
    // The promise itself is kept, so calls made while the first is still waiting share its answer
    // instead of asking again.
    if (!adId_)
        adId_ = askExtension<std::string>(this, [this](auto reply) { extension_.getAdvertisingId(reply.succeeded); });
    return *adId_;
}

std::unique_ptr<ProfilePictures> FacebookAPIMobile::createPictures() const
{
    return std::make_unique<ProfilePictures>(0, "facebook/");
}

} // namespace fc::multiplatform
