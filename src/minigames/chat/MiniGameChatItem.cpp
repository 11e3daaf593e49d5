/*
 * Reads chat records from JSON and turns them into display text. A message shows its own text,
 * while an event looks up a translation under a key built from type(). Guild events override
 * type(), so that one stored type can read as two different events.
 */
#include "minigames/chat/MiniGameChatItem.h"

#include "foundation/localization/Lang.h"
#include "foundation/meta/JsonTable.h"
#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"

#include <algorithm>

namespace fc::minigames {

const JsonTable<MiniGameChatItem>& MiniGameChatItem::jsonTable()
{
    using I = MiniGameChatItem;
    // "t" is an offset from now, so the date lands on this device's clock, the same one that age()
    // reads. An offset of -60000 gives an age of 60000.
    const auto readTime = [](I& item, const Value& fromNow, UniqueReference*) {
        item.date = TimeUtils::now() + fromNow.numberOr(0);
    };
    static const JsonTable<I> table({{"id", &I::id},
                                     {"id2", &I::id2},
                                     {"i", &I::memberId},
                                     {"p", &I::pseudo},
                                     {"m", &I::m},
                                     {"date", &I::date},
                                     {"type", &I::type_},
                                     {"t", readTime}});
    return table;
}

double MiniGameChatItem::age() const
{
    return TimeUtils::now() - date;
}

std::string MiniGameChatItem::getTitle() const
{
    // Within the last day the time alone is enough; older items get the full date.
    return pseudo + ' ' + TimeUtils::date(date, age() < TimeUtils::DAY ? "H:i" : "d/m/Y H:i");
}

std::string MiniGameChatMessage::getText(const Lang&) const
{
    return StringUtils::truncate(m.textOr(), MAX_MESSAGE_LENGTH);
}

std::string MiniGameChatEvent::getText(const Lang& lang) const
{
    return lang.t("lib.chat.events." + type(), Record{{"member", pseudo}, {"value", m}});
}

int MiniGameChatEventGuild::rights() const
{
    // Anything below -1 counts as a kick, so -3 becomes -1.
    return std::clamp<int>(m["rights"].toInt(), -1, MiniGameGuildMember::RIGHTS_CHIEF);
}

std::string MiniGameChatEventGuild::type() const
{
    return type_ == "guild.rights" && rights() == -1 ? "guild.kick" : type_;
}

std::string MiniGameChatEventGuild::getText(const Lang& lang) const
{
    Record params{{"member", pseudo}, {"target", m["pseudo"]}};
    // Asks type() and not type_, so that a kick does not look up a title for level -1.
    if (type() == "guild.rights")
        params.set("title", lang.t("lib.guilds.rights." + std::to_string(rights())));
    return lang.t("lib.chat.events." + type(), params);
}

} // namespace fc::minigames
