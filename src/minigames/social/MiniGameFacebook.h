#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "minigames/social/FacebookRequest.h"
#include "multiplatform/facebook/FacebookAPI.h"
#include "multiplatform/facebook/FacebookFriend.h"

#include <map>

namespace fc::inline foundation {
class LocalData;
}
namespace fc::scene {
class Texture;
}

namespace fc::minigames {

class VMiniGameDialog;

/// What the game does with the social network: friends, requests and sharing. A dialog that the player closes rejects
/// with "cancelled", unless it says otherwise.
class MiniGameFacebook : public MiniGameController {
public:
    using Friend = std::shared_ptr<multiplatform::FacebookFriend>;
    using Friends = std::vector<Friend>;
    using Share = multiplatform::FacebookAPI::Share;
    using Story = multiplatform::FacebookAPI::Story;

    struct RequestType {
        /// The messages that go with asking for it and with giving it.
        std::string ask;
        std::string send;
        /// Milliseconds during which a further gift from the same friend cannot be accepted.
        double limit = 0;
    };

    struct ShareOptions {
        Value textParams;
        /// Follows the game's address in the link.
        std::string uri;
        std::string to;
        std::string ref;
        /// In place of the type's own.
        std::string picture;
    };

    using MiniGameController::MiniGameController;

    /// A request of any other type cannot be accepted.
    std::map<std::string, RequestType> requestTypes;

    /// Called once the configuration is known.
    virtual void init();

    const Friends& friends() const;
    /// The player's own profile, as it was at the first call.
    Friend me();
    Friend getFriend(const std::string& friendId) const;
    /// Gives whether the member's friends could be read again. Never rejects.
    virtual Promise<bool> updateFriends();
    Promise<> facebookReconnection();
    /// A call while the picker is open shares its outcome.
    Promise<Friends> showSelectFriends();

    /// `data` is a prefix and a type, as in FacebookRequest; `ids` are joined by commas.
    Promise<Value> sendRequest(const std::string& data, const std::string& message, const std::string& ids = {});
    Promise<Value> showSendRequest(const std::string& data, std::optional<std::string> message = {});
    Promise<FacebookRequests> getPendingRequests();
    /// Each one of the start-up query is given once.
    void addURIRequests(FacebookRequests& requests);
    bool isAcceptableRequest(const FacebookRequest& request);
    /// Answers the asks and confirms the gifts. Whatever the outcome, the requests are deleted.
    Promise<> acceptRequests(const FacebookRequests& requests);
    void consumeRequests(const FacebookRequests& requests);
    void ignoreRequests(const FacebookRequests& requests) { consumeRequests(requests); }
    /// Gives those that the player accepts. A call while the dialog is open shares its outcome.
    Promise<FacebookRequests> showRequests(const FacebookRequests& requests);
    Promise<> showAcceptRequests(bool showIfNone = false);
    void showIncomingRequests() { showAcceptRequests(); }

    /// Where the public pictures are, and what follows their names.
    std::string publicUrl() const;
    std::string publicParams() const;
    Promise<Value> share(const std::string& type, const Share& post);
    Promise<> tweet(const std::string& type, const std::string& message, const std::string& url);
    /// Gives false when the player closes the dialog.
    Promise<bool> showShare(const std::string& type, const ShareOptions& options);
    Promise<Value> openGraph(const Story& story);
    Promise<Value> openGraphType(const std::string& type, const std::string& action, const std::string& object,
                                 const Value& textParams = {}, const std::string& path = {});

protected:
    virtual Promise<> handleAcceptedRequests(const FacebookRequests&) { return resolved(); }
    virtual Promise<scene::Texture> getShareTexture(const std::string& type);
    virtual void giveShareTexture(const std::string& type, const scene::Texture& texture);

private:
    multiplatform::FacebookAPI& service() const;
    /// Links the account again when the session has lapsed.
    Promise<> checkConnection();
    Promise<> loadFriends();
    /// Shows the dialog, and gives its choice once it has gone.
    template <class Dialog, class Choice>
    Promise<Choice> choose(const std::shared_ptr<Dialog>& dialog, const Choice& offered);
    LocalData& store();
    void confirmGift(const FacebookRequest& gift);
    /// Sends one gift after another, whatever becomes of each, and then rejects with the last failure.
    Promise<> answerAsks(const std::map<std::string, std::string>& askersByType);
    Promise<> reviewRequests(const FacebookRequests& requests);

    Friend self_;
    std::shared_ptr<LocalData> store_;
    Promise<Friends> selectingFriends_;
    Promise<FacebookRequests> selectingRequests_;
};

} // namespace fc::minigames
