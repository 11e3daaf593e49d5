/*
 * Supplies the common look of the chat rows: a bubble with a grey title, a body text, and margins
 * that tell the player's own rows from those of others. Constructors choose the parts through
 * addBubble() and addBody(), and setup() then runs for each item the row is given. Message rows
 * use both parts, while event rows have only a centred body, coloured by the type of event.
 */
#include "game/view/chat/VChatItem.h"

#include "game/CMain.h"
#include "game/controller/GXMember.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

constexpr int bubbleOffset = 50;

scene::Color eventColor(std::string_view type)
{
    if (type == "guild.join")
        return 0x82D033;
    if (type == "guild.leave" || type == "guild.kick")
        return 0xFF6262;
    if (type == "guild.rights" || type == "guild.edit")
        return 0x4379BC;
    // Types not listed above fall through to grey, so they still show.
    return 0xAAAAAA;
}

} // namespace

VChatItem::VChatItem(CMain& cmain) : VMiniGameChatItem(cmain), ViewContext(cmain) {}

void VChatItem::addBubble()
{
    spacing = theme().defaultSpacing;
    addBackground(theme().createImage("chat/message_background", ScaleGrids::chatItem));
    addTitle(theme().createText(theme().textSettingsSmall));
    title->format().horizontalAlign = ui::HAlign::left;
    title->setColor(0x999999);
}

void VChatItem::addBody(ui::HAlign align)
{
    addText(theme().createText(theme().textSettingsSmall));
    text->format().horizontalAlign = align;
    text->setAutoSizeV(true);
}

bool VChatItem::isOwn() const
{
    return item->memberId == cmain.gxmember().memberId;
}

void VChatItem::setup(const minigames::ChatItemPtr& newItem)
{
    // Has to come first, because isOwn() reads the item that the base sets.
    VMiniGameChatItem::setup(newItem);
    // Both margins are set each time, as a row may pass from one author to another. An own bubble
    // gets 50 at the left and 0 at the right, another member's the reverse, and a row without a
    // background gets none.
    spacing.marginL = background && isOwn() ? bubbleOffset : 0;
    spacing.marginR = background && !isOwn() ? bubbleOffset : 0;
}

VChatMessageItem::VChatMessageItem(CMain& cmain) : VChatItem(cmain)
{
    name = "chatMessage";
    addBubble();
    addBody(theme().isRTL ? ui::HAlign::right : ui::HAlign::left);
}

VChatEventItem::VChatEventItem(CMain& cmain) : VChatItem(cmain)
{
    // Without addBubble() there is no background, so setup() leaves the margins at 0.
    addBody(ui::HAlign::center);
}

void VChatEventItem::setup(const minigames::ChatItemPtr& newItem)
{
    VChatItem::setup(newItem);
    // The name is set before the colour, which is chosen from it.
    name = item->type();
    text->setColor(eventColor(name));
}

} // namespace fc::game
