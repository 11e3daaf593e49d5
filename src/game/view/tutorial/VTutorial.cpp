#include "game/view/tutorial/VTutorial.h"

#include "ui/layouts/Clearance.h"

#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "game/view/tutorial/VKeyboard.h"
#include "game/view/tutorial/VThumbs.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/Stage.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

using Gesture = minigames::TutorialOptions::Gesture;

constexpr scene::Color plateColor = 0x0B1F45;
constexpr double darkAlpha = 0.8;
/// The manager stands this high above the screen's bottom edge.
constexpr double feet = 40;
/// The share of the screen's height, from the bottom, that he may fill when he stands on the left.
constexpr double lowerShare = 0.4;
/// Between the text and the edges of its plate.
constexpr Point plateBorder{14, 10};
constexpr double pulseScale = 1.1;
constexpr double pulseTime = 0.8;
/// The Continue button's centre stands at least this far below the screen's middle.
constexpr double enterDrop = 150;

bool shown(const std::shared_ptr<scene::DisplayObject>& extra)
{
    return extra && extra->visible();
}

} // namespace

VTutorial::VTutorial(CMain& cmain)
    : ViewContext(cmain),
      character_(add<ui::Image>(theme().texture("tuto/manager", "ui2"))),
      plate_(add<scene::Quad>(1, 1, plateColor)),
      tapToContinue_(addChild(theme().createText())),
      tapPulse_(*tapToContinue_, 1, pulseScale, pulseTime)
{
    character_->name = "manager";
    character_->setTouchable(false);
    plate_->name = "plate";
    plate_->setTouchable(false);
    plate_->setAlpha(0.95);
    tapToContinue_->name = "tapToContinue";
    tapToContinue_->setTouchable(false);
    tapToContinue_->setWidth(400);
    tapToContinue_->setText(lang().t("tutorial.tapToContinue"));
    tapToContinue_->setPivot(half(tapToContinue_->width()), half(tapToContinue_->height()));

    keys_.down = {this, [this] {
                      if (!keys_.isKeyDown(Key::space))
                          return;
                      keys_.listen(nullptr);
                      endStep();
                  }};
}

void VTutorial::setup(const minigames::TutorialOptions& step)
{
    VMiniGameTutorial::setup(step);
    hideExtras();
    touchCatcher->setVisible(!step.noTouchCatcher);
    tapToContinue_->setAlpha(0);
    tapPulse_.play();
    frames_.listen(step.target.empty() ? nullptr : this);
}

void VTutorial::cleanup()
{
    hideExtras();
    tapPulse_.stop();
    frames_.listen(nullptr);
    VMiniGameTutorial::cleanup();
}

void VTutorial::hideExtras()
{
    keys_.listen(nullptr);
    enterPulse_.reset();
    if (const auto fade = std::exchange(tapFade_, {}))
        fade->kill();
    for (const Object& extra : std::initializer_list<Object>{enterButton_, keyboard_, thumbs_})
        if (extra)
            extra->setVisible(false);
}

bool VTutorial::endsOnTap() const
{
    const auto* gesture = std::get_if<Gesture>(&options.trigger);
    return gesture && *gesture == Gesture::tap;
}

void VTutorial::update()
{
    const bool dark = endsOnTap() && !shown(keyboard_) && !shown(thumbs_);
    for (const Object& strip : overlays)
        strip->setAlpha(dark ? darkAlpha : theme().tutorialOverlayAlpha);
    layOutExtras();
    VMiniGameTutorial::update();
    layOutCharacter();
    layOutPlate();
    keepClear();
    placeEnter();
}

// The arrow goes where it covers none of the buttons and texts of the screen beneath, other than the lesson's subject
// in the zone: the first clear place along its side is taken, or else the one that covers least.
void VTutorial::keepClear()
{
    if (zone().empty() || !parent() || !parent()->parent())
        return;
    std::vector<const scene::DisplayObject*> beneath;
    for (const auto& layer : parent()->parent()->children()) {
        if (layer.get() == parent())
            break;
        beneath.push_back(layer.get());
    }
    ui::Clearance clearance(*this, beneath);
    clearance.leaveOut(zone());
    placeArrow(clearance);
}

void VTutorial::placeArrow(const ui::Clearance& clearance)
{
    // Along the side that it points from, from the middle outwards; the bobbing takes it a tenth further out.
    const double length = arrow->width(), thickness = arrow->height();
    const bool fromRight = arrow->scaleX() < 0;
    const double x = arrow->x();
    const auto bounds = [&](double y) {
        return fromRight ? Rect{x, y - half(thickness), 1.1 * length, thickness}
                         : Rect{x - 1.1 * length, y - half(thickness), 1.1 * length, thickness};
    };
    std::vector<double> heights{zoneCenter().y};
    for (double step = half(thickness); step < half(zone().height); step += half(thickness))
        for (const double y : {zoneCenter().y + step, zoneCenter().y - step})
            if (y - half(thickness) >= 0 && y + half(thickness) <= h())
                heights.push_back(y);
    std::vector<Rect> places;
    for (const double y : heights)
        places.push_back(bounds(y));
    const std::size_t chosen = clearance.clearest(places);
    arrow->setY(heights[chosen]);
}

