/*
 * Fills the page of an open message and stacks its parts from top to bottom. Data enters through
 * setup, which ends in setW; there the header's bottom edge becomes the body's top, the body's
 * bottom places the reply button, and the button's end gives the page its height.
 */
#include "minigames/view/messages/VMiniGameInboxMessage.h"

#include "foundation/utils/TimeUtils.h"
#include "minigames/MiniGame.h"

namespace fc::minigames {

void VMiniGameInboxMessage::addReply(std::shared_ptr<ui::Button> button)
{
    reply_ = addChild(std::move(button));
    reply_->name = "reply";
}

void VMiniGameInboxMessage::setup(const Setup& setup)
{
    const MiniGameInboxMessage& message = *setup.message;
    const Lang& lang = *game.lang;
    from_->setVisible(message.from.has_value());
    if (message.from)
        from_->setText(lang.t("lib.inbox.from") + message.from->name);

    // Joins the names with commas and no trailing separator: recipients Ann and Bob give "Ann,
    // Bob".
    std::string names;
    for (const auto& recipient : message.to)
        names += (names.empty() ? "" : ", ") + recipient.name;
    to_->setVisible(!message.to.empty());
    to_->setText(lang.t("lib.inbox.to") + names);

    details_->setText(lang.t("lib.inbox.date") + TimeUtils::date(message.date));
    title_->setText(message.title);
    text_->setText(message.text);
    reply_->setVisible(message.from.has_value());
    // The click keeps its own copy of setup, since the reference that was passed in may be gone by
    // the time of the tap.
    reply_->click = {this, [setup] { return setup.replyFn(setup.message); }};
    // The width stays as it is, but the new texts and hidden lines change the heights, so the
    // layout has to run again.
    setW(w());
}

void VMiniGameInboxMessage::setW(double w)
{
    VMiniGameView::setW(w);
    reply_->setPosition(w - reply_->w(), layOutBody(layOutHeader()) + spacingFooter.marginT);
    // A hidden button adds no height, though the footer's top margin above it remains.
    setH(reply_->y() + (reply_->visible() ? reply_->h() : 0));
}

double VMiniGameInboxMessage::layOutHeader()
{
    const double right = w() - spacingHeader.paddingR;
    double y = spacingHeader.paddingT;
    details_->setPosition(right - details_->width(), y);
    for (ui::Text* line : {from_.get(), to_.get(), title_.get()}) {
        if (!line->visible())
            continue;
        // The first visible line shares its row with the date and must stop short of it. With w
        // 300, paddingR 10, a date 80 wide and a gap of 5, that line ends at 205 and the later
        // ones at 290.
        const bool besideDetails = y == details_->y();
        line->setPosition(spacingHeader.paddingL, y);
        line->setWidth((besideDetails ? details_->x() - spacingHeader.gap : right) - line->x());
        y += line->height() + spacingHeader.gap;
    }
    // The title is the last line of the loop and setup never hides it, so its end is the end of
    // the header.
    const double bottom = ui::Spacing::below(*title_, spacingHeader.paddingB);
    cover(headerBackground_.get(), 0, bottom);
    return bottom;
}

double VMiniGameInboxMessage::layOutBody(double top)
{
    text_->setPosition(spacingBody.paddingL, top + spacingBody.paddingT);
    text_->setWidth(w() - spacingBody.paddingH());
    const double bottom = ui::Spacing::below(*text_, spacingBody.paddingB);
    cover(bodyBackground_.get(), top, bottom);
    return bottom;
}

void VMiniGameInboxMessage::cover(DisplayObject* background, double top, double bottom) const
{
    if (!background)
        return;
    background->setY(top);
    background->setWidth(w());
    background->setHeight(bottom - top);
}

} // namespace fc::minigames
