#pragma once

#include "foundation/promise/Promise.h"
#include "foundation/records/MiniGameGuild.h"
#include "minigames/MiniGameController.h"
#include "platform/runtime/Callback.h"

namespace fc::scene {
class Texture;
}

namespace fc::minigames {

class MiniGameChats;
struct RequestOptions;

using GuildPtr = std::shared_ptr<MiniGameGuild>;
using GuildMemberPtr = std::shared_ptr<MiniGameGuildMember>;

/// The member's guild, and the search for one. It shows no failure: the game's request layer does that, once.
class MiniGameGuilds : public MiniGameController {
public:
    using Guilds = std::vector<GuildPtr>;

    /// What the guild's form asks.
    struct Profile {
        std::string name;
        std::string description;
        std::string country;
        bool requiresInvitation = false;
        bool requiresRequest = false;
        double requiresPoints = 0;
    };

    /// Without a chat controller of the game's own, it makes the framework's.
    explicit MiniGameGuilds(MiniGame& game, std::shared_ptr<MiniGameChats> chats = {});

    const std::shared_ptr<MiniGameChats> guildChat;

    /// The chat is not polled during a match, nor without a guild.
    void setChatPolling(bool enabled);
    void dispose() override;

    /// Reads the JSON into the record, or into a new one when that is null.
    static GuildPtr handleGuild(GuildPtr guild, const Value& json);
    static GuildMemberPtr handleGuildMember(GuildMemberPtr member, const Value& json);

    Promise<GuildPtr> create(const Profile& profile);
    Promise<GuildPtr> join(const std::string& guildId);
    Promise<> request(const std::string& guildId);
    Promise<> leave();
    /// Reads the whole guild into the given record, or into a new one.
    Promise<GuildPtr> load(const std::string& guildId, GuildPtr guild = {});
    /// The refusal of a guild that is no more.
    static constexpr std::string_view guildGone = "guild.notFound";
    /// The same for a guild on show, which may have gone with its last member: that is an answer, which the game does
    /// not show as a fault.
    Promise<GuildPtr> loadAgain(const std::string& guildId, GuildPtr guild);
    Promise<> update(const Profile& profile);
    Promise<> memberSetRights(const std::string& memberId, int rights);
    Promise<> memberKick(const std::string& memberId) { return memberSetRights(memberId, -1); }
    Promise<> memberInvite(const std::string& memberId);
    Promise<> memberAccept(const std::string& memberId, bool accept);
    /// These two give `results` with the reply's guilds added. An empty text, or a limit of 0, asks for any.
    Promise<Guilds> ranking(const std::string& country = {}, int offset = 0, int limit = 0, Guilds results = {});
    Promise<Guilds> find(const std::string& refOrName = {}, int offset = 0, int limit = 20, Guilds results = {});

    // A dialog that the player refuses or closes rejects with "cancelled".

    Promise<> showLeaveConfirm();
    Promise<GuildPtr> showJoinConfirm(const std::string& guildId);
    Promise<> showRequestConfirm(const std::string& guildId);
    Promise<> showMemberKickConfirm(const std::string& memberId);
    Promise<> showMemberInviteConfirm(const std::string& memberId);
    virtual Promise<GuildPtr> showCreate();
    Promise<> showEdit();
    Promise<> showMemberEdit(const GuildMemberPtr& member);
    /// Fulfils when the player closes the list.
    Promise<> showRequestsList(const GuildPtr& guild, Callback<void(const GuildMemberPtr&)> showProfile = {});

protected:
    /// Null for none.
    virtual GuildPtr setPlayerGuild(GuildPtr guild);
    /// The form that edits the guild, or founds one when that is null. It gives the guild.
    virtual Promise<GuildPtr> showEditDialog(const GuildPtr& guild);
    virtual double getEditPrice(const GuildPtr&) const { return 0; }
    virtual scene::Texture getEditCurrency(const GuildPtr& guild) const;
    virtual std::vector<std::string> getEditCountries() const;

    GuildPtr playerGuild() const;

private:
    Promise<GuildPtr> read(const std::string& guildId, GuildPtr guild, const RequestOptions& options);
    Promise<GuildPtr> enter(const Promise<Value>& reply);
    Promise<> refresh(const Promise<Value>& reply);
    Promise<Guilds> list(const std::string& uri, Record params, Guilds results);
    Promise<> confirm(std::string_view key);
    Promise<> showRequestsDialog(const GuildPtr& guild, const Callback<void(const GuildMemberPtr&)>& showProfile);
};

} // namespace fc::minigames
