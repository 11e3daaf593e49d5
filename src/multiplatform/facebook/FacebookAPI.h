#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseAPI.h"
#include "platform/runtime/Signal.h"

#include <map>
#include <set>

namespace fc::inline runtime {
struct Bitmap;
}

namespace fc::multiplatform {

class ProfilePictures;

struct FacebookLogin {
    std::string id;
    /// A credential: never log it.
    std::string token;
};

/// The social network. This portable base speaks its graph API; logging in and the dialogs need the device variant.
class FacebookAPI : public ExternalBaseAPI {
public:
    using Picture = std::shared_ptr<const Bitmap>;

    struct Share {
        std::string title;
        std::string message;
        std::string url;
        std::string picture;
        /// Comma-separated user ids.
        std::string to;
        std::string ref;
    };

    struct Story {
        std::string title;
        std::string image;
        std::string description;
        std::string action;
        std::string object;
        /// What precedes the object's type; the application's namespace and ":" when empty.
        std::string path;
    };

    explicit FacebookAPI(std::string appId = {}, std::string appName = {}, std::string graphPrefix = {});
    ~FacebookAPI() override;

    std::string appId;
    /// The product's namespace, after which open-graph types and actions are named.
    std::string appName;
    /// A version such as "/v3.0". Without one, friends are read through the legacy query.
    std::string graphPrefix;
    /// The graph endpoint, without a closing "/".
    std::string graphUrl;
    bool withFriends = true;
    bool requestPublishActionsOnShare = false;
    /// The player's profile, once read.
    Value info;

    Signal<const Value&> signalRequestReceived;
    Signal<const std::string&> signalUrlChanged;

    virtual bool isAvailable() const { return false; }
    /// A token counts as expired five minutes early.
    bool isSessionValid() const;
    virtual Promise<FacebookLogin> login(bool forceReconnection = false);
    /// Forgets the token, the profile and the permissions.
    virtual void logout();

    /// Permission names are separated by commas.
    virtual Promise<bool> hasPermissions(const std::string& names);
    virtual Promise<> withPermissions(const std::string& names);

    Promise<Value> getInfo();
    /// A list of records, each of which makes a FacebookFriend.
    Promise<Value> getFriends(bool onlyAppUsers = false, bool checkPermissions = true);

    /// `ids` is comma-separated. The result's `to` lists the recipients.
    virtual Promise<Value> request(const std::string& message, const std::string& data, const std::string& ids);
    virtual Promise<Value> share(const Share& share);
    /// The list of app requests, whose duplicates are deleted on the way.
    Promise<Value> getRequests();
    /// Deletes one request or a list of them, without waiting.
    void consumeRequests(const Value& requests);
    Promise<Value> openGraph(const Story& story);

    Promise<Value> graph(const std::string& uri, Record params = {}, const std::string& method = "get",
                         double timeout = 5000);

    /// Without an address, the picture comes from the graph endpoint.
    Promise<Picture> loadPicture(const std::string& id, const std::string& url, int size);
    void cancelPicture(const std::string& id, const std::string& url, int size = 64);

    /// Empty when the device has none.
    virtual Promise<std::string> getFacebookAdId() { return {}; }
    virtual void trackInstall() {}
    void dispose() override;

protected:
    using Permissions = std::set<std::string>;

    void setSession(std::string token, double expiry);
    /// The granted ones; none when they cannot be read.
    Promise<Permissions> getPermissions();
    /// At most fifty of the comma-separated ids, chosen at random.
    static std::string getLimitedRequestIds(const std::string& ids);
    virtual bool openGraphEnabled() const { return requestPublishActionsOnShare && !openGraphFailed_; }
    virtual std::unique_ptr<ProfilePictures> createPictures() const;

private:
    Promise<Value> readFriends(bool onlyAppUsers);
    Promise<Value> queryFriends(bool onlyAppUsers);
    std::string pictureAddress(const std::string& id, const std::string& url) const;

    std::string accessToken_;
    double expiry_ = 0;
    std::optional<Permissions> permissions_;
    bool openGraphFailed_ = false;
    std::unique_ptr<ProfilePictures> pictures_;
};

} // namespace fc::multiplatform
