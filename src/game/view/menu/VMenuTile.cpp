/*
 * Builds the layers shared by the menu tiles and keeps their lock, touch reaction, countdown and
 * size. Children are added from back to front: background, band, picture, glow, content, then the
 * lock, with the title and badge above it. A derived tile adds its parts to the content and places
 * them in layOutContent, which setW calls last. The lock's visibility is the one record of whether
 * a tile is enabled.
 */
#include "game/view/menu/VMenuTile.h"

#include "game/controller/GXLang.h"
#include "game/view/common/VNotification.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"
#include "ui/text/Timer.h"

namespace fc::game {

namespace {

/// The background shows this much around the band and the picture.
constexpr int frame = 5;

} // namespace

VMenuTile::VMenuTile(CMain& cmain, const std::string& color, const std::string& kind, std::string_view titleKey)
    : VContainer(cmain), background_(theme().buttonSettings.background->clone())
{
    name = "tile." + kind;
    // This pointer shares ownership with background_ but points at its display, so the display
    // can't outlive the object that it belongs to.
    addChild(std::shared_ptr<DisplayObject>(background_, &background_->display()));
    bar_ = addChild(theme().createImage("tiles/tile_bar_" + color));
    picture_ = add<ui::Image>(theme().texture("tiles/tile_background_" + kind, "ui2"));
    title_ = addChild(theme().createText(theme().textSettingsBig));
    title_->name = "title";
    title_->format().horizontalAlign = ui::HAlign::left;
    title_->setText(lang().t(titleKey));
    glow_ = addChild(theme().createImage("tiles/tile_glow_" + color));
    content_ = add<ui::Container>();

    countdown_ = addLine(theme().textSettingsDefault);
    countdown_->name = "countdown";
    timer_ = std::make_unique<ui::Timer>(countdown_);
    // Gives an empty line at 0, so a finished countdown vanishes by itself.
    timer_->formatter = [this](double ms) {
        return ms > 0 ? lang().t("matches.next") + ": " + lang().time(ms, true) : "";
    };

    lock_ = add<ui::Container>();
    // A unit square, stretched over the tile by layOutLock.
    overlay_ = lock_->add<scene::Quad>(1, 1, scene::black);
    overlay_->setAlpha(0.7);
    overLabel_ = lock_->addChild(theme().createText(theme().textSettingsBig));
    // A locked tile still says what it is.
    addChild(title_);
    badge_ = add<VNotification>(cmain);
    // Tiles start enabled. This needs the lock, its label and the content to exist already.
    setLockReason({});

    // A locked tile still receives touches, so both the pressed look and the click have to ask
    // enabled().
    touch_.down = {this, [this] { background_->setState(enabled() ? ui::ButtonState::down : ui::ButtonState::up); }};
    touch_.up = touch_.cancel = {this, [this] { background_->setState(ui::ButtonState::up); }};
    touch_.click = {this, [this] {
                        if (enabled())
                            click();
                    }};
}

// Defined here, where Timer is a complete type; the unique_ptr in the header has only a forward
// declaration and couldn't delete it there.
VMenuTile::~VMenuTile() = default;

void VMenuTile::setLockReason(const std::string& reason)
{
    overLabel_->setText(reason);
    lock_->setVisible(!reason.empty());
    // enabled() reads the visibility set on the line above, so this order matters. Hiding the
    // content also hides the countdown, which is one of its lines.
    content_->setVisible(enabled());
    setUseHandCursor(enabled());
}

std::shared_ptr<ui::Text> VMenuTile::addLine(const ui::TextSettings& settings)
{
    auto line = content_->addChild(theme().createText(settings));
    line->format().horizontalAlign = ui::HAlign::left;
    line->setWidth(440);
    line->setX(contentInset);
    return line;
}

void VMenuTile::countDown(double delay)
{
    // A moment already past gives a negative delay, which becomes 0: -500 shows nothing.
    timer_->setTime(delay > 0 ? delay : 0);
}

void VMenuTile::setW(double w)
{
    VContainer::setW(w);
    const double inner = w - 2 * frame;
    bar_->setPosition(frame, frame);
    bar_->setWidth(inner);
    title_->setPosition(contentInset, frame + half(bar_->height() - title_->height()));
    title_->setWidth(w - 2 * contentInset);

    picture_->setWidth(inner);
    // The same scale both ways keeps the picture's shape, and its height then sets that of the
    // tile. For a width of 830, inner is 820; a texture of 1640 by 600 would be scaled by 0.5 to a
    // height of 300.
    picture_->setScaleY(picture_->scaleX());
    glow_->setWidth(inner);
    content_->resize(inner, picture_->height());
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{picture_.get(), glow_.get(), content_.get()})
        part->setPosition(frame, ui::Spacing::below(*bar_));

    // Has to come before the background and the lock are sized, since both read h().
    setH(ui::Spacing::below(*picture_, frame));
    background_->display().setWidth(w);
    background_->display().setHeight(h());
    badge_->setPosition(w - 10, 10);
    countdown_->setY(content_->h() - contentInset - countdown_->height());
    layOutLock();
    // Called last, so the derived tile can rely on the final size of content_.
    layOutContent();
}

void VMenuTile::layOutLock()
{
    overlay_->setWidth(w());
    overlay_->setHeight(h());
    // The reason takes the picture's area and leaves the band to the title.
    overLabel_->setPosition(contentInset, content_->y());
    overLabel_->setWidth(w() - 2 * contentInset);
    overLabel_->setHeight(content_->h());
}

} // namespace fc::game
