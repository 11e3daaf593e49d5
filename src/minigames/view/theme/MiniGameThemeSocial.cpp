/*
 * Puts together the friend, request and share dialogs, the inbox views and the rows that their
 * lists show. A list gets a callback that makes a blank row on demand, and the friend and request
 * lists read the same size settings as their row factories, so that a row fits its slot. Content
 * arrives later, partly through theme methods such as getFacebookRequestMessage and the
 * formatInboxItem group. The callbacks hold a bare pointer to the theme, so it has to outlive the
 * views.
 */
#include "minigames/MiniGame.h"
#include "minigames/view/messages/VMiniGameInbox.h"
#include "minigames/view/messages/VMiniGameInboxItem.h"
#include "minigames/view/messages/VMiniGameInboxMessage.h"
#include "minigames/view/messages/VMiniGameInboxWrite.h"
#include "minigames/view/social/VMiniGameFacebookFriendItemRenderer.h"
#include "minigames/view/social/VMiniGameFacebookFriendsDialog.h"
#include "minigames/view/social/VMiniGameFacebookRankingItemRenderer.h"
#include "minigames/view/social/VMiniGameFacebookRequestItemRenderer.h"
#include "minigames/view/social/VMiniGameFacebookRequestsDialog.h"
#include "minigames/view/social/VMiniGameFacebookShareDialog.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/controls/ButtonToggle.h"
#include "ui/controls/IButtonBackground.h"
#include "ui/lists/InfiniteList.h"
#include "ui/text/InputAutoComplete.h"
#include "ui/text/TextArea.h"

