/*
 * Builds dialogs, buttons and other widgets through the game's theme and checks their sizes, texts
 * and order. The theme belongs to a booted game, so the fixture boots first. Its settings records
 * and flags are read when something is created: a test either changes a copy and hands that over,
 * or changes the theme before the next create call. Dialogs get their size from their class names,
 * the other widgets from their settings.
 */
#include "minigames/view/theme/MiniGameTheme.h"
#include "minigames/MiniGameUI.h"
#include "minigames/chat/MiniGameChatItem.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogConfirm.h"
#include "minigames/view/dialogs/VMiniGameDialogMessage.h"
#include "minigames/view/dialogs/VMiniGameDialogSelect.h"
#include "minigames/view/dialogs/VMiniGameLinkDialog.h"
#include "minigames/view/dialogs/VMiniGameOptionsDialog.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "minigames/view/payments/VMiniGamePaymentDialog.h"
#include "minigames/view/social/VMiniGameFacebookFriendsDialog.h"
#include "minigames/view/social/VMiniGameFacebookRequestsDialog.h"
#include "minigames/view/social/VMiniGameFacebookShareDialog.h"
#include "support/minigames/ScriptedGame.h"
#include "ui/containers/Callout.h"
#include "ui/controls/Button.h"
#include "ui/controls/ButtonBackgroundQuad.h"
#include "ui/controls/ButtonToggle.h"
#include "ui/controls/Select.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/text/IconLabel.h"
#include "ui/text/Input.h"
#include "ui/text/TextArea.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

using namespace minigames;

struct MiniGameThemeTest : testing::Test, ScriptedGame {
    MiniGameThemeTest() { boot(); }

    MiniGameTheme& theme() { return game().theme(); }
    // The largest dialog size: 40 less than the theme's stage in width and in height.
    Point wholeStage() { return {theme().width() - 40.0, theme().height() - 40.0}; }

    template <class Sized>
    static Point size(const Sized& sized)
    {
        return {sized.w(), sized.h()};
    }
    // Makes a plain dialog with freely chosen class names. They are replaced after creation, so
    // the size has to be worked out again.
    std::shared_ptr<VMiniGameDialog> named(std::vector<std::string> classNames)
    {
        auto dialog = theme().createDialog<VMiniGameDialog>();
        dialog->classNames = std::move(classNames);
        theme().dialogAutoSize(*dialog);
        return dialog;
    }
};

TEST_F(MiniGameThemeTest, ADialogTakesTheSizeOfItsLastClassNameThatHasOne)
{
    const auto complete = theme().createPaymentCompleteDialog();
    // This dialog is sized explicitly before its size is compared, unlike the others in the table.
    theme().dialogAutoSize(*complete);
    // Names are tried from the last one back. "guilds.requests" has no size of its own, so with
    // "small" before it the dialog is 500 by 240, and with just "default" before it, the whole
    // stage.
    const std::pair<std::shared_ptr<VMiniGameDialog>, Point> cases[] = {
        {theme().createDialogAlert(), {500, 240}},
        {theme().createDialogConfirm(), {500, 240}},
        {theme().createLinkDialog(), {500, 240}},
        {complete, {500, 240}},
        {theme().createOptionsDialog(), {560, 500}},
        {theme().createPaymentDialog(), {560, 500}},
        {theme().createFacebookRequestsDialog(), {560, 500}},
        {theme().createFacebookShareDialog(), {560, 500}},
        // The last name asks for the whole stage, whatever the names before it say.
        {theme().createFacebookFriendsDialog(), wholeStage()},
        {named({"default"}), wholeStage()},
        {named({"default", "small", "guilds.requests"}), {500, 240}},
        {named({"default", "guilds.requests"}), wholeStage()},
    };
    for (const auto& [dialog, expected] : cases)
        EXPECT_EQ(size(*dialog), expected) << dialog->classNames.back();
}

