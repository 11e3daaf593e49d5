/*
 * Runs view changes as a hide followed by a show, with replaceView() deciding how a request fits
 * what is already going on. While replacing_ is set, a request only overwrites next_, and
 * showNext() later shows whatever is left there; a request for another view during a show cuts
 * that show short. transition_ is the promise shared by the requests that one change answers. The
 * list of views is kept apart from this, so a view can be listed without having been shown.
 */
#include "ui/containers/ViewStack.h"

#include "foundation/log/Log.h"
#include "foundation/promise/DelayTween.h"
#include "foundation/utils/TweenUtils.h"
#include "platform/runtime/tween/Tween.h"

namespace fc::ui {

namespace {
Log& logger = Log::named("ui.ViewStack");
}

using View = ViewStack::View;

Promise<View> ViewStack::addView(View view, bool resize)
{
    // As removeView() does: no view changes nothing, where it would otherwise enter the list and crash the stack.
    if (!view)
        return {};
    if (!hasView(*view)) {
        if (views.empty())
            signalFirstViewAdded.dispatch();
        views.push_back(view);
        signalViewAdded.dispatch();
    }
    if (resize)
        resizables_.insert(view);
    return replaceView(std::move(view));
}

Promise<View> ViewStack::removeView(View view, bool dispose)
{
    if (!view)
        return {};
    if (dispose)
        disposables_.insert(view);

    Promise<View> result = resolvedWith(view);
    // Only the current view leaves through a transition. A view that was due next gives way to the
    // top-most other one, so showNext() does not meet a view that has left the list.
    if (view == current) {
        result = replaceView(topMostExcept(view));
    } else {
        if (view == next_)
            next_ = topMostExcept(view);
        removeChildView(view);
    }

    if (std::erase(views, view) > 0) {
        signalViewRemoved.dispatch();
        if (views.empty())
            signalLastViewRemoved.dispatch();
    }
    resizables_.erase(view);
    return result;
}

Promise<std::vector<View>> ViewStack::removeAllViews(bool dispose)
{
    return transition_.after(this, [this, dispose] {
        logger.debug("removeAllViews");
        // With no current view, removeView() takes its direct path instead of starting a
        // transition for each view.
        current = nullptr;
        std::vector<View> removed;
        while (!views.empty()) {
            removed.push_back(views.back());
            // Popped before removeView(), which then finds nothing to erase and so dispatches no
            // removal signals.
            views.pop_back();
            removeView(removed.back(), dispose);
        }
        return removed;
    });
}

void ViewStack::dropCurrent()
{
    // The member is emptied first, so code that runs as the animation ends finds no show to end
    // again.
    if (const auto show = std::exchange(tweenShow_, nullptr))
        show->jumpToEnd();
    showing_ = current = next_ = nullptr;
}

bool ViewStack::hasView(const Container& view) const
{
    // Compares addresses, so only the very same object counts.
    return std::ranges::count(views, &view, &View::get) > 0;
}

View ViewStack::topMostExcept(const View& view) const
{
    const auto found = std::find_if(views.rbegin(), views.rend(), [&](const View& other) { return other != view; });
    return found == views.rend() ? nullptr : *found;
}

Promise<View> ViewStack::replaceView(View view)
{
    // With A being hidden, requests for B and then C leave C in next_, and both get the promise
    // that ends with C. B stays in the list unseen.
    if (replacing_) {
        logger.debug("replaceView: hiding, replace next");
        next_ = std::move(view);
    } else if (showing_ && view == current) {
        logger.debug("replaceView: showing same, do nothing");
    } else if (showing_) {
        logger.debug("replaceView: showing, cancel hide & show");
        next_ = std::move(view);
        // The hooks and listeners may ask for yet another view, which then only replaces the next.
        const Deferred<View> shown;
        // Set before the cancel below, as its hooks and listeners can come back into
        // replaceView(). They must find replacing_ set and get this new promise, not the one of
        // the show being cut short.
        transition_ = shown.promise();
        replacing_ = true;
        cancelShowAndHide();
        shown.resolve(showNext());
    } else if (view != current) {
        logger.debug("replaceView: replace");
        next_ = std::move(view);
        const Deferred<View> shown;
        transition_ = shown.promise();
        replacing_ = true;
        shown.resolve(hideView(current).then(this, [this] { return showNext(); }));
    } else {
        return resolvedWith(view);
    }
    return transition_;
}

Promise<View> ViewStack::showNext()
{
    // Cleared before the show starts, so that a request from now on counts as one made during a
    // show.
    replacing_ = false;
    const View view = std::exchange(next_, nullptr);
    if (!view)
        logger.debug("showNext: next cancelled");
    else if (!hasView(*view))
        logger.error("showNext: next no longer in stack", view->name);
    else
        return showView(view);
    return resolvedWith(view);
}

Promise<View> ViewStack::showView(const View& view)
{
    logger.debug("showView:", view->name);
    showing_ = current = view;
    positionView(view);
    addChildView(view);
    tweenShow_ = getShowAnimation(view);
    // Each show keeps its own number. If show 5 is cut short by show 6, the end of 5 sees that the
    // numbers differ and leaves the state of 6 alone, though signalViewShow is still dispatched
    // for it.
    return delayTween(tweenShow_).then(this, [this, view, show = ++showCount_] {
        if (show == showCount_) {
            showing_ = nullptr;
            tweenShow_ = nullptr;
        }
        logger.debug("showView:", view->name, "complete");
        signalViewShow.dispatch(view);
        return view;
    });
}

// Takes the view by value because replaceView() passes `current`, which is set to null below; a
// reference would turn null with it.
Promise<View> ViewStack::hideView(View view)
{
    if (!view)
        return {};
    logger.debug("hideView:", view->name);
    hiding_ = view;
    current = nullptr;
    const auto animation = getHideAnimation(view);
    // With an animation still to run, the view stays visible until its end; otherwise it is taken
    // off right here.
    const bool animated = animation && animation->pending();
    if (animated)
        TweenUtils::onComplete(animation, {this, [this, view] { removeChildView(view); }});
    else
        removeChildView(view);
    return delayTween(animation).then(this, [this, view] {
        signalViewHide.dispatch(view);
        // Cleared after the signal, so listeners still see inTransition() as true.
        hiding_ = nullptr;
        logger.debug("hideView:", view->name, "complete");
        return view;
    });
}

void ViewStack::cancelShowAndHide()
{
    logger.debug("cancelShowAndHide");
    if (const auto show = std::exchange(tweenShow_, nullptr))
        show->jumpToEnd();
    showing_ = nullptr;
    if (const View view = std::exchange(current, nullptr)) {
        // Jumping to the end leaves the view as a full hide would, whatever animation a subclass
        // supplies.
        if (const auto hide = getHideAnimation(view))
            hide->jumpToEnd();
        removeChildView(view);
        signalViewHide.dispatch(view);
    }
}

void ViewStack::addChildView(const View& view)
{
    addChild(view);
    // Undoes what removeChildView() did to a view that was kept as a hidden child.
    view->setVisible(true);
    view->setTouchable(true);
}

void ViewStack::removeChildView(const View& view)
{
    // The erase is both the test and the clean-up: each request to dispose is used once.
    if (disposables_.erase(view) > 0) {
        logger.debug("disposing", view->name);
        view->removeFromParent(true);
    } else {
        view->setVisible(false);
        view->setTouchable(false);
    }
}

void ViewStack::positionView(const View& view)
{
    // With paddings of 10, a resizable view in a stack of 800 by 600 gets 780 by 580. Others keep
    // their size and are only moved.
    view->setPosition(paddingL, paddingT);
    if (resizables_.contains(view))
        view->resize(w() - paddingL - paddingR, h() - paddingT - paddingB);
}

std::shared_ptr<Animation> ViewStack::getShowAnimation(const View& view)
{
    // The tween starts from the present alpha, so the view must be transparent before it is made.
    view->setAlpha(0);
    view->setVisible(true);
    return Tween::to(transitionTime, prop::alpha(*view, 1));
}

std::shared_ptr<Animation> ViewStack::getHideAnimation(const View& view)
{
    return Tween::to(transitionTime, prop::autoAlpha(*view, 0));
}

void ViewStack::resize(double width, double height)
{
    Container::resize(width, height);
    // Hidden views are placed too. The loop runs over a copy, since a view's resize() may change
    // the list.
    for (const View& view : std::vector(views))
        positionView(view);
}

void ViewStack::dispose()
{
    // The list is emptied first, and a view that throws does not keep the others from being
    // removed.
    for (const View& view : std::exchange(views, {})) {
        try {
            view->removeFromParent(true);
        } catch (...) {
            logger.warn("dispose: couldn't dispose", view->name);
        }
    }
    resizables_.clear();
    disposables_.clear();
    current = hiding_ = showing_ = next_ = nullptr;
    replacing_ = false;
    Container::dispose();
}

} // namespace fc::ui
