/*
 * Supplies the views for payments, guild requests and chat, either as classes of the game or by
 * adjusting what the base builds. The factories handed to the carousel and the chat capture the
 * theme, so it must outlive them.
 */
#include "game/controller/GXLang.h"
#include "game/data/Data.h"
#include "game/view/chat/VChatDonationItem.h"
#include "game/view/shop/VPaymentDialog.h"
#include "game/view/shop/VPaymentItemRenderer.h"
#include "game/view/theme/Theme.h"
#include "minigames/MiniGame.h"
#include "minigames/view/guilds/VMiniGameGuildRequest.h"
#include "ui/lists/InfiniteCarousel.h"
#include "ui/text/Text.h"

// The game's own views for the shop, the guilds and the chat.

namespace fc::game {

using namespace minigames;

std::shared_ptr<VMiniGamePaymentDialog> Theme::createPaymentDialog()
{
    auto dialog = createDialog<VPaymentDialog>();
    dialog->title->setText(game.lang->t("lib.payments.title"));
    // The carousel makes its cards through createPaymentItem(), so an override of that method
    // changes the cards here too.
    dialog->addList(std::make_shared<ui::InfiniteCarousel<VPaymentDialog::Item>>(
        [this] { return createPaymentItem(); }, paymentItemHeight, paymentItemSpacing));
    dialogAutoSize(*dialog);
    return dialog;
}

std::shared_ptr<VMiniGamePaymentItemRenderer> Theme::createPaymentItem()
{
    return std::make_shared<VPaymentItemRenderer>(cmain);
}

std::shared_ptr<VMiniGameGuildRequest> Theme::createGuildRequestItem()
{
    auto row = MiniGameTheme::createGuildRequestItem();
    // The row is the base's own; its label's height now follows the text.
    row->label->setAutoSizeH(true);
    return row;
}

Theme::ChatItemFactory Theme::getChatItemFactory(const MiniGameChatItem& item)
{
    // Comes before the call to the base, which would otherwise choose the factory for donations as
    // well.
    if (item.type() == Data::guildDonationType)
        return {"donation", [this] { return std::make_shared<VChatDonationItem>(cmain); }};
    return MiniGameTheme::getChatItemFactory(item);
}

std::shared_ptr<VMiniGameChatItem> Theme::createChatMessage()
{
    return std::make_shared<VChatMessageItem>(cmain);
}

std::shared_ptr<VMiniGameChatItem> Theme::createChatEvent()
{
    return std::make_shared<VChatEventItem>(cmain);
}

} // namespace fc::game
