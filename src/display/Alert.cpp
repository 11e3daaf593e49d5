/*
 * Stacks a box with title and message on top of a column of buttons, over a darkened stage, and
 * reports which button was pressed. The other ways of showing go through showOptions(), which sets
 * the texts, adds the buttons, lays all of it out and slides it in. A press starts hide(), and its
 * promise carries the choice, so callers go on only after the panel has left.
 */
#include "display/Alert.h"

#include "platform/runtime/Numbers.h"
#include "platform/scene/text/TextField.h"

namespace fc::display {

namespace {

constexpr Shape::Fill overlayFill{scene::black, 0.7};
constexpr Shape::Fill dialogFill{scene::white};
constexpr scene::Color messageColor = 0x444444;

} // namespace

// Widths and heights are scaled by u() once, here, so a later change of the screen's density does
// not resize the dialog.
Alert::Alert(double width, double height)
    : dialogWidth_(u(width)), minimumHeight_(u(height)), dialogHeight_(minimumHeight_)
{
    name = "alert";
    overlay_ = std::make_shared<Shape>();
    // The base class has already added the panel, so the overlay has to go in at index 0 to lie
    // behind it.
    addChildAt(overlay_, 0);
    box_ = panel().add<Shape>();
    box_->name = "box";
    labelTitle_ = panel().addChild(makeLabel(textFormat(u(18), scene::black, true)));
    labelMessage_ = panel().addChild(makeLabel(textFormat(u(18), messageColor, false)));
    labelMessage_->name = "message";
    for (const auto& label : {labelTitle_, labelMessage_}) {
        label->setHtmlText(true);
        label->setWidth(dialogWidth_ - 2 * dialogPadding_);
    }
}

Promise<> Alert::show(const std::string& text, const std::string& title, const std::string& caption)
{
    return showOptions({caption}, text, title);
}

Promise<bool> Alert::showConfirm(const std::string& text, const std::string& title, const std::string& accept,
                                 const std::string& reject)
{
    // The buttons are told apart by caption alone, so accept and reject must differ. The empty
    // option of a dismissed alert counts as a rejection.
    return showOptions({accept, reject}, text, title).then(Owner::forever(), [accept](const std::string& pressed) {
        return pressed == accept;
    });
}

Promise<std::string> Alert::showOptions(const std::vector<std::string>& options, const std::string& text,
                                        const std::string& title)
{
    labelTitle_->setText(title);
    labelMessage_->setText(text);
    const Deferred<std::string> chosen;
    for (const std::string& option : options)
        addButton(option, {this, [this, chosen, option] { chosen.resolve(hide().thenReturn(option)); }});
    // The flag is read only here; setting it after showing has no effect.
    if (dismissible)
        takeBackKey([this, chosen] {
            // While the alert slides out, the choice is already made and a further Back press must
            // not make another.
            if (!hiding())
                chosen.resolve(hide().thenReturn(std::string()));
        });
    redraw();
    slideIn();
    return chosen.promise();
}

// This only creates the button. Its place, size and background come from redrawButtons(), which
// runs on showing.
void Alert::addButton(const std::string& text, Callback<> click)
{
    AlertButton button{panel().add<scene::DisplayContainer>(), {}, {}};
    button.sprite->name = text;
    button.sprite->setTouchGroup(true);
    button.sprite->setUseHandCursor(true);
    button.background = button.sprite->add<Shape>();
    button.label = button.sprite->addChild(makeLabel(textFormat(u(20), scene::black, true), text));
    // Checked at the time of the press, so a second tap during the slide out does nothing.
    onClick(*button.sprite, [this, click = std::move(click)] {
        if (!hiding())
            click();
    });
    buttons_.push_back(std::move(button));
}

void Alert::onMessageClick(Callback<> click)
{
    labelMessage_->setUseHandCursor(true);
    onClick(*labelMessage_, std::move(click));
}

void Alert::redraw()
{
    // An empty title takes no height, but both paddings stay: at a scale of 1 the message then
    // begins at 40.
    const double titleHeight = labelTitle_->text().empty() ? 0 : labelTitle_->textHeight();
    labelTitle_->setPosition(dialogPadding_, dialogPadding_);
    labelMessage_->setPosition(dialogPadding_, std::round(2 * dialogPadding_ + titleHeight));
    const double textBottom = labelMessage_->y() + labelMessage_->textHeight();
    // With a minimum of 300 and a padding of 20, text ending at 162 leaves the box at 300, and
    // text ending at 362 makes it 382.
    dialogHeight_ = textBottom > minimumHeight_ ? toInt32(textBottom) + dialogPadding_ : minimumHeight_;

    box_->clear();
    box_->drawRect(Rect(0, 0, dialogWidth_, dialogHeight_), dialogFill, dialogRadius_, 0);
    redrawButtons();
    reposition();
}

void Alert::redrawButtons()
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const auto& [sprite, background, label] = buttons_[i];
        const bool last = i + 1 == buttons_.size();
        sprite->setY(buttonY(i));
        background->clear();
        // Only the last button has round lower corners, so that box and buttons look like one
        // sheet.
        background->drawRect(Rect(0, 0, dialogWidth_, buttonHeight_), dialogFill, 0, last ? dialogRadius_ : 0);
        label->setWidth(dialogWidth_ - 2 * dialogPadding_);
        label->setPosition(dialogPadding_, half(buttonHeight_ - label->textHeight()));
    }
}

double Alert::buttonY(std::size_t index) const
{
    // With a box of 300, buttons of 60 and a spacing of 2, the first lies at 302 and the second at
    // 364.
    return dialogHeight_ + buttonSpacing_ + static_cast<double>(index) * (buttonHeight_ + buttonSpacing_);
}

void Alert::reposition()
{
    const Rect area = stageArea();
    overlay_->clear();
    overlay_->drawRect(area, overlayFill);

    // The index after the last button gives the column's end plus one spacing. Two buttons make
    // 426 - 2 = 424, and none leaves the box's own 300.
    const double totalHeight = buttonY(buttons_.size()) - buttonSpacing_;
    placePanel(Point(half(area.width - dialogWidth_), half(area.height - totalHeight)));
}

} // namespace fc::display
