/*
 * Shows one tutorial step at a time: four strips darken the screen around a target zone, with an
 * arrow, a text and a next button beside it. setup takes the step's options and a fresh step_,
 * onShow arms the gesture that ends or skips it, and update lays everything out. A step resolves
 * when its trigger is used and is rejected with CANCELLED when skipped. Strips, label, arrow and
 * button must be added before update runs, and cleanup gives a borrowed trigger button its own
 * action back.
 */
#include "minigames/view/misc/VMiniGameTutorial.h"

#include "foundation/log/Log.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "ui/controls/Button.h"
#include "ui/layouts/Clearance.h"
#include "ui/listeners/NextTap.h"
#include "ui/text/Text.h"

namespace fc::minigames {

namespace {

Log& logger = Log::named("minigames.view.VMiniGameTutorial");

using Gesture = TutorialOptions::Gesture;

void cover(scene::DisplayObject& object, const Rect& area)
{
    object.setPosition(area.x, area.y);
    // A zone that reaches beyond the screen gives strips with negative sizes, which become 0 here.
    object.setWidth(std::max(area.width, 0.0));
    object.setHeight(std::max(area.height, 0.0));
}

std::optional<Rect> boundsOnStage(const TutorialOptions::Area& area)
{
    if (const auto* rect = std::get_if<Rect>(&area))
        return *rect;
    // The lesson's subject is all that the player sees as it, a picture that rises out of a card included.
    if (const auto& object = std::get<TutorialOptions::Object>(area))
        return ui::Clearance::seen(*object, nullptr);
    logger.error("getPixelZone: target type unsupported");
    return std::nullopt;
}

} // namespace

VMiniGameTutorial::VMiniGameTutorial() : layerOverlay(add<DisplayContainer>())
{
    name = "tutorial";
    // Resolves whichever step is current at the time of the tap.
    triggerTaps_.click = {this, [this] { step_.resolve(); }};
}

VMiniGameTutorial::~VMiniGameTutorial() = default;

void VMiniGameTutorial::addOverlay(Object strip)
{
    overlays.push_back(layerOverlay->addChild(std::move(strip)));
}

void VMiniGameTutorial::addCorners(Object topLeft, Object topRight, Object bottomRight, Object bottomLeft)
{
    // One drawing of a top left corner serves for all four: a negative scale flips it in x, y or
    // both. The order runs clockwise from the top left, the same as in layOutStrips.
    constexpr std::array<Point, 4> mirrors{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    corners = {std::move(topLeft), std::move(topRight), std::move(bottomRight), std::move(bottomLeft)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (const auto& corner = corners[i]) {
            corner->setTouchable(false);
            corner->setScaleX(mirrors[i].x);
            corner->setScaleY(mirrors[i].y);
            layerOverlay->addChild(corner);
        }
    }
}

void VMiniGameTutorial::addLabel(std::shared_ptr<ui::Text> text)
{
    label = addChild(std::move(text));
    label->setTouchable(false);
}

void VMiniGameTutorial::addArrow(Object object)
{
    arrow = addChild(std::move(object));
    arrow->setTouchable(false);
    const double length = arrow->width();
    // The pivot sways between 0.9 and 1.1 of the length, so the arrow bobs around its position:
    // one 100 long has its right end first 10 past that point, then 10 short of it.
    arrow->setPivot(0.9 * length, half(arrow->height()));
    arrowBobbing_ =
        Tween::to(0.5, prop::of(*arrow, "pivotX", &DisplayObject::pivotX, &DisplayObject::setPivotX, 1.1 * length),
                  {.ease = Ease::sineInOut, .repeat = TweenOptions::endless, .yoyo = true, .paused = true});
}

void VMiniGameTutorial::addNext(std::shared_ptr<ui::Button> next)
{
    button = addChild(std::move(next));
    button->name = "next";
}

void VMiniGameTutorial::addTouchCatcher(Object catcher)
{
    touchCatcher = std::move(catcher);
    if (!touchCatcher) {
        // The size does not matter, as update stretches the catcher over the zone.
        touchCatcher = std::make_shared<scene::Quad>(100, 100);
        touchCatcher->setAlpha(0);
    }
    // Index 0 puts it beneath the strips and corners. Being in the overlay layer, it is also
    // hidden together with them.
    layerOverlay->addChildAt(touchCatcher, 0);
    touchCatcher->signalTouch.add(this, [this](scene::TouchEvent& event) { forwardToTrigger(event); });
}

void VMiniGameTutorial::forwardToTrigger(scene::TouchEvent& event)
{
    const scene::Touch* first = event.getTouch(*touchCatcher);
    // A copy of the pointer keeps the trigger alive during the dispatch, even if the tap ends the
    // step and releases it.
    const Object object = triggerObject_;
    // The overlay outlasts its step, and the second half of a double click must not do the deed again.
    if (!object || !first || first->phase == scene::TouchPhase::hover || promise().completed())
        return;
    // The touches were aimed at the catcher; without a new target the trigger would not take them
    // for its own.
    for (scene::Touch* touch : event.touches)
        touch->setTarget(object.get());
    object->dispatchTouch(event);
    event.stopPropagation();
}

void VMiniGameTutorial::setup(const TutorialOptions& step)
{
    // The old wait goes before the options change, because its tap listener was built from raw
    // pointers to objects that those options hold.
    endWait();
    options = step;
    // A fresh step comes before watchTrigger, whose wrapped click captures it.
    step_ = {};
    setText(options.text);
    const auto* object = std::get_if<Object>(&options.trigger);
    watchTrigger(object ? *object : nullptr);
    // The overlay shows unless the step turns it off.
    layerOverlay->setVisible(options.overlay.value_or(true));
}

void VMiniGameTutorial::setText(const std::string& text)
{
    label->setText(text);
}

// Ends the step by a tap on the object or, if waitForPromise is set and the object is a button
// with an action, by the completion of that action. In the second case the button's click is
// wrapped, and no tap is listened for, since that would end the step too early.
void VMiniGameTutorial::watchTrigger(const Object& object)
{
    // Comes first, so that a button still wrapped for the previous step gets its action back
    // before another is saved over it.
    releaseTrigger();
    triggerObject_ = object;
    const auto trigger = std::dynamic_pointer_cast<ui::Button>(object);
    if (!trigger || !trigger->click || !options.waitForPromise.value_or(false))
        return triggerTaps_.listen(object.get());

    wrappedButton_ = trigger;
    savedAction_ = trigger->click;
    trigger->click = {this, [this, step = step_] {
                          const ui::Action action = savedAction_;
                          // The button's own action returns before it is run, so the wrapper works
                          // once. Emptying wrappedButton_ keeps releaseTrigger from restoring it a
                          // second time.
                          std::exchange(wrappedButton_, {})->click = action;
                          auto work = action();
                          // An action that gives no promise counts as finished at once.
                          step.resolve(work.value_or(resolved()));
                          return work;
                      }};
}

void VMiniGameTutorial::releaseTrigger()
{
    // Does nothing for the button if the wrapper has already run, so calling it repeatedly does no
    // harm.
    if (wrappedButton_)
        std::exchange(wrappedButton_, {})->click = savedAction_;
    triggerTaps_.listen(nullptr);
    triggerObject_.reset();
}

Promise<> VMiniGameTutorial::onShow()
{
    // The wait starts before the step's own onShow and does not depend on the promise that it
    // gives.
    arm();
    return options.onShow().value_or(resolved());
}

// Waits for at most one gesture. A gesture as trigger resolves the step; otherwise the skip
// gesture may reject it, but a step with a trigger can be skipped only if skipSecurity is set. The
// callbacks hold a copy of step_, so they settle the step they were made for.
void VMiniGameTutorial::arm()
{
    const auto wait = [this](Gesture gesture, double delay, Callback<> then) {
        if (gesture == Gesture::tap)
            delayTap(delay, std::move(then));
        else if (gesture == Gesture::button)
            delayButton(delay, std::move(then));
    };
    const auto* gesture = std::get_if<Gesture>(&options.trigger);
    if (gesture && *gesture != Gesture::none)
        wait(*gesture, options.triggerDelay.value_or(0), {this, [step = step_] { step.resolve(); }});
    else if (!hasTrigger() || options.skipSecurity.value_or(false))
        wait(options.skip.value_or(Gesture::none), options.skipDelay.value_or(0),
             {this, [step = step_] { step.reject(Err::CANCELLED); }});
}

// A null object counts as no trigger, while Gesture::none counts as one: such a step cannot be
// skipped without skipSecurity.
bool VMiniGameTutorial::hasTrigger() const
{
    if (const auto* object = std::get_if<Object>(&options.trigger))
        return *object != nullptr;
    return !std::holds_alternative<std::monostate>(options.trigger);
}

void VMiniGameTutorial::endWait()
{
    // Both the pending delay and the follow-up of the tap are bound to wait_, so dropping its
    // callbacks stops either stage.
    wait_.dropCallbacks();
    nextTap_.reset();
    if (button)
        button->setVisible(false);
}

void VMiniGameTutorial::delayTap(double delay, Callback<> onTap)
{
    endWait();
    Tween::delayedCall(&wait_, delay, [this, onTap = std::move(onTap)] {
        std::vector<const DisplayObject*> targets;
        // Collected when the delay is over, and only from areas that are objects; plain rectangles
        // contribute nothing here.
        for (const auto& area : options.target)
            if (const auto* object = std::get_if<Object>(&area))
                targets.push_back(object->get());
        // The tutorial waits for a tap on the screen that shows it.
        scene::Stage& shown = stage() ? *stage() : scene::Stage::current();
        nextTap_ = std::make_unique<ui::NextTap>(shown, ui::NextTap::inside(targets));
        nextTap_->promise().then(&wait_, onTap);
    });
}

void VMiniGameTutorial::delayButton(double delay, Callback<> onClick)
{
    endWait();
    // The action may be set right away, since endWait has just hidden the button and it appears
    // only after the delay.
    button->click = std::move(onClick);
    Tween::delayedCall(&wait_, delay, [this] { button->setVisible(true); });
}

std::shared_ptr<Animation> VMiniGameTutorial::playShow()
{
    // No animation is returned, as the change is immediate.
    setVisible(true);
    return nullptr;
}

std::shared_ptr<Animation> VMiniGameTutorial::playChange()
{
    return nullptr;
}

std::shared_ptr<Animation> VMiniGameTutorial::playHide()
{
    setVisible(false);
    return nullptr;
}

void VMiniGameTutorial::cleanup()
{
    endWait();
    releaseTrigger();
    // Lets go of the objects and callbacks of the step, which is why the wait and the trigger are
    // released before.
    options = {};
    if (arrowBobbing_)
        arrowBobbing_->pause();
    Container::cleanup();
}

void VMiniGameTutorial::resize(double width, double height)
{
    Container::resize(width, height);
    update();
}

// Frames the targets in this view's coordinates. Areas of 20 by 20 at (10, 10) and (50, 10) unite
// to 60 by 20 at (10, 10), and a padding of 5 makes that 70 by 30 at (5, 5).
Rect VMiniGameTutorial::updatePixelZone(const std::vector<TutorialOptions::Area>& target)
{
    std::optional<Rect> framed;
    for (const auto& area : target) {
        if (const auto bounds = boundsOnStage(area)) {
            const Point from = globalToLocal({bounds->x, bounds->y});
            const Point to = globalToLocal({bounds->right(), bounds->bottom()});
            const Rect local = Rect::fromEdges(from.x, from.y, to.x, to.y);
            framed = framed ? framed->united(local) : local;
        }
    }
    if (!framed) {
        logger.warn("getPixelZone: no target");
        // An empty zone in the middle makes the strips meet there and darken the whole screen.
        framed = Rect{.x = static_cast<double>(half(w())), .y = static_cast<double>(half(h()))};
    }
    // An empty zone is not padded, as it would then count as a target and open a hole in the
    // overlay.
    return zone_ = framed->empty() ? *framed : framed->inflated(padding, padding);
}

void VMiniGameTutorial::update()
{
    updatePixelZone(options.target);
    layOutStrips();
    arrow->setVisible(!zone_.empty());
    if (zone_.empty())
        layOutCentered();
    else
        layOutAroundZone();
    if (touchCatcher)
        cover(*touchCatcher, zone_);
    // Undoes the pause of cleanup, and starts the bobbing the first time.
    arrowBobbing_->resume();
}

void VMiniGameTutorial::layOutStrips()
{
    const double left = zone_.x, top = zone_.y, right = zone_.right(), bottom = zone_.bottom();
    // Left and right strips take the full height, top and bottom just the zone's width, so none
    // overlap. On 800 by 600 with a zone from (300, 200) to (500, 300), the top strip is 200 by
    // 200 and the bottom one 200 by 300.
    const std::array strips{Rect::fromEdges(0, 0, left, h()), Rect::fromEdges(right, 0, w(), h()),
                            Rect::fromEdges(left, 0, right, top), Rect::fromEdges(left, bottom, right, h())};
    const std::array<Point, 4> cornerPlaces{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    for (std::size_t i = 0; i < strips.size(); ++i) {
        // Throws if fewer than four strips were added.
        cover(*overlays.at(i), strips[i]);
        if (corners[i]) {
            corners[i]->setPosition(cornerPlaces[i].x, cornerPlaces[i].y);
            corners[i]->setVisible(!zone_.empty());
        }
    }
}

// The arrow and the text take the side of the zone that faces the screen's centre, and the button the far corner.
void VMiniGameTutorial::layOutAroundZone()
{
    const Point center = zoneCenter();
    const bool onLeft = center.x < half(w());
    arrow->setPosition(onLeft ? zone_.right() : zone_.x, center.y);
    // Unflipped, the arrow stands to the left of its position; flipped, it stands to the right,
    // outside a zone in the left half.
    arrow->setScaleX(onLeft ? -1 : 1);
    label->format().horizontalAlign = onLeft ? ui::HAlign::left : ui::HAlign::right;
    // The text lines up with the zone's outer edge but stays on the screen. With w 800, a label
    // 200 wide and a margin of 10, a zone at x -20 puts it at 10, and it never starts beyond 590.
    label->setX(onLeft ? std::min(std::max<double>(margin, zone_.x), w() - label->width() - margin)
                       : std::max<double>(zone_.right() - label->width(), margin));
    button->setX(onLeft ? w() - button->w() - margin : margin);

    const bool onTop = center.y < half(h());
    label->format().verticalAlign = onTop ? ui::VAlign::top : ui::VAlign::bottom;
    // A zone in the upper half has the text below it and the button at the bottom of the screen;
    // in the lower half both are reversed.
    label->setY(onTop ? zone_.bottom() + margin : zone_.y - label->height() - margin);
    button->setY(onTop ? h() - button->h() - margin : margin);
}

// Serves steps without a visible zone: the text takes the middle, and the button the lower right
// corner.
void VMiniGameTutorial::layOutCentered()
{
    label->format().horizontalAlign = ui::HAlign::center;
    label->format().verticalAlign = ui::VAlign::center;
    label->setPosition(half(w() - label->width()), half(h() - label->height()));
    button->setPosition(w() - button->w() - margin, h() - button->h() - margin);
}

} // namespace fc::minigames
