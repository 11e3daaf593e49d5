/*
 * Opens a panel right under an input and closes it again. The input's focus and change signals
 * hand its text to suggest(), and the subclass decides when to call show(). hide() follows from a
 * tap outside or from the subclass.
 */
#include "ui/text/InputDropDown.h"

namespace fc::ui {

namespace {
constexpr double openHeight = 500;
}

void InputDropDown::addBackground(std::shared_ptr<DisplayObject> newBackground)
{
    background = addChild(std::move(newBackground));
}

void InputDropDown::attachTo(std::shared_ptr<Input> input)
{
    // Dropping the old listeners first means that only the newest input is followed.
    attachment_.dropCallbacks();
    input_ = std::move(input);
    // Clearing focuses the input and changes it, so these two cover that too.
    const auto follow = [this] {
        // A change that arrives while the input is not focused must not open the list.
        if (input_->hasFocus())
            suggest(input_->text());
    };
    input_->signalFocus.add(&attachment_, follow);
    input_->signalChange.add(&attachment_, follow);
}

void InputDropDown::show()
{
    // An answer may come after the input has left the screen, when there is no parent to open in.
    if (!input_->parent() || !input_->stage())
        return;
    // show() may run again while the list is open, so the watcher in place is kept.
    if (!nextTap_) {
        // The editor lies over the input without being inside it.
        const auto& editor = input_->inputText->textFieldRenderer().instance();
        nextTap_ = std::make_unique<NextTap>(*input_->stage(), NextTap::inside({this, input_.get(), &editor}));
        nextTap_->promise().then(nextTap_.get(), [this] { hide(); });
    }
    // As a sibling of the input, the panel can use its coordinates directly: an input at y = 100
    // that is 40 high puts it at 140. shared_from_this() needs a shared_ptr to own the panel
    // already.
    input_->parent()->addChild(shared_from_this());
    resize(input_->w(), openHeight);
    setPosition(input_->x(), input_->y() + input_->h());
}

void InputDropDown::hide()
{
    nextTap_.reset();
    removeFromParent();
}

void InputDropDown::setW(double w)
{
    Container::setW(w);
    if (background)
        background->setWidth(w);
    if (!body_)
        return;
    body_->setX(spacing.paddingL);
    body_->setW(w - spacing.paddingH());
}

void InputDropDown::setH(double h)
{
    Container::setH(h);
    if (background)
        background->setHeight(h);
    if (!body_)
        return;
    body_->setY(spacing.paddingT);
    body_->setH(h - spacing.paddingV());
}

void InputDropDown::dispose()
{
    // The listeners capture this, so they are dropped before the rest is torn down.
    nextTap_.reset();
    attachment_.dropCallbacks();
    Container::dispose();
}

} // namespace fc::ui
