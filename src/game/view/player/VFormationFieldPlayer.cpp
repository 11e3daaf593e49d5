/*
 * Draws a player's card in the fixed coordinates of its background picture. The constructor places
 * the texts and the hidden injury mark once, and later sizes only scale the whole card. setData()
 * then changes texts, colour and visibility without moving anything. While a player is injured, a
 * countdown writes the remaining time on the mark and hides the mark when it ends.
 */
#include "game/view/player/VFormationFieldPlayer.h"

#include "game/controller/GXLang.h"
#include "game/model/team/Player.h"
#include "game/view/theme/Theme.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Quad.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

constexpr int frameWidth = 8;
constexpr int nameInset = 30;
constexpr int ratingWidth = 105;
constexpr int ratingY = 240;
/// From the card's centre line to each rating.
constexpr int ratingOffset = 20;

} // namespace

VFormationFieldPlayer::VFormationFieldPlayer(CMain& cmain) : VItem(cmain)
{
    setTouchGroup(true);
    background = addChild(theme().createImage("players/player_background"));
    // Must be known before the texts and the injury mark are added, as they are placed by it.
    // setW() and setH() divide by it too: a picture 200 wide that is set to 100 gets a scale of
    // 0.5.
    size_ = {background->width(), background->height()};

    const double middle = half(size_.x);
    name_ = addText(theme().textSettingsBitmap, {nameInset, 198}, size_.x - 2 * nameInset);
    post_ = addText(theme().textSettingsBigger, {0, 110}, size_.x);
    // The two ratings face each other across the centre line. With the middle at 150, attack
    // covers 25 to 130 and is aligned right, and defense covers 170 to 275 and is aligned left.
    attack_ = addText(theme().textSettingsBig, {middle - ratingOffset - ratingWidth, ratingY}, ratingWidth,
                      ui::HAlign::right);
    defense_ = addText(theme().textSettingsBig, {middle + ratingOffset, ratingY}, ratingWidth, ui::HAlign::left);
    addInjuryMark();
}

std::shared_ptr<ui::Text> VFormationFieldPlayer::addText(const ui::TextSettings& settings, Point position, double width,
                                                         ui::HAlign align)
{
    auto text = addChild(theme().createText(settings));
    text->setPosition(position.x, position.y);
    text->setWidth(width);
    text->setWordWrap(false);
    text->format().horizontalAlign = align;
    return text;
}

void VFormationFieldPlayer::addInjuryMark()
{
    injury_ = add<ui::Container>();
    injury_->name = "injury";
    injury_->setVisible(false);
    // The time lies across the player's face.
    const auto band = injury_->add<scene::Quad>(size_.x - 2 * frameWidth, 56, scene::black);
    band->setPosition(frameWidth, 12);
    band->setAlpha(0.55);
    const auto icon = injury_->addChild(theme().createImage("icons/icon_injury"));
    icon->setScale(2);
    icon->setX(size_.x - icon->width());

    // addText() puts the text on the card, and it is then handed to the injury container so that
    // it shows and hides with the mark. Its width ends where the icon begins.
    const auto time = injury_->addChild(addText(theme().textSettingsBigger, {}, icon->x(), ui::HAlign::right));
    time->setY(half(icon->height() - time->height()));
    countdown_.emplace(time);
    countdown_->formatter = [this](double left) { return lang().timeShort(left, true); };
    countdown_->signalComplete.add(this, [this] { injury_->setVisible(false); });
}

void VFormationFieldPlayer::centerCard()
{
    // The pivot is in the picture's own unscaled coordinates, so a later setW() or setH() does not
    // call for a new one.
    setPivot(half(size_.x), half(size_.y));
}

void VFormationFieldPlayer::setData(const Item& shown)
{
    // Stored even when null, so that player() tells that the card is empty. The old texts then
    // remain on the hidden card.
    player_ = shown;
    setVisible(player_ != nullptr);
    if (!player_)
        return;
    background->setTexture(theme().texture("players/player_background_" + Theme::postColor(player_->post)));
    name_->setText(Utf8::toUpper(player_->name));
    post_->setText(player_->post);
    attack_->setText(lang().number(player_->attack));
    defense_->setText(lang().number(player_->defense));
    injury_->setVisible(player_->injured());
    // A remaining time below zero counts as 0.
    countdown_->setTime(std::max(0.0, player_->injuryRemainingTime()));
}

} // namespace fc::game
