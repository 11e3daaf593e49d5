/*
 * Puts together the payment, guild and chat views from parts that the theme makes itself. A
 * factory method creates the view, hands it labels, buttons and backgrounds through its add calls,
 * and returns it with shared ownership. The payment list and the chat work with callbacks in place
 * of finished rows, so the row factories run later and read the theme's settings at that time.
 * Those callbacks hold a bare pointer to the theme, which therefore has to outlive them.
 */
#include "minigames/MiniGame.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/payments/MiniGamePayments.h"
#include "minigames/view/chat/VMiniGameChat.h"
#include "minigames/view/chat/VMiniGameChatItem.h"
#include "minigames/view/dialogs/VMiniGameDialogMessage.h"
#include "minigames/view/guilds/VMiniGameGuildEdit.h"
#include "minigames/view/guilds/VMiniGameGuildMemberEdit.h"
#include "minigames/view/guilds/VMiniGameGuildRequestList.h"
#include "minigames/view/payments/VMiniGameCurrency.h"
#include "minigames/view/payments/VMiniGamePaymentDialog.h"
#include "minigames/view/payments/VMiniGamePaymentItemRenderer.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/controls/ButtonBackgroundQuad.h"
#include "ui/lists/InfiniteList.h"
#include "ui/text/IconLabel.h"
#include "ui/text/Input.h"
#include "ui/text/Text.h"