TEST_F(MiniGameThemeTest, TheStandardDialogsHaveTheirButtonsInOrderAndTheirTexts)
{
    const auto alert = theme().createDialogAlert();
    // No title was given, so the title is hidden but still exists as an object.
    EXPECT_FALSE(alert->title->visible());
    EXPECT_EQ(alert->accept->textLabel(), game().lang->st("Ok", "lib.general.ok"));
    EXPECT_EQ(alert->accept->w(), 200);

    // Even with an icon label handed in, reject stays before accept and both buttons keep their
    // width of 200.
    const auto confirm = theme().createDialogConfirm(theme().createIconLabel({}, "250"));
    ASSERT_EQ(confirm->buttons->numChildren(), 2);
    EXPECT_EQ(confirm->buttons->getChildAt(0), confirm->reject);
    EXPECT_EQ(confirm->buttons->getChildAt(1), confirm->accept);
    EXPECT_EQ(confirm->reject->w(), 200);
    EXPECT_EQ(confirm->accept->w(), 200);
    EXPECT_EQ(confirm->accept->label->format().horizontalAlign, ui::HAlign::left);

    const auto complete = theme().createPaymentCompleteDialog();
    EXPECT_EQ(complete->title->text(), game().lang->t("lib.payments.complete.title"));
    EXPECT_EQ(complete->message->text(), game().lang->t("lib.payments.complete.text"));
    ASSERT_EQ(complete->buttons->numChildren(), 1);
    EXPECT_EQ(complete->buttons->getChildAt(0)->width(), 200);

    const auto link = theme().createLinkDialog();
    EXPECT_TRUE(link->isModal);
    EXPECT_EQ(link->buttons->getChildAt(0), link->load);

    // Has to come before the dialog is created, since the footer's text is put together then.
    // Without an id it shows a question mark.
    me().memberId.clear();
    const auto options = theme().createOptionsDialog();
    EXPECT_TRUE(options->footer->text().starts_with("ID: ? / v")) << options->footer->text();

    MiniGameDialogSettings bare = theme().dialogSettings;
    bare.noCloseButton = true;
    const auto dialog = theme().createDialog<VMiniGameDialog>(&bare);
    EXPECT_FALSE(dialog->close);
    // The dialog's settings are not the theme's own record: a change to one dialog must leave the
    // 10 of later dialogs alone.
    dialog->settings.paddingL = 99;
    EXPECT_EQ(theme().dialogSettings.paddingL, 10);
}

TEST_F(MiniGameThemeTest, ButtonSettingsMeasureAgainEveryTimeButAddTheLookOnce)
{
    EXPECT_FALSE(theme().createButton()->label);
    ui::ButtonSettings unlabelled = theme().buttonSettings;
    // Without text settings no label can be made, so even the text "Go" leaves the button without
    // one.
    unlabelled.textSettings.reset();
    const auto plain = theme().createButton();
    theme().applyButtonSettings(*plain, unlabelled, "Go");
    EXPECT_FALSE(plain->label);

    const auto button = theme().createButton("Play");
    // Background and label are remembered to show that applying settings again reuses them instead
    // of stacking a second pair.
    const auto background = button->background;
    const auto label = button->label;
    ui::ButtonSettings wide = theme().buttonSettingsMain;
    wide.paddingL = 30;
    // The second settings must replace the measures of the first: padding becomes 30 and the width
    // falls back to 0, while the label merely changes its text.
    wide.w = 0;
    theme().applyButtonSettings(*button, wide, "Stop");
    EXPECT_EQ(button->background, background);
    EXPECT_EQ(button->label, label);
    EXPECT_EQ(button->textLabel(), "Stop");
    EXPECT_EQ(button->paddingL, 30);
    EXPECT_EQ(button->w(), 0);

    const auto once = theme().createButtonToggle("Mute");
    // A toggle given one text shows it in the selected state as well.
    EXPECT_EQ(once->textSelected, "Mute");
    EXPECT_FALSE(theme().createButtonToggle()->label);
}

