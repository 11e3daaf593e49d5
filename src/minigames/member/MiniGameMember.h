#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "minigames/member/AccountSummary.h"
#include "minigames/member/Member.h"

namespace fc::minigames {

class MemberStore;

/// Keeps the member's record: restores its local copy, reads replies into it, and saves its free-form data to the
/// server as the difference from what the server last confirmed.
class MiniGameMember : public MiniGameController {
public:
    explicit MiniGameMember(MiniGame& game);
    ~MiniGameMember() override;

    /// Null until initShared(). Only a change of account replaces it.
    std::shared_ptr<Member> me;

    Value& getMemberData() { return me->data; }
    /// Restores the local copy. It needs the configuration.
    Promise<> initShared();
    virtual void fromJSON(Value memberJSON, bool dispatch = true);
    /// Writes the local copy.
    Promise<> localSave();

    /// Gives the save in flight. Asking during one makes another follow it.
    Promise<> save();
    /// Saves within that many milliseconds.
    void saveDelayed(double milliseconds = 2000);
    /// Queues an action for the next save and, unless it is optional, plans that save.
    virtual void addAction(const std::string& action, Record data = {}, bool optional = false);
    /// Saves, loads the record again and gives its data.
    Promise<Value> reload();

    /// Wipes the local copy and the login code.
    void reset();
    /// Reboots into another account. The promise never settles.
    Promise<> changeAccount(const std::string& memberId, const std::string& c);

    /// "me" names the member. Null for a stranger.
    std::shared_ptr<multiplatform::FacebookFriend> getFacebookFriend(const std::string& facebookId) const;
    virtual std::string getAccountDisplay(const AccountSummary& account) const;
    virtual AccountSummary getRemoteAccount(const Value& json) const;
    virtual AccountSummary getLocalAccount() const;

protected:
    virtual std::shared_ptr<Member> createMember();

    /// The identity maps through which the record is read, if the game has any.
    UniqueReference* provider_ = nullptr;

private:
    MemberStore& store();
    void overrideConfig(const Value& config);
    Promise<> saveRequest();
    void onSaveEnded();
    bool hasUnsavedChanges() const;
    /// Writes the local copy while a save is on its way.
    void keepLocally();

    std::unique_ptr<MemberStore> store_;
    std::vector<std::shared_ptr<Member>> formerMembers_;
    std::optional<Promise<>> saving_;
    /// The actions that the save on its way has taken from its member.
    struct Sending {
        std::shared_ptr<Member> member;
        std::vector<Value> actions;
    } sending_;
    bool savePending_ = false;
    Subscription actionSave_;
    Subscription saveTimer_;
    double saveDue_ = 0;
};

} // namespace fc::minigames
