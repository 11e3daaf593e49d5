#include "game/controller/community/CGuilds.h"

#include "foundation/meta/JsonTable.h"
#include "game/CMain.h"
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CChats.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "game/data/Data.h"
#include "game/model/team/Team.h"
#include "minigames/server/MiniGamePolling.h"

namespace fc::game {

using namespace minigames;

namespace {

constexpr const char* donationMessage = "guild.money";
constexpr const char* guildMessage = "guild";

} // namespace

CGuilds::CGuilds(CMain& cmain) : MiniGameGuilds(cmain, std::make_shared<CChats>(cmain)), cmain(cmain)
{
    cmain.polling->registerByType(donationMessage).add(this, [this](const Value& message) { onDonation(message); });
    cmain.polling->registerByType(guildMessage).add(this, [this](const Value& message) { onGuildChanged(message); });
}

void CGuilds::init()
{
    setPlayerGuild(playerGuild());
}

void CGuilds::dispose()
{
    MiniGameGuilds::dispose();
    cmain.polling->unregister(donationMessage);
    cmain.polling->unregister(guildMessage);
}

CChats& CGuilds::chats() const
{
    return static_cast<CChats&>(*guildChat);
}

GuildPtr CGuilds::setPlayerGuild(GuildPtr guild)
{
    GXMember& me = cmain.gxmember();
    if (guild != me.guild)
        guildChat->reset();
    me.team->guild = me.juniorTeam->guild = guild;
    MiniGameGuilds::setPlayerGuild(guild);
    setChatPolling(true);
    // Also after a pushed acceptance or kick, which no screen of the guild's follows. The header names the guild.
    cmain.presenters.shell->updateShell();
    cmain.presenters.shell->updateChat();
    // Another device of the member, or the guild's chief, may have changed it while its page is open here.
    cmain.presenters.shell->updateGuild();
    return guild;
}

Promise<GuildPtr> CGuilds::showCreate()
{
    return cmain.ccity->ccurrencies->withCurrency(Currency::MONEY, Data::current().guildCreationPrice)
        .then(this, [this] { return MiniGameGuilds::showCreate(); });
}

Promise<> CGuilds::chatAskMoney()
{
    return guildChat->send({{"type", Data::guildDonationType}, {"m", "money"}});
}

Promise<> CGuilds::chatGive(const MiniGameChatItem& ask)
{
    return guildChat->send({{"type", "donations.send"}, {"m", ask.id}});
}

void CGuilds::onDonation(const Value& message)
{
    const auto reward = JSONUtils::read<Reward>(message["data"]["reward"]);
    const Promise<> read =
        cmain.cui->showAlert(cmain.lang->t("guilds.donations.receive", Record{{"money", reward.money}}));
    // The city that came with the login holds the gift already, and so does a club read again while the news is read.
    if (!message["isOffline"].truthy() && cmain.ccity)
        read.then(this, [this, reward, mark = cmain.ccity->ccurrencies->creditMark()] {
            cmain.ccity->ccurrencies->addCredited(reward, mark);
        });
}

void CGuilds::onGuildChanged(const Value& message)
{
    // The login has brought the guild as it is now.
    if (!message["isOffline"].truthy())
        adoptGuild(message["data"]);
}

void CGuilds::adoptGuild(const Value& json)
{
    if (!json.has("guildId")) {
        setPlayerGuild(nullptr);
        return;
    }
    GuildPtr guild = handleGuild(nullptr, json);
    if (const GuildPtr current = playerGuild(); current && current->guildId == guild->guildId)
        guild = handleGuild(current, json);
    guild->complete = true;
    setPlayerGuild(guild);
    guild->signalChanged.dispatch();
}

} // namespace fc::game