TEST_F(MiniGameThemeTest, WidgetsTakeTheirRecordsSizesUnlessGivenTheirOwn)
{
    ui::IconLabelSettings flat = theme().iconLabelSettings;
    // A width of 0 means that the label does not measure itself, so it stays 0 wide whatever its
    // text. With the theme's own record the label has a width.
    flat.width = 0;
    const auto callout = theme().createCallout();
    // A size of 0 stands for "take the record's", so (0, 80) gives 200 by 80, and 300 alone keeps
    // the height of 50. The last case compares the width alone; its second number is filled with 0
    // on both sides.
    const std::pair<Point, Point> cases[] = {
        {size(*theme().createTextInput(0, 80)), {200, 80}},
        {size(*theme().createTextInput(300)), {300, 50}},
        {size(*theme().createTextArea()), {200, 200}},
        {size(*theme().createToggleSwitch()), {100, 40}},
        {size(*callout), {70, 20}},
        {{theme().createIconLabel({}, "Score", &flat)->w(), 0}, {0, 0}},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
    // The callout was made without a text and has its least size of 70 by 20, with the arrow
    // hidden. A longer text widens it.
    EXPECT_FALSE(callout->arrow->visible());
    EXPECT_GT(theme().createIconLabel({}, "A longer score")->w(), 0);
    EXPECT_GT(theme().createCallout("A hint that is longer than the least width")->w(), 70);
}

TEST_F(MiniGameThemeTest, ASelectOffersItsChoiceInACalloutOnlyWhenItsSettingsSaySo)
{
    for (const bool inCallout : {false, true}) {
        ui::SelectSettings settings = theme().selectSettings;
        settings.isCallout = inCallout;
        // The select is put into the view layer first, because it has to be on display to be
        // tapped.
        const auto select = game().ui->root().layerViews->addChild(theme().createSelect(&settings));
        select->setValues({"en", "fr"});
        select->setPosition(100, 100);
        tap(*select);
        // Leaves time for the choice to open before looking for it.
        advance(700);
        // Exactly one of the two must be there: the callout when the setting is true, the dialog
        // when it is false.
        EXPECT_EQ(find<ui::Callout>() != nullptr, inCallout);
        EXPECT_EQ(find<VMiniGameDialogSelect>() != nullptr, !inCallout);
        // Clears the choice and the select, so the second round can't find what the first one
        // opened.
        game().ui->hideAllDialogs();
        select->removeFromParent();
    }
}

TEST_F(MiniGameThemeTest, ShopRowsRepeatTheLastPictureAndTheOptionalPartsCanBeLeftOut)
{
    const multiplatform::PaymentItem item;
    // An index below zero gives no picture instead of reading outside the list.
    EXPECT_FALSE(theme().getPaymentItemTexture(item, -1));
    const auto first = scene::Texture::fromColor(4, 4, 0x010101);
    const auto last = scene::Texture::fromColor(4, 4, 0x050505);
    theme().paymentItemTextures = {first, scene::Texture::fromColor(4, 4), last};
    EXPECT_EQ(theme().getPaymentItemTexture(item, 0), first);
    // There are three pictures, so index 7 is past the end and gets the last one.
    EXPECT_EQ(theme().getPaymentItemTexture(item, 7), last);
    theme().paymentItemTextures.clear();
    EXPECT_FALSE(theme().getPaymentItemTexture(item, 0));

    EXPECT_TRUE(theme().createPaymentDialog()->currencyPremium);
    // The flag counts when the dialog is created, so a new dialog is needed to see its effect, and
    // its currencyPremium is then null.
    theme().paymentDialogShowPremium = false;
    EXPECT_FALSE(theme().createPaymentDialog()->currencyPremium);

    // With a radius of 0 the four-sided mask has no corner pieces: the entries are there but
    // empty, so code that walks through them has to check each.
    theme().tutorialCornerRadius = 0;
    const auto tutorial = theme().createTutorial();
    for (const auto& corner : tutorial->corners)
        EXPECT_FALSE(corner);

    const MiniGameChatMessage message;
    const MiniGameChatItem event;
    // The kind follows from the item's type: a message and a plain item differ, while two separate
    // plain items share one.
    EXPECT_NE(theme().getChatItemFactory(message).kind, theme().getChatItemFactory(event).kind);
    EXPECT_EQ(theme().getChatItemFactory(event).kind, theme().getChatItemFactory(MiniGameChatItem()).kind);
}

} // namespace
} // namespace fc::test
