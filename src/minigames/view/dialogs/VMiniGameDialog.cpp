/*
 * Holds a dialog's parts, lays them out and tracks each showing. resize() places the frame, then
 * the buttons, then the content, because the inner box depends on the first two. beforeShow()
 * readies the promise of a showing and afterHide() resolves it, then dispatches the signals. Apart
 * from the button row, which init() creates, parts are optional and are skipped in the layout when
 * they were not added.
 */
#include "minigames/view/dialogs/VMiniGameDialog.h"

#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/layouts/LayoutHorizontal.h"
#include "ui/text/Text.h"

namespace fc::minigames {

void VMiniGameDialog::init()
{
    // addButton() needs this container, so buttons can only be added after init(). The settings
    // must be in place by now, as the gap and alignment are read here.
    buttons = add<ui::Container>();
    buttons->setLayout<ui::LayoutHorizontal>(settings.layoutGap, settings.layoutButtonsAlign, ui::VAlign::center);
}

void VMiniGameDialog::addBackground(const ui::ScaleGridTexture& texture)
{
    background = add<ui::Image>(texture);
}

void VMiniGameDialog::addTitle(std::shared_ptr<ui::Text> text)
{
    title = addChild(std::move(text));
    title->setPosition(settings.paddingL, settings.titleY);
}

void VMiniGameDialog::addClose(std::shared_ptr<ui::Button> button)
{
    close = addChild(std::move(button));
    close->name = "close";
    // closeFn is read at the click, so it may be assigned after the button is added.
    close->click = {this, [this] { closeByUser(); }};
}

void VMiniGameDialog::addIcon(std::shared_ptr<ui::Image> image)
{
    icon = addChild(std::move(image));
    // With the pivot in the centre, layOutContent() can position the icon by its middle; the same
    // goes for the message.
    icon->centerPivot();
}

void VMiniGameDialog::addMessage(std::shared_ptr<ui::Text> text)
{
    message = addChild(std::move(text));
    message->centerPivot();
}

void VMiniGameDialog::addButton(std::shared_ptr<ui::Button> button)
{
    buttons->addChild(std::move(button));
    buttons->layout->update();
}

void VMiniGameDialog::addPremium(std::shared_ptr<ui::Container> counter, Callback<> refresh)
{
    currencyPremium = addChild(std::move(counter));
    refreshPremium_ = std::move(refresh);
}

void VMiniGameDialog::addView(std::shared_ptr<ui::Container> container)
{
    view = addChild(std::move(container));
}

void VMiniGameDialog::showTitle(const std::string& text)
{
    // innerT() ignores a hidden title, so the content gains its room at the next layout.
    title->setVisible(!text.empty());
    title->setText(text);
}

void VMiniGameDialog::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    Container::addChildAt(std::move(child), index);
    // The base method is called directly, as this override would call itself without end. A close
    // button that sits in another parent is left there.
    if (close && close->parent() == this)
        Container::addChildAt(close, numChildren());
}

double VMiniGameDialog::innerT() const
{
    if (!title || !title->visible())
        return settings.paddingT;
    // A title at 10, 30 high, with a spacing of 15 ends at 55. That wins over a paddingT of 40 but
    // not over one of 60.
    return std::max<double>(title->y() + title->height() + settings.titleSpacing, settings.paddingT);
}

double VMiniGameDialog::innerB() const
{
    const double bottom = h() - settings.paddingB;
    // The bottom padding counts twice, below the buttons and above them: at height 500, with a
    // padding of 20 and buttons 60 high, the content ends at 400 and the buttons start at 420.
    return hasButtons() ? bottom - buttons->layout->childrenHeight() - settings.paddingB : bottom;
}

void VMiniGameDialog::beforeShow()
{
    // A promise taken before the showing must be the one that afterHide() resolves, so an open one
    // is kept.
    if (showing_.promise().completed())
        showing_ = {};
    // Left over from the last showing, this would make a dialog that is merely covered report a close.
    wasUserClosed = false;
    if (currencyPremium) {
        currencyPremium->cleanup();
        refreshPremium_();
    }
}

void VMiniGameDialog::afterHide()
{
    // A listener may show the dialog again, which must get a promise of its own.
    const bool closed = wasUserClosed;
    // Resolved before the signals, so that a beforeShow() called from a listener finds it
    // completed and starts a new one. The local copy outlasts the reset of wasUserClosed there.
    showing_.resolve(closed);
    if (closed)
        signalClosed.dispatch();
    signalHide.dispatch();
}

void VMiniGameDialog::cleanup()
{
    signalClosed.removeAll();
    signalHide.removeAll();
    Container::cleanup();
}

void VMiniGameDialog::resize(double width, double height)
{
    Container::resize(width, height);
    layOutFrame();
    layOutButtons();
    layOutContent();
}

void VMiniGameDialog::layOutFrame()
{
    if (background) {
        background->setPosition(-settings.marginL, -settings.marginT);
        background->setWidth(w() + settings.marginL + settings.marginR);
        background->setHeight(h() + settings.marginT + settings.marginB);
    }
    if (title) {
        title->setPosition(innerL() + settings.titlePaddingL, settings.titleY);
        title->setWidth(innerW() - settings.titlePaddingL - settings.titlePaddingR);
    }
    // The button is centred on the top right corner, then shifted: 40 wide in a dialog of 300, it
    // starts at 280 plus the offset.
    if (close)
        close->setPosition(w() - half(close->w()) + settings.closeOffsetX, -half(close->h()) + settings.closeOffsetY);
    if (currencyPremium)
        currencyPremium->setPosition(0, -currencyPremium->h() - settings.paddingT);
}

void VMiniGameDialog::layOutButtons()
{
    if (!hasButtons())
        return;
    // The width goes first because the layout aligns within it; the height then follows from the
    // children.
    buttons->setW(innerW());
    buttons->layout->update();
    buttons->setH(buttons->layout->childrenHeight());
    buttons->setPosition(innerL(), h() - settings.paddingB - buttons->h());
}

void VMiniGameDialog::layOutContent()
{
    const double middle = innerL() + half(innerW());
    if (message)
        message->setPosition(middle, innerB() - half(message->height()));
    // The icon goes halfway between the inner top and the message's centre: 50 and 350 give 200.
    // Without a message it takes the middle of the inner box.
    if (icon)
        icon->setPosition(middle, innerT() + half(message ? message->y() - innerT() : innerH()));
    if (view)
        fillInnerBox(*view);
}

void VMiniGameDialog::fillInnerBox(ui::Container& content) const
{
    content.setPosition(innerL(), innerT());
    content.resize(innerW(), innerH());
}

} // namespace fc::minigames