// Below the text, however many lines it takes in the player's language: the button never lies over its last line.
void VTutorial::placeEnter()
{
    if (!enterButton_)
        return;
    const double belowText = plate_->y() + plate_->height() + margin + enterButton_->pivotY() * pulseScale;
    enterButton_->setPosition(half(w()), std::max(half(h()) + enterDrop, belowText));
}

void VTutorial::layOutPlate()
{
    if (options.textBeside.value_or(false) && !zone().empty())
        placeTextBeside();
    label->setX(std::min(label->x(), w() - label->width() - margin));
    const Rect text = label->textBounds().inflated(plateBorder.x, plateBorder.y);
    // The plate, and not only its text, lines up with the side of the zone, so it stays clear of what lies beyond
    // that side, such as the lateral menu beside the advice bubble.
    if (!zone().empty()) {
        const double start = label->x() + text.x;
        const double shift = label->format().horizontalAlign == ui::HAlign::right
                                 ? std::min(0.0, zone().right() - (start + text.width))
                                 : std::max(0.0, zone().x - start);
        label->setX(label->x() + shift);
    }
    plate_->setPosition(label->x() + text.x, label->y() + text.y);
    plate_->setWidth(text.width);
    plate_->setHeight(text.height);
}

void VTutorial::placeTextBeside()
{
    // The arrow points away from the screen's centre, so the text takes the side where the arrow's tail is.
    const bool right = arrow->scaleX() < 0;
    const double gap = arrow->width() + margin + plateBorder.x;
    const double x = right ? zone().right() + gap : zone().x - gap - label->width();
    if (x < margin || x + label->width() > w() - margin)
        return;
    label->format().horizontalAlign = right ? ui::HAlign::left : ui::HAlign::right;
    label->format().verticalAlign = ui::VAlign::center;
    label->setPosition(x, zoneCenter().y - half(label->height()));
}

void VTutorial::layOutExtras()
{
    if (keyboard_)
        keyboard_->setPosition(half(w() - keyboard_->width()), h() - 200 - keyboard_->height());
    if (thumbs_)
        thumbs_->resize(w(), h());
    tapToContinue_->setPosition(half(w()), h() - 150);
    // The keys' text ends by saying how to kick off, and a second way of going on would only confuse.
    tapToContinue_->setVisible(endsOnTap() && !shown(keyboard_));
}

void VTutorial::layOutCharacter()
{
    // The hints fill the lower half of the screen, where he would stand behind the keys or under a thumb.
    character_->setVisible(!shown(keyboard_) && !shown(thumbs_));
    const bool left = options.characterLeft.value_or(false);
    // On the left he stands over a page's column, so he keeps to its lower part, below the text that explains the page.
    character_->setScale(1);
    if (left)
        character_->setScale(std::min(1.0, (h() * lowerShare - feet) / character_->height()));
    // To the left of the zone, he steps aside for the arrow.
    const double beside = std::clamp(zone().x - arrow->width() - character_->width(), 50.0, 350.0);
    const double x = left ? 50 : zone().x > 500 ? beside : 1000;
    character_->setPosition(x, h() - character_->height() - feet);
}

// A target may still be sliding into place when its step begins.
void VTutorial::followTarget()
{
    const Rect former = zone();
    if (!promise().completed() && updatePixelZone(options.target) != former)
        update();
}

void VTutorial::delayTap(double delay, Callback<> onTap)
{
    VMiniGameTutorial::delayTap(delay, std::move(onTap));
    tapFade_ = Tween::to(0.3, prop::alpha(*tapToContinue_, 1), {.delay = delay});
}

void VTutorial::bringForward(const Object& extra)
{
    extra->setVisible(true);
    addChild(extra);
    update();
}

void VTutorial::showEnter()
{
    if (!enterButton_) {
        enterButton_ = theme().createButtonMain(lang().t("lib.general.continue"));
        enterButton_->name = "enter";
        enterButton_->resize(400, 100);
        enterButton_->setPivot(200, 50);
        enterButton_->click = {this, [this] { endStep(); }};
    }
    enterPulse_.emplace(*enterButton_, 1, pulseScale, pulseTime).play();
    bringForward(enterButton_);
}

void VTutorial::showKeyboard()
{
    if (!keyboard_)
        keyboard_ = std::make_shared<VKeyboard>(cmain);
    keys_.listen(&cmain.stage);
    bringForward(keyboard_);
}

void VTutorial::showThumbs()
{
    if (!thumbs_)
        thumbs_ = std::make_shared<VThumbs>(cmain);
    bringForward(thumbs_);
    thumbs_->animate();
}

} // namespace fc::game
