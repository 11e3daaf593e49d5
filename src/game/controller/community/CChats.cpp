#include "game/controller/community/CChats.h"

#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/LocalData.h"
#include "game/CMain.h"
#include "game/controller/GXMember.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "game/data/Data.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"

#include <utility>

namespace fc::game {

using namespace minigames;

namespace {

constexpr const char* lastSeenKey = "lastSeenDate";
/// The same item's date differs a little from one reply to the next.
constexpr double dateTolerance = 1000;

} // namespace

CChats::CChats(CMain& cmain)
    : MiniGameChats(cmain), cmain(cmain), localData_(cmain.external.device()->getLocalData("chat"))
{
    localData_->load();
}

std::optional<double> CChats::lastSeenDate() const
{
    const Value& date = localData_->data[lastSeenKey];
    return date.isNumber() ? std::optional(date.toNumber()) : std::nullopt;
}

int CChats::countUnseen() const
{
    const auto isSeen = [seen = lastSeenDate()](const ChatItemPtr& item) {
        return !item->isNew && !(seen && item->date > *seen + dateTolerance);
    };
    const auto newest = chat->items.rbegin();
    return static_cast<int>(std::find_if(newest, chat->items.rend(), isSeen) - newest);
}

void CChats::reset()
{
    MiniGameChats::reset();
    localData_->clear();
}

void CChats::setVisible(bool visible)
{
    MiniGameChats::setVisible(visible);
    if (visible && !chat->items.empty())
        setLastSeenMessage(*chat->items.back());
}

void CChats::handleResponse(const Value& reply)
{
    if (const Value& time = reply["guildAskTime"]; time.truthy())
        cmain.gxmember().guildAskTime = time.toNumber();
    giftSeen_ = false;
    MiniGameChats::handleResponse(reply);
    // A gift, given here, on another device of the member or by anyone in the guild, changes what its page counts of
    // the giver and the asker, which only the guild read again shows.
    if (std::exchange(giftSeen_, false))
        cmain.presenters.shell->updateGuild();
}

ChatItemPtr CChats::handleItem(const Value& record)
{
    // The guild has changed, so its page must load it again.
    const auto& guild = cmain.gxmember().guild;
    const bool joinedOrLeft = record["type"].textOr().starts_with(MiniGameChatEventGuild::typePrefix);
    ChatItemPtr item = MiniGameChats::handleItem(record);
    // An ask that the chat already has comes again when someone has given to it.
    const bool gift = item->isUpdate && item->type() == Data::guildDonationType;
    giftSeen_ = giftSeen_ || gift;
    if (guild && (joinedOrLeft || gift))
        guild->complete = false;
    return item;
}

void CChats::addItem(const ChatItemPtr& item)
{
    MiniGameChats::addItem(item);
    if (isVisible())
        setLastSeenMessage(*item);
}

void CChats::setLastSeenMessage(const MiniGameChatItem& item)
{
    localData_->data.set(lastSeenKey, item.date);
    localData_->save();
}

} // namespace fc::game
