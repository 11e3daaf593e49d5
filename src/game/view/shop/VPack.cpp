/*
 * Presents the first entry of a pack's content as either a currency reward or a player, with the
 * price and a countdown to the end of the offer. setup() settles which: showCurrencies() runs
 * first, showPlayer() follows its result, and layOut() then fits the card to what is visible. A
 * change of width or height lays it out again. The timer's updates re-centre the countdown, and
 * its completion is passed on through signalEnded.
 */
#include "game/view/shop/VPack.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/Patch.h"
#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/controller/community/CPayments.h"
#include "game/model/team/Player.h"
#include "game/view/common/VReward.h"
#include "game/view/player/VFormationFieldPlayer.h"
#include "game/view/theme/Theme.h"
#include "minigames/payments/Pack.h"
#include "platform/runtime/Utf8.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/layouts/LayoutVertical.h"
#include "ui/text/IconLabel.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

constexpr double bannerY = 50;
constexpr double buyHeight = 100;
constexpr int countdownGap = 30;
constexpr scene::Color countdownColor = 0xFF6262;

} // namespace

VPack::VPack(CMain& cmain) : VContainer(cmain)
{
    name = "pack";
    spacing = theme().defaultSpacing;
    background_ = add<ui::Image>(theme().texture("payment/item_background", "ui2"));
    banner_ = addChild(theme().createImage("banner_offer"));
    title_ = addChild(theme().createText(theme().textSettingsBig));
    title_->setText(lang().t("lib.payments.packs.available"));
    picture_ = add<ui::Image>(theme().texture("payment/pack_money", "ui2"));

    figure_ = add<VFormationFieldPlayer>(cmain);
    figure_->centerCard();
    caption_ = figure_->addChild(theme().createText(theme().textSettingsSmall));
    caption_->name = "caption";
    caption_->setPosition(figure_->pivotX() - half(caption_->width()), 70);
    caption_->setColor(Theme::colorJunior);

    plate_ = addChild(theme().createImage("actions/building_title", ScaleGrids::buildingTitle));
    vreward_ = add<VReward>(cmain);
    vreward_->setLayout<ui::LayoutVertical>(0).horizontalAlign = ui::HAlign::center;
    vreward_->addChild(
        std::shared_ptr(vreward_->getChildAt(Currency::PREMIUM))); // The premium is the extra, so it comes last.
    quality_ = addChild(theme().createIconLabelImage(theme().texture("icons/icon_quality")));
    addCountdown();
    buyButton_ = addChild(theme().createButtonMain("?"));
    buyButton_->setH(buyHeight);

    setUseHandCursor(true);
    // The default way to buy. The member is public, so an owner can put another function in its
    // place.
    buyPackFn = {this, [this](const auto& pack) { return this->cmain.cpayments->purchasePack(pack); }};
    touches_.click = {this, [this] {
                          if (pack_)
                              buyPackFn(pack_);
                      }};
}

void VPack::addCountdown()
{
    expiry_ = addChild(theme().createIconLabelImage(theme().texture("icons/icon_time")));
    expiry_->label->setColor(countdownColor);
    // Both the timer and the pulse work on expiry_, so they are built after it.
    countdown_.emplace(expiry_->label);
    countdown_->formatter = [this](double ms) { return lang().time(ms); };
    // The text's width changes with the time, so the row is centred anew at each update.
    countdown_->signalUpdate.add(this, [this] { centerCountdown(); });
    countdown_->signalComplete.add(this, [this] { signalEnded.dispatch(); });
    pulse_.emplace(*expiry_, 1, 1.2, 1);
}

void VPack::setup(const Setup& setup)
{
    patch(pack_, setup.pack);
    // Without content the card keeps what it showed before.
    if (!pack_ || pack_->content.empty())
        return;
    const Value& goods = pack_->content.front();
    // The order matters: showPlayer() reads the visibility that showCurrencies() gives to
    // picture_.
    showCurrencies(goods);
    showPlayer(goods);

    expiry_->setVisible(isSet(pack_->endTime()));
    if (expiry_->visible()) {
        countdown_->setTime(pack_->endTime());
        pulse_->play();
    }
    buyButton_->setTextLabel(pack_->item ? pack_->item->price : "?");
    layOut();
}

