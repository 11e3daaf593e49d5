/*
 * Slides each dialog down into its centred place while it fades in, and up again while it fades
 * out. The overlay follows along: building a show animation reveals it with an alpha that suits
 * the dialog, and building a hide animation turns it off. The overlay is optional, so the methods
 * that both cases can reach test for it first.
 */
#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"

#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "platform/runtime/tween/Tween.h"

namespace fc::minigames {

namespace {

constexpr double slideDistance = 40;
// Not quite invisible, so that it is still drawn and touched.
constexpr double nonModalAlpha = 0.01;

} // namespace

VMiniGameDialogViewStack::VMiniGameDialogViewStack()
{
    overlayTaps_.click = {this, [this] { onOverlayTap(); }};
}

void VMiniGameDialogViewStack::addOverlay(std::shared_ptr<DisplayObject> object)
{
    overlay = std::move(object);
    overlay->name = "dialogOverlay";
    // Remembered now, because getShowAnimation overwrites the overlay's alpha for each view.
    modalAlpha_ = overlay->alpha();
    overlayTaps_.listen(overlay.get());
    showOverlay(false);
    addChildAt(overlay, 0);
}

void VMiniGameDialogViewStack::showOverlay(bool shown)
{
    if (overlay) {
        overlay->setVisible(shown);
        overlay->setTouchable(shown);
    }
}

void VMiniGameDialogViewStack::onOverlayTap()
{
    if (const auto dialog = std::dynamic_pointer_cast<VMiniGameDialog>(current);
        dialog && dialog->settings.isCloseableOutside)
        dialog->closeByUser();
}

void VMiniGameDialogViewStack::resize(double width, double height)
{
    ViewStack::resize(width, height);
    if (overlay) {
        overlay->setWidth(width);
        overlay->setHeight(height);
    }
}

void VMiniGameDialogViewStack::positionView(const View& view)
{
    view->setScale(1);
    // Centres within the padding, not the full width: a width of 1000, paddings of 20 and 60 and a
    // view of 400 give 20 + 520 / 2 = 280.
    view->setPosition(paddingL + half(w() - paddingL - paddingR - view->w()),
                      paddingT + half(h() - paddingT - paddingB - view->h()));
}

std::shared_ptr<Animation> VMiniGameDialogViewStack::slide(const View& view, double y, double alpha, EaseFunction ease)
{
    // A moving view takes no touches. They come back on completion, after a hide as well.
    view->setTouchable(false);
    return Tween::to(transitionTime, {prop::y(*view, y), prop::alpha(*view, alpha)},
                     {.ease = ease, .onComplete = {view.get(), [slid = view.get()] { slid->setTouchable(true); }}});
}

std::shared_ptr<Animation> VMiniGameDialogViewStack::getShowAnimation(const View& view)
{
    const auto* dialog = dynamic_cast<VMiniGameDialog*>(view.get());
    if (overlay)
        overlay->setAlpha(dialog && dialog->isModal ? modalAlpha_ : nonModalAlpha);
    showOverlay(true);

    // The view must already stand at its resting place, since the slide ends there: a y of 300
    // starts at 260.
    const double restingY = view->y();
    view->setVisible(true);
    view->setAlpha(0);
    view->setY(restingY - slideDistance);
    return slide(view, restingY, 1, Ease::backOut);
}

std::shared_ptr<Animation> VMiniGameDialogViewStack::getHideAnimation(const View& view)
{
    showOverlay(false);
    return slide(view, view->y() - slideDistance, 0, Ease::backIn);
}

void VMiniGameDialogViewStack::removeChildView(const View& view)
{
    // The dialog hears of its end before the base class takes the view out.
    if (auto* dialog = dynamic_cast<VMiniGameDialog*>(view.get()))
        dialog->afterHide();
    ViewStack::removeChildView(view);
}

} // namespace fc::minigames
