/*
 * Shows one request to join as a row, with the name on the left and the points and both answers on
 * the right. The parts must all be in place before setData or any sizing, which use them
 * unchecked.
 */
#include "minigames/view/guilds/VMiniGameGuildRequest.h"

#include "ui/controls/Button.h"
#include "ui/text/IconLabel.h"
#include "ui/text/Text.h"

namespace fc::minigames {

void VMiniGameGuildRequest::addLabel(std::shared_ptr<ui::Text> text)
{
    label = addChild(std::move(text));
}

void VMiniGameGuildRequest::addPoints(std::shared_ptr<ui::IconLabel> iconLabel)
{
    points = addChild(std::move(iconLabel));
}

void VMiniGameGuildRequest::addAccept(std::shared_ptr<ui::Button> button)
{
    accept = addChild(std::move(button));
    accept->name = "acceptRequest";
    answerWith(*accept, acceptFn);
}

void VMiniGameGuildRequest::addReject(std::shared_ptr<ui::Button> button)
{
    reject = addChild(std::move(button));
    reject->name = "rejectRequest";
    answerWith(*reject, rejectFn);
}

void VMiniGameGuildRequest::answerWith(ui::Button& button, const Answer& answer)
{
    // The answer is held by reference, so a callback assigned after the button was added is still
    // the one that runs.
    button.click = {this, [this, &button, &answer] {
                        // Keeps the tap from reaching the list as well, where it would count as a
                        // click on the row.
                        button.stopPropagation();
                        // Passes a copy of the pointer, so a setData during the call cannot change
                        // the argument.
                        return answer(GuildMemberPtr(member));
                    }};
}

void VMiniGameGuildRequest::setData(const GuildMemberPtr& newMember)
{
    member = newMember;
    label->setText(member->pseudo);
    points->setText(numberText(member->points));
    // The size is the same, but the new texts may have other widths, so the parts are placed
    // again.
    resize(w(), h());
}

void VMiniGameGuildRequest::setW(double w)
{
    InfiniteContainerItem::setW(w);
    background->setWidth(w);
    label->setX(spacing.paddingL);
    // Placed from the right edge inwards, each part relying on the one before. With a width of
    // 800, a right padding of 20, a gap of 10 and buttons of 100, reject stands at 680 and accept
    // at 570.
    reject->setX(w - spacing.paddingR - reject->w());
    accept->setX(reject->x() - spacing.gap - accept->w());
    points->setX(accept->x() - spacing.gap - points->w());
}

void VMiniGameGuildRequest::setH(double h)
{
    InfiniteContainerItem::setH(h);
    background->setHeight(h);
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{label.get(), points.get(), accept.get(), reject.get()})
        part->setY(half(h - getHeight(*part)));
}

} // namespace fc::minigames