void VPack::showCurrencies(const Value& goods)
{
    auto reward = JSONUtils::read<Reward>(goods);
    constexpr std::array kinds{Currency::MONEY, Currency::HEALS, Currency::RECRUITER, Currency::TRAINING};
    // The first kind with an amount picks the picture, in the order of the array: a reward of
    // training and heals gets the picture for heals. Both amounts still go to vreward_.
    const auto kind = std::ranges::find_if(kinds, [&](Currency::Kind other) { return reward[other] != 0; });
    picture_->setVisible(kind != kinds.end());
    vreward_->setVisible(kind != kinds.end());
    if (kind == kinds.end())
        return;

    picture_->setTexture(theme().texture(std::string("payment/pack_") + Currency::name(*kind), "ui2"));
    // Premium is taken from the store item and replaces what the goods say: 100 with a bonus of 20
    // gives 120, which the label shows as +120.
    reward.premium = pack_->item ? pack_->item->quantity + pack_->item->bonus : 0;
    vreward_->setup({.reward = reward, .formatter = {this, [this](double amount) { return lang().number(amount); }}});
    // Set after setup(), whose formatter adds no plus sign.
    vreward_->label(Currency::PREMIUM).setText('+' + lang().number(reward.premium));
}

void VPack::showPlayer(const Value& goods)
{
    // If the goods hold both, the player is taken before the junior.
    const Value& record = goods[goods["player"].truthy() ? "player" : "junior"];
    // A currency reward has precedence: a player appears only while the picture is hidden.
    const bool shown = !picture_->visible() && record.truthy();
    const auto player = shown ? JSONUtils::read<std::shared_ptr<Player>>(record) : nullptr;
    figure_->setData(player);
    quality_->setVisible(shown);
    if (!player)
        return;

    caption_->setText(
        Utf8::toUpper(lang().t(goods["junior"].truthy() ? "players.attributes.junior" : "players.attributes.pro")));
    quality_->setText(player->name + " (" + lang().t("players.attributes.age.value", Record{{"age", player->age}}) +
                      "):  " + lang().number(player->quality()));
}

void VPack::setW(double w)
{
    VContainer::setW(w);
    layOut();
}

void VPack::setH(double h)
{
    VContainer::setH(h);
    layOut();
}

void VPack::layOut()
{
    const double left = spacing.spacingL(), inner = w() - spacing.spacingH();
    background_->setWidth(w());
    background_->setHeight(h());
    banner_->setY(bannerY);
    banner_->setWidth(w());
    title_->setPosition(left, bannerY + half(banner_->height() - title_->height()));
    title_->setWidth(inner);

    plate_->setPosition(left, ui::Spacing::below(*banner_, spacing.gap));
    const double contentY = plate_->y() + spacing.gap;
    vreward_->setPosition(left, contentY);
    vreward_->setW(inner);
    // Shrinks a long line but never enlarges a short one: with an inner width of 300, a gap of 10
    // and a line of 400 the scale is 0.7, so the line takes 280.
    quality_->setScale(std::min(1.0, (inner - 2 * spacing.gap) / quality_->w()));
    quality_->setPosition(half(w() - quality_->w() * quality_->scaleX()), contentY);
    plate_->setWidth(inner);
    // The content starts one gap below the plate's top, so two gaps leave the same margin beneath
    // it.
    plate_->setHeight((vreward_->visible() ? vreward_->layout->childrenHeight() : quality_->height()) +
                      2 * spacing.gap);

    buyButton_->setW(inner);
    buyButton_->setPosition(left, h() - spacing.spacingB() - buyButton_->h());
    // Has to follow the button, whose y it uses, and to precede the next step, which reads the
    // place of expiry_.
    centerCountdown();

    // expiry_ is placed by its centre, so half its height is taken off to reach its top. With a
    // plate that ends at 330 and a countdown 40 high at 550, this is half of 330 + 530, or 430.
    const double middle = half(ui::Spacing::below(*plate_) + expiry_->y() - half(expiry_->h()));
    picture_->setPosition(half(w() - picture_->width()), middle - half(picture_->height()));
    figure_->setPosition(half(w()), middle);
}

void VPack::centerCountdown()
{
    // Comes first so that the pivot is worked out from the size of the current text.
    expiry_->invalidate();
    expiry_->centerPivot();
    // With the button at 600 and a height of 40 the centre lands at 550 and the lower edge at 570,
    // which is countdownGap above the button.
    expiry_->setPosition(half(w()), buyButton_->y() - countdownGap - half(expiry_->h()));
}

} // namespace fc::game