// The shop, the guilds and the chat.
namespace fc::minigames {

std::shared_ptr<VMiniGamePaymentDialog> MiniGameTheme::createPaymentDialog()
{
    auto dialog = createDialog<VMiniGamePaymentDialog>();
    if (paymentDialogShowPremium)
        addDialogPremium(*dialog);
    dialog->title->setText(game.lang->t("lib.payments.title"));
    dialog->addList(std::make_shared<ui::InfiniteList<VMiniGamePaymentDialog::Item>>(
        [this] { return createPaymentItem(); }, paymentItemHeight, paymentItemSpacing));
    // Comes last, when the title and the list are in place. The size depends on the dialog's class
    // names, and without one that dialogSizes knows, the dialog fills the stage less its margins.
    dialogAutoSize(*dialog);
    return dialog;
}

void MiniGameTheme::addDialogPremium(VMiniGameDialog& dialog)
{
    const auto counter = createDialogPremium();
    // The reference binds to the counter object and not to the local shared pointer, so it stays
    // good after this method returns, for as long as something else owns the counter. The member
    // is read anew on each call, so a refresh shows the current one.
    const auto refresh = [this, &shown = *counter] {
        shown.setup({.member = game.member->me, .clickFn = {this, [this] { game.payments->showPayments(); }}});
    };
    dialog.addPremium(counter, {counter.get(), refresh});
}

std::shared_ptr<VMiniGamePaymentItemRenderer> MiniGameTheme::createPaymentItem()
{
    auto row = std::make_shared<VMiniGamePaymentItemRenderer>(
        game.lang->t("general.premium"), game.lang->t("lib.payments.free"),
        [this](const multiplatform::PaymentItem& item, int index) { return getPaymentItemTexture(item, index); });
    row->addItemText(createText(paymentItemTextSettings));
    row->addBonusText(createText(paymentBonusTextSettings));
    row->addPriceText(createText(paymentPriceTextSettings));
    // Last, so that the row's size places the texts.
    applyButtonSettings(*row, paymentItemButtonSettings, {},
                        paymentItemTextures.empty() ? Texture() : paymentItemTextures.front());
    return row;
}

// Goes by the position in the list alone; the item itself is not looked at.
MiniGameTheme::Texture MiniGameTheme::getPaymentItemTexture(const multiplatform::PaymentItem&, int index) const
{
    // This test has to stay ahead of the line below: with no textures, size() - 1 would wrap round
    // to a huge number, and a negative index would turn into one when converted to std::size_t.
    if (index < 0 || paymentItemTextures.empty())
        return {};
    // Items past the end share the last texture. With three textures, index 1 gets the second,
    // while 2, 3 and 9 get the third.
    return paymentItemTextures[std::min<std::size_t>(index, paymentItemTextures.size() - 1)];
}

std::shared_ptr<VMiniGameDialogMessage> MiniGameTheme::createPaymentCompleteDialog()
{
    auto dialog = createDialogMessage();
    // Class names are the keys that dialogAutoSize looks up in dialogSizes. It is not called here,
    // so the name counts only when the dialog is sized later.
    dialog->classNames.push_back("small");
    dialog->title->setText(game.lang->t("lib.payments.complete.title"));
    dialog->message->setText(game.lang->t("lib.payments.complete.text"));
    const auto ok = createButtonMain(game.lang->st("Ok", "lib.general.ok"));
    ok->name = "accept";
    ok->setW(200);
    dialog->addButton(ok);
    return dialog;
}

std::shared_ptr<VMiniGameCurrency> MiniGameTheme::createCurrencyPremium()
{
    auto counter = std::make_shared<VMiniGamePremium>();
    counter->addBackground(std::make_shared<ui::ButtonBackgroundQuad>(scene::white));
    counter->addLabel(createText());
    counter->resize(120, 40);
    return counter;
}

std::shared_ptr<VMiniGameGuildEdit> MiniGameTheme::createGuildEdit()
{
    return std::make_shared<VMiniGameGuildEdit>(game);
}

std::shared_ptr<VMiniGameGuildMemberEdit> MiniGameTheme::createGuildMemberEdit()
{
    return std::make_shared<VMiniGameGuildMemberEdit>(game);
}

std::shared_ptr<VMiniGameGuildRequestList> MiniGameTheme::createGuildRequestList()
{
    return std::make_shared<VMiniGameGuildRequestList>(game);
}

std::shared_ptr<VMiniGameGuildRequest> MiniGameTheme::createGuildRequestItem()
{
    auto row = std::make_shared<VMiniGameGuildRequest>();
    row->spacing.setPadding(20);
    row->spacing.gap = 4;
    row->addBackground(std::make_shared<scene::Quad>(1, 1, 0x555555));
    row->addLabel(createTextAlignedLeft());
    row->addPoints(createIconLabel());
    row->addAccept(createButtonMain(game.lang->t("lib.guilds.accept")));
    row->addReject(createButtonCancel(game.lang->t("lib.guilds.reject")));
    return row;
}

std::shared_ptr<VMiniGameChat> MiniGameTheme::createChat()
{
    auto chat = std::make_shared<VMiniGameChat>(game);
    chat->spacing.gap = 10;
    chat->addInput(createTextInput());
    chat->addSubmit(createButtonMain(game.lang->t("lib.general.ok")));
    return chat;
}

// Sorts by the item's dynamic type; the pointer form of the cast gives null on a mismatch and does
// not throw. Whatever is not a MiniGameChatMessage is shown as an event, so a new kind of item
// needs its own branch above the last return. The name tells the kinds of row apart, which the
// return type cannot do, as both factories give a VMiniGameChatItem.
MiniGameTheme::ChatItemFactory MiniGameTheme::getChatItemFactory(const MiniGameChatItem& item)
{
    if (dynamic_cast<const MiniGameChatMessage*>(&item))
        return {"message", [this] { return createChatMessage(); }};
    return {"event", [this] { return createChatEvent(); }};
}

std::shared_ptr<VMiniGameChatItem> MiniGameTheme::createChatMessage()
{
    auto row = std::make_shared<VMiniGameChatItem>(game);
    row->addBackground(std::make_shared<scene::Quad>(1, 1));
    row->addTitle(createTextAlignedLeft());
    // The title grows sideways with its text, whereas the text below it grows downwards as a long
    // message needs more lines.
    row->title->setAutoSizeH(true);
    row->addText(createTextAlignedLeft());
    row->text->setAutoSizeV(true);
    return row;
}

// Adds neither background nor title, so code that handles both kinds of row can't count on this
// method for them.
std::shared_ptr<VMiniGameChatItem> MiniGameTheme::createChatEvent()
{
    auto row = std::make_shared<VMiniGameChatItem>(game);
    row->addText(createText());
    row->text->setAutoSizeH(true);
    return row;
}

// Starts from the theme's default text and changes the alignment alone, so a new default font or
// colour reaches these texts too.
std::shared_ptr<ui::Text> MiniGameTheme::createTextAlignedLeft()
{
    auto text = createText();
    text->format().horizontalAlign = ui::HAlign::left;
    return text;
}

} // namespace fc::minigames
