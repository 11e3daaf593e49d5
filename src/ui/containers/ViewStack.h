#pragma once

#include "foundation/promise/Promise.h"
#include "platform/runtime/tween/Animation.h"
#include "ui/containers/Container.h"

#include <set>

namespace fc::ui {

/// Shows one of its views at a time: the one that leaves is animated out, then the one that comes is animated in.
///
/// Requests never queue. During a hide the last one decides what comes next, and one for another view cuts a show
/// short. Each gives a promise of the view that is shown in the end, which is null for none.
class ViewStack : public Container {
public:
    using View = std::shared_ptr<Container>;

    /// Makes the view current. One that is already in the list keeps its place there. With `resize`, it fills the
    /// stack within the paddings from now on.
    virtual Promise<View> addView(View view, bool resize = false);
    /// Removing the current view shows the top-most other one. Any other is taken off at once.
    virtual Promise<View> removeView(View view, bool dispose = false);
    /// Waits for the transition, then takes all off at once and without signals. Gives them, top-most first.
    virtual Promise<std::vector<View>> removeAllViews(bool dispose = false);
    /// Ends a running show and forgets the current view, so that any view can then be removed without a transition.
    void dropCurrent();
    bool hasView(const Container& view) const;
    bool inTransition() const { return hiding_ || showing_; }

    void resize(double width, double height) override;
    void dispose() override;

    /// In the order in which they first entered.
    std::vector<View> views;
    /// The view that is shown or being shown; null during a hide.
    View current;
    double transitionTime = 0.3;
    int paddingT = 0;
    int paddingB = 0;
    int paddingL = 0;
    int paddingR = 0;

    /// Before the view enters the empty list, and after the last has left it.
    Signal<> signalFirstViewAdded;
    Signal<> signalLastViewRemoved;
    Signal<> signalViewAdded;
    Signal<> signalViewRemoved;
    /// The view's show, or its hide, has ended.
    Signal<const View&> signalViewShow;
    Signal<const View&> signalViewHide;

protected:
    virtual void addChildView(const View& view);
    /// Leaves the view as an invisible, untouchable child, unless it was removed to be disposed.
    virtual void removeChildView(const View& view);
    virtual void positionView(const View& view);
    /// The base fades. Null makes the step end at once.
    virtual std::shared_ptr<Animation> getShowAnimation(const View& view);
    virtual std::shared_ptr<Animation> getHideAnimation(const View& view);

    Promise<View> replaceView(View view);

private:
    Promise<View> showNext();
    Promise<View> showView(const View& view);
    Promise<View> hideView(View view);
    void cancelShowAndHide();
    View topMostExcept(const View& view) const;

    std::set<View> resizables_;
    std::set<View> disposables_;
    View hiding_;
    View showing_;
    View next_;
    /// Between the request that found the stack idle and the start of its show.
    bool replacing_ = false;
    std::shared_ptr<Animation> tweenShow_;
    /// Tells a show that was cut short from the one that took its place.
    unsigned showCount_ = 0;
    Promise<View> transition_;
};

} // namespace fc::ui
