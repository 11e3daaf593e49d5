/*
 * Builds the theme's general dialogs in layers. dressDialog fits a dialog with what they have in
 * common, createDialogWithMessage adds a message text to a new dialog, and the factories then add
 * their own buttons, lists and footers. Where a factory sets the size, it calls dialogAutoSize at
 * the end, because that reads the class names and margins as they stand at that moment.
 */
#include "foundation/localization/Lang.h"
#include "minigames/MiniGame.h"
#include "minigames/member/Member.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/view/dialogs/VMiniGameDialogConfirm.h"
#include "minigames/view/dialogs/VMiniGameLinkDialog.h"
#include "minigames/view/dialogs/VMiniGameOptionsDialog.h"
#include "minigames/view/dialogs/VMiniGameOptionsGroup.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "platform/scene/Quad.h"
#include "ui/controls/ButtonToggle.h"
#include "ui/lists/FiniteList.h"
#include "ui/text/IconLabel.h"

namespace fc::minigames {

namespace {

// Shared by the alert and the confirm dialog, so their answers are equally wide whatever the
// language makes of the texts.
constexpr double answerWidth = 200;

} // namespace

void MiniGameTheme::dressDialog(VMiniGameDialog& dialog, const MiniGameDialogSettings& settings)
{
    requireInit();
    // Stored by address, so the game has to outlive the dialog.
    dialog.game = &game;
    dialog.settings = settings;
    // Overrides whatever the caller asked for. It must follow the assignment above, which would
    // otherwise overwrite it.
    dialog.settings.disposeOnHide = false;
    dialog.addBackground(settings.texture);
    dialog.addTitle(createText(settings.titleSettings));
    if (!settings.noCloseButton)
        dialog.addClose(createDialogButtonClose());
    // Runs after the game, the settings and the common parts are set, so that it can rely on them.
    dialog.init();
}

std::shared_ptr<VMiniGameDialog> MiniGameTheme::createDialogWithView(const std::string& className,
                                                                     const std::string& title,
                                                                     std::shared_ptr<ui::Container> view)
{
    auto dialog = createDialog<VMiniGameDialog>();
    // Has to be added before dialogAutoSize runs, which picks the size by it.
    dialog->classNames.push_back(className);
    dialog->title->setText(title);
    dialog->addView(std::move(view));
    dialogAutoSize(*dialog);
    return dialog;
}

// Starts from the whole stage and lets each known class name replace that, so the last known name
// wins: with entries for both "small" and "wide", a dialog that lists them in this order gets the
// size of "wide". Names without an entry are skipped.
void MiniGameTheme::dialogAutoSize(VMiniGameDialog& dialog)
{
    DialogSize size{.wholeStage = true};
    for (const auto& name : dialog.classNames)
        if (const auto entry = dialogSizes.find(name); entry != dialogSizes.end())
            size = entry->second;
    // Counted once for either side: a margin of 20 on a stage of 800 by 600 leaves 760 by 560. A
    // fixed size ignores it.
    const int margins = 2 * dialog.settings.fullscreenMargin;
    if (size.wholeStage)
        dialog.resize(width() - margins, height() - margins);
    else
        dialog.resize(size.width, size.height);
}

MiniGameTheme::Object MiniGameTheme::createDialogOverlay()
{
    auto overlay = std::make_shared<scene::Quad>(1, 1, dialogSettings.overlayColor);
    overlay->setAlpha(dialogSettings.overlayOpacity);
    return overlay;
}

// Defined in this source file, so the factories that use it belong here too. Dialog has to be a
// type that createDialog can build and that has addMessage.
template <class Dialog>
std::shared_ptr<Dialog> MiniGameTheme::createDialogWithMessage()
{
    auto dialog = createDialog<Dialog>();
    dialog->addMessage(createText(dialogSettings.textSettings));
    return dialog;
}

std::shared_ptr<VMiniGameDialogMessage> MiniGameTheme::createDialogMessage()
{
    return createDialogWithMessage<VMiniGameDialogMessage>();
}

std::shared_ptr<VMiniGameDialogPopup> MiniGameTheme::createDialogPopup()
{
    return createDialogWithMessage<VMiniGameDialogPopup>();
}

std::shared_ptr<VMiniGameDialogAlert> MiniGameTheme::createDialogAlert()
{
    auto alert = createDialogWithMessage<VMiniGameDialogAlert>();
    // Hidden and not removed, so code that sets the title still has an object to work on.
    alert->title->setVisible(false);
    alert->addAccept(createButtonMain(game.lang->st("Ok", "lib.general.ok")));
    alert->accept->setW(answerWidth);
    dialogAutoSize(*alert);
    return alert;
}

std::shared_ptr<VMiniGameDialogConfirm> MiniGameTheme::createDialogConfirm(std::shared_ptr<ui::IconLabel> price)
{
    auto confirm = createDialogWithMessage<VMiniGameDialogConfirm>();
    confirm->title->setVisible(false);
    confirm->addReject(createButton(game.lang->st("Cancel", "lib.general.cancel")));
    confirm->reject->setW(answerWidth);
    confirm->addAccept(createButtonMain(game.lang->st("Ok", "lib.general.ok")));
    // A null price gives a plain confirm button. The move empties the pointer, so nothing further
    // down may read it.
    if (price) {
        confirm->addPrice(std::move(price));
        confirm->accept->label->format().horizontalAlign = ui::HAlign::left;
    }
    // Hands the button its own height back, so only the width is new.
    confirm->accept->resize(answerWidth, confirm->accept->h());
    dialogAutoSize(*confirm);
    return confirm;
}

std::shared_ptr<VMiniGameOptionsDialog> MiniGameTheme::createOptionsDialog()
{
    auto dialog = createDialog<VMiniGameOptionsDialog>();
    dialog->isModal = true;
    dialog->title->setText(game.lang->t("lib.options.title"));
    dialog->addList(std::make_shared<ui::FiniteList>());

    // Refers into the member object, which has to stay in place until the clipboard below has
    // taken the id.
    const std::string& memberId = game.member->me->memberId;
    dialog->addFooter(createText(dialogSettings.textSettings));
    // With the id "a1" and build 7 this reads "ID: a1 / v7". An empty id shows as a question mark,
    // but the clipboard gets the id itself and then stays empty.
    dialog->footer->setText("ID: " + (memberId.empty() ? "?" : memberId) + " / v" + numberText(game.build));
    dialog->clipboard = memberId;
    // Makes room for the footer at the bottom: a height of 24 raises a padding of 20 to 44. It has
    // to come after the text is set, which may affect the height, and before the dialog is sized.
    dialog->settings.paddingB += toInt32(dialog->footer->height());
    dialogAutoSize(*dialog);
    return dialog;
}

std::shared_ptr<ui::Button> MiniGameTheme::createOptionsButton(const std::string& text, const Texture& icon)
{
    return createButton(text, icon);
}

std::shared_ptr<VMiniGameOptionsGroup> MiniGameTheme::createOptionsGroup(const std::string& title)
{
    auto group = std::make_shared<VMiniGameOptionsGroup>();
    // An untitled group gets no title part here, so callers should use the title only if they
    // passed a text.
    if (!title.empty()) {
        group->addTitle(createText());
        group->title->setText(title);
    }
    return group;
}

std::shared_ptr<ui::ButtonToggle> MiniGameTheme::createOptionsLinkButtonToggle(const std::string& type)
{
    auto toggle = createButtonToggle();
    // The type serves twice, as the key of the icon and as the end of the language key: "abc"
    // looks up "lib.login.services.abc". A new service needs an entry in both places.
    const auto tag = createIconLabelImage(linkServiceIcons[type], game.lang->t("lib.login.services." + type));
    tag->label->setAutoSizeH(false);
    tag->setIconAlign(ui::HAlign::left);
    toggle->addTag(tag);
    toggle->setTagAsLabel();
    toggle->resize(toggle->w(), toggle->h());
    return toggle;
}

std::shared_ptr<VMiniGameLinkDialog> MiniGameTheme::createLinkDialog()
{
    auto dialog = createDialogWithMessage<VMiniGameLinkDialog>();
    dialog->isModal = true;
    dialog->addLoad(createButtonMain(game.lang->t("lib.general.load")));
    dialog->addOverwrite(createButtonMain(game.lang->t("lib.general.overwrite")));
    // Each button names an account in two lines (its name, then its points), which a main button's one line would
    // shrink past reading.
    for (const auto& button : {dialog->load, dialog->overwrite}) {
        // Both lines multiply the present height, so they may run only once for each button. A
        // label of 30 becomes 60, and a button of 40 becomes 60.
        button->label->setHeight(2 * button->label->height());
        button->setH(1.5 * button->h());
    }
    dialogAutoSize(*dialog);
    return dialog;
}

} // namespace fc::minigames
