#include "game/controller/GXLang.h"
#include "game/view/shop/VPaymentDialog.h"
#include "game/view/shop/VPaymentItemRenderer.h"
#include "game/view/theme/Theme.h"
#include "minigames/MiniGame.h"
#include "ui/lists/InfiniteCarousel.h"
#include "ui/text/Text.h"

// The game's own views for the shop, the guilds and the chat.

namespace fc::game {

using namespace minigames;

std::shared_ptr<VMiniGamePaymentDialog> Theme::createPaymentDialog()
{
    auto dialog = createDialog<VPaymentDialog>();
    dialog->title->setText(game.lang->t("lib.payments.title"));
    dialog->addList(std::make_shared<ui::InfiniteCarousel<VPaymentDialog::Item>>(
        [this] { return createPaymentItem(); }, paymentItemHeight, paymentItemSpacing));
    dialogAutoSize(*dialog);
    return dialog;
}

std::shared_ptr<VMiniGamePaymentItemRenderer> Theme::createPaymentItem()
{
    return std::make_shared<VPaymentItemRenderer>(cmain);
}

} // namespace fc::game
