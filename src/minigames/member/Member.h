#pragma once

#include "foundation/anticheat/SecureValue.h"
#include "foundation/meta/JsonFwd.h"
#include "multiplatform/facebook/FacebookFriend.h"
#include "platform/runtime/Signal.h"
#include "platform/runtime/Value.h"

namespace fc::inline foundation {
class MiniGameGuild;
}
namespace fc::multiplatform {
struct PaymentItem;
}

namespace fc::minigames {

struct MiniGameInbox;
class Pack;

/// The player's account as the server sends it. A text that the server has not given is empty.
class Member {
public:
    /// The language of new records, in place of the device's.
    static inline std::string DEFAULT_LANGUAGE;

    Member();
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    virtual ~Member();

    /// The session id and the login code. Both are credentials.
    std::string sid;
    std::string c;
    std::string memberId;
    std::string pseudo = "Anonymous";
    unsigned rights = 0;
    std::string source;
    bool isPayer = false;
    std::string country = "US";
    double registrationTime = 0;
    std::string language;

    /// Records of the popups to show after the start.
    std::vector<Value> popups;
    std::vector<std::shared_ptr<multiplatform::PaymentItem>> iaps;
    std::vector<std::shared_ptr<Pack>> packs;
    std::shared_ptr<MiniGameGuild> guild;
    std::shared_ptr<MiniGameInbox> inbox;
    /// Anybody may write to the member, not only the guild.
    bool messagesAllowed = false;

    std::string appleId;
    std::string playstoreId;
    std::string facebookId;
    std::string facebookAuth;
    std::vector<std::shared_ptr<multiplatform::FacebookFriend>> facebookFriends;

    /// Whatever the game keeps for the player, and that same record as the server last confirmed it.
    Value data = Record();
    Value oldData;
    /// Records of the actions that wait for the next save.
    std::vector<Value> actions;

    Signal<> signalChanged;
    Signal<> signalIAPsChanged;
    Signal<> signalPacksChanged;

    unsigned premium() const { return premium_.uinteger(); }
    void setPremium(unsigned premium) { premium_.setUinteger(premium); }

    bool hasNewPacks() const;
    bool hasAvailablePacks() const;
    bool hasExpiredIAPs() const;
    bool isGuestUsername() const;
    bool canReceiveMessageFrom(const Member& sender) const;
    /// The field that a games service names as its `idName`, or null for a service that has none here.
    std::string* gamesServiceId(std::string_view idName);

    /// An override calls this, then reads its own table.
    virtual void fromJSON(const Value& json, UniqueReference* ids);
    /// The local copy. It leaves out the credentials.
    Value toJSON() const;

private:
    static const JsonTable<Member>& jsonTable();

    SecureValue premium_{0};
};

} // namespace fc::minigames