// The social network and the inbox.
namespace fc::minigames {
namespace {

constexpr int pictureSize = 50;
// Used for the rows of the inbox and for an opened message alike, so a change moves both.
constexpr int inboxPadding = 20;
constexpr scene::Color grey = 0x555555;

// Sets the opacity in both cases, so a part that was dimmed for a read message returns to full
// strength when it is given a new one.
void dimOnceRead(scene::DisplayObject& part, const MiniGameInboxMessage& message)
{
    part.setAlpha(message.isNew ? 1 : 0.5);
}

} // namespace

std::shared_ptr<VMiniGameFacebookPicture> MiniGameTheme::createFacebookPicture()
{
    return std::make_shared<VMiniGameFacebookPicture>(game, pictureSize, facebookDefaultPictureTexture);
}

std::shared_ptr<VMiniGameFacebookFriendsDialog> MiniGameTheme::createFacebookFriendsDialog()
{
    auto dialog = createDialog<VMiniGameFacebookFriendsDialog>();
    dialog->title->setText(game.lang->t("lib.fb.friends.select"));
    dialog->addSearch(createTextInput());
    // Has to follow addSearch, which hands the dialog this input.
    dialog->input->setPlaceHolder(game.lang->t("lib.general.search"));
    dialog->addSubmit(createButtonMain(game.lang->t("lib.fb.friends.send")));
    dialog->addToggle(createButtonToggle(game.lang->t("lib.general.selectAll")));
    // The width and height must be the ones that createFacebookFriendItemRenderer gives its tiles,
    // or the tiles would overlap or leave gaps.
    dialog->addList(std::make_shared<ui::InfiniteTiledList<FriendPtr>>(
        [this] { return createFacebookFriendItemRenderer(); }, facebookFriendItemW, facebookFriendItemH,
        facebookFriendItemSpacing, facebookFriendItemColumns));
    dialogAutoSize(*dialog);
    return dialog;
}

std::shared_ptr<VMiniGameFacebookFriendItemRenderer> MiniGameTheme::createFacebookFriendItemRenderer()
{
    auto tile = std::make_shared<VMiniGameFacebookFriendItemRenderer>();
    applyListItemLook(*tile);
    tile->addPicture(createFacebookPicture());
    // These settings are optional; a theme that leaves them unset gets its default text here.
    tile->addUsername(createText(facebookFriendItemTextSettings.value_or(textSettingsDefault)));
    tile->addCheck(createButtonCheck());
    // applyListItemLook leaves the size open, so this is where the tile takes on the size of its
    // slot in the list.
    tile->resize(facebookFriendItemW, facebookFriendItemH);
    return tile;
}

// Gives a row the look of the theme's list buttons without their size. It works on a copy with
// width and height unset, so the shared settings stay as they are and the caller sets the size
// that its list needs.
void MiniGameTheme::applyListItemLook(ui::Button& row)
{
    ui::ButtonSettings settings = listItemButtonSettings;
    settings.w = settings.h = ui::Button::UNSET;
    applyButtonSettings(row, settings);
}

std::shared_ptr<VMiniGameFacebookRequestsDialog> MiniGameTheme::createFacebookRequestsDialog()
{
    auto dialog = createDialog<VMiniGameFacebookRequestsDialog>();
    dialog->title->setText(game.lang->t("lib.fb.requests.title"));
    dialog->addSubmit(createButtonMain(game.lang->t("lib.fb.requests.accept")));
    dialog->addToggle(createButtonToggle(game.lang->t("lib.general.selectAll")));
    dialog->addList(std::make_shared<ui::InfiniteList<FacebookRequest>>(
        [this] { return createFacebookRequestItemRenderer(); }, facebookRequestItemH, facebookRequestItemSpacing));
    dialogAutoSize(*dialog);
    return dialog;
}

std::shared_ptr<VMiniGameFacebookRequestItemRenderer> MiniGameTheme::createFacebookRequestItemRenderer()
{
    auto row = std::make_shared<VMiniGameFacebookRequestItemRenderer>(game);
    applyListItemLook(*row);
    row->addCheck(createButtonCheck());
    row->addPicture(createFacebookPicture());
    row->addUsername(createText(facebookRequestItemTextSettings.value_or(textSettingsDefault)));
    // No call here passes in a message text, so it has to exist by now, from the constructor or
    // from one of the add calls above. Keep this line below them.
    row->message->format().verticalAlign = ui::VAlign::center;
    // The row calls this back once it has a request, so the text is looked up then and not when
    // the row is built.
    row->messageFormatter = [this](const FacebookRequest& request) { return getFacebookRequestMessage(request); };
    // There is no request yet, so an empty one stands in to get a first texture.
    // getFacebookRequestTexture therefore has to cope with a request whose fields are unset.
    row->addImage(std::make_shared<ui::Image>(getFacebookRequestTexture({})));
    row->setH(facebookRequestItemH);
    return row;
}

std::string MiniGameTheme::getFacebookRequestMessage(const FacebookRequest& request) const
{
    // The request's data chooses the text: "gift" looks up "fb.requests.gift", with the sender's
    // name filled in. Each value that data can take needs its own language entry. A request
    // without a sender gives an empty name, as from may be null.
    return game.lang->t("fb.requests." + request.data, Record{{"name", request.from ? request.from->name : ""}});
}

std::shared_ptr<VMiniGameFacebookRankingItemRenderer> MiniGameTheme::createFacebookRankingItemRenderer()
{
    auto tile = std::make_shared<VMiniGameFacebookRankingItemRenderer>();
    // Padding and spacing both follow the theme's gap: a gap of 20 gives 10 and 5.
    tile->setPadding(gap / 2);
    tile->gap = gap / 4;
    tile->addUsername(createText(facebookRankingUsernameTextSettings.value_or(textSettingsDefault)));
    tile->addPicture(createFacebookPicture());
    tile->addScore(createIconLabel({}, {}, &facebookRankingScoreIconLabelSettings));
    tile->inviteText = game.lang->t("lib.fb.invite");
    return tile;
}

std::shared_ptr<VMiniGameFacebookShareDialog> MiniGameTheme::createFacebookShareDialog()
{
    auto dialog = createDialog<VMiniGameFacebookShareDialog>();
    // A copy, so the fixed size below applies to this dialog only and the message texts of other
    // dialogs keep theirs.
    ui::TextSettings message = dialogSettings.textSettings;
    message.width = 400;
    message.height = 100;
    dialog->addMessage(createText(message));
    const auto share = createButtonMain(game.lang->t("lib.fb.share"));
    share->setW(400);
    dialog->addShare(share);
    const auto tweet = createButtonMain(game.lang->t("lib.fb.tweet"));
    tweet->setW(60);
    dialog->addTweet(tweet);
    dialogAutoSize(*dialog);
    return dialog;
}

std::shared_ptr<VMiniGameInbox> MiniGameTheme::createInbox()
{
    auto inbox = std::make_shared<VMiniGameInbox>(game);
    inbox->addBack(createButton(game.lang->t("lib.inbox.title")));
    inbox->addWrite(createButton(game.lang->t("lib.inbox.new")));
    // As with the other lists, the two numbers are the row height and the space between rows.
    inbox->addList(std::make_shared<ui::InfiniteList<InboxMessagePtr>>([this] { return createInboxItem(); }, 140, 4));
    return inbox;
}

std::shared_ptr<VMiniGameInboxItem> MiniGameTheme::createInboxItem()
{
    // Takes the theme, where the other inbox views take the game; the formatInboxItem methods that
    // style a row by its message belong to the theme.
    auto row = std::make_shared<VMiniGameInboxItem>(*this);
    row->spacing.setPadding(inboxPadding);
    row->spacing.gap = 4;
    row->addBackground(createInboxItemBackground());
    row->addFrom(createText(inboxItemFromSettings));
    row->addTitle(createText(inboxItemTitleSettings));
    // The row starts with an empty texture, so that there is an icon object before any message is
    // known.
    row->addIcon(textureEmpty);
    return row;
}

MiniGameTheme::Object MiniGameTheme::createInboxItemBackground()
{
    return std::make_shared<scene::Quad>(1, 1, grey);
}

// Title, sender and icon each have their own method, though all three do the same at present, so
// the look of one can change without touching the others.
void MiniGameTheme::formatInboxItemTitle(ui::Text& title, const MiniGameInboxMessage& message)
{
    dimOnceRead(title, message);
}

void MiniGameTheme::formatInboxItemFrom(ui::Text& from, const MiniGameInboxMessage& message)
{
    dimOnceRead(from, message);
}

void MiniGameTheme::formatInboxItemIcon(ui::Image& icon, const MiniGameInboxMessage& message)
{
    dimOnceRead(icon, message);
}

// Does not read the message: the look is the same for all of them, and the view is returned
// without content.
std::shared_ptr<VMiniGameInboxMessage> MiniGameTheme::createInboxMessage(const MiniGameInboxMessage&)
{
    auto view = std::make_shared<VMiniGameInboxMessage>(game);
    view->spacingHeader.gap = 10;
    view->spacingHeader.setPadding(inboxPadding);
    view->spacingBody.setPadding(inboxPadding);
    view->spacingFooter.marginT = inboxPadding;
    view->addHeaderBackground(createInboxMessageHeaderBackground());
    view->addBodyBackground(createInboxMessageBodyBackground());
    view->addFrom(createText(inboxMessageMembersSettings));
    view->addTo(createText(inboxMessageMembersSettings));
    view->addDetails(createText(inboxMessageDetailsSettings));
    view->addTitle(createText(inboxMessageTitleSettings));
    view->addText(createText(inboxMessageTextSettings));
    view->addReply(createButton(game.lang->t("lib.inbox.reply")));
    return view;
}

MiniGameTheme::Object MiniGameTheme::createInboxMessageHeaderBackground()
{
    return std::make_shared<scene::Quad>(1, 1, 0x888888);
}

MiniGameTheme::Object MiniGameTheme::createInboxMessageBodyBackground()
{
    return std::make_shared<scene::Quad>(1, 1, grey);
}

std::shared_ptr<VMiniGameInboxWrite> MiniGameTheme::createInboxWrite()
{
    // Returns the input it was given, so that creating and adding a field fit in one expression.
    // The key completes the language key, so "subject" looks up "lib.inbox.write.subject". The
    // result is a plain ui::Input for the text area too.
    const auto prompting = [this](std::shared_ptr<ui::Input> input, const std::string& key) {
        input->setPlaceHolder(game.lang->t("lib.inbox.write." + key));
        return input;
    };
    // Makes the two single-line fields as high as the theme's buttons, so they follow a change of
    // the button settings.
    const int lineHeight = toInt32(buttonSettings.h);
    auto view = std::make_shared<VMiniGameInboxWrite>(game);
    view->addRecipientInput(prompting(createTextInput(0, lineHeight), "addRecipient"));
    view->addTitleInput(prompting(createTextInput(0, lineHeight), "subject"));
    // Supplies the text for a recipient from its "name" entry. It captures nothing, so unlike the
    // list callbacks it does not depend on the theme's lifetime.
    view->addAutoComplete(createAutoComplete([](const Value& recipient) { return recipient["name"].text(); }));
    view->addMessageTextarea(prompting(createTextArea(0, 500), "message"));
    view->addSend(createButton(game.lang->t("lib.inbox.write.send")));
    return view;
}

std::shared_ptr<ui::Button> MiniGameTheme::createInboxRecipient(const MiniGameInboxRecipient& recipient)
{
    // A recipient without a name is shown by id, so the button has a text as long as one of the
    // two is filled.
    auto button = createButton(recipient.name.empty() ? recipient.id : recipient.name);
    if (button->label) {
        // Has to be switched on before the width is read, or the next line would measure the
        // label's former width and not that of its text. A label of 80 with 15 of padding on
        // either side makes a button of 110. A button without a label keeps the width it was made
        // with.
        button->label->setAutoSizeH(true);
        button->setW(button->label->width() + button->paddingL + button->paddingR);
    }
    return button;
}

} // namespace fc::minigames
