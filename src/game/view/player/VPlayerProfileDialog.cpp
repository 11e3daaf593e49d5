/*
 * Adds a list of attributes and a pair of action buttons to the common player dialog. init() has
 * to come first, because setup() writes the click actions into the buttons it made. setup() ends
 * in update(), which rebuilds the rows and decides which buttons show and work. update() runs once
 * more when the recruiting countdown ends, so the button becomes usable without a new setup().
 */
#include "game/view/player/VPlayerProfileDialog.h"

#include "foundation/utils/Patch.h"
#include "game/controller/GXLang.h"
#include "game/model/team/Team.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

void VPlayerProfileDialog::init()
{
    VPlayerDialog::init();
    name = "playerProfile";
    attributes_ = addChild(theme().createInfiniteList<VPlayerAttributeItem>(90));
    heal_ = addAction("heal", "green", "heals");
    sell_ = addAction("sell", "blue", "recruiterPoints");
    dismiss_ = addAction("dismiss", "red");
    recruit_ = addAction("recruit", "blue", "time");

    // The countdown writes into the button's tag, so "recruit" must have been given a tag icon
    // above.
    recruitCountdown_.emplace(recruit_->tag->label);
    recruitCountdown_->formatter = [this](double left) { return lang().timeShort(left, true); };
    recruitCountdown_->signalComplete.add(this, [this] { update(); });
}

std::shared_ptr<ui::Button> VPlayerProfileDialog::addAction(const std::string& action, const std::string& color,
                                                            const std::string& tagIcon)
{
    auto button = addChild(theme().createButtonColor(color, lang().t("players.actions." + action)));
    button->name = action;
    // Hidden until update() knows whose player it is.
    button->setVisible(false);
    if (!tagIcon.empty())
        theme().addTag(*button, theme().texture("icons/icon_" + tagIcon));
    return button;
}

void VPlayerProfileDialog::setup(const Setup& setup)
{
    patch(player_, setup.player);
    patch(heal_->click, setup.healFn);
    patch(sell_->click, setup.sellFn);
    patch(dismiss_->click, setup.dismissFn);
    patch(recruit_->click, setup.recruitFn);
    update();
}

void VPlayerProfileDialog::update()
{
    if (!player_)
        return;
    VPlayerDialog::update();
    std::vector<PlayerAttribute> rows;
    for (const char* attribute : {"attack", "defense", "post", "position", "injured"})
        rows.push_back({player_, attribute});
    attributes_->setItems(std::move(rows));

    // The club's own player shows heal and sell, its own junior shows dismiss and recruit, and
    // another club's player shows no button.
    for (ui::Button* button : {heal_.get(), sell_.get()})
        button->setVisible(player_->own() && !player_->junior());
    for (ui::Button* button : {dismiss_.get(), recruit_.get()})
        button->setVisible(player_->own() && player_->junior());
    heal_->setEnabled(player_->injured());
    heal_->tag->setVisible(player_->injured());
    heal_->setTextTag(lang().number(player_->requiredHeals()));
    sell_->setTextTag(lang().number(player_->sellPrice));
    updateRecruit();
}

void VPlayerProfileDialog::updateRecruit()
{
    const auto team = player_->team.lock();
    // Without a team there is no delay, and the button is enabled.
    const double delay = team ? team->juniorRecruitDelay() : 0;
    recruit_->setEnabled(delay <= 0);
    recruit_->tag->setVisible(delay > 0);
    // Only a positive delay starts the countdown, because its end calls update() and so leads back
    // here.
    if (delay > 0)
        recruitCountdown_->setTime(delay);
}

void VPlayerProfileDialog::resize(double width, double height)
{
    VPlayerDialog::resize(width, height);
    const Rect box = detailsBox();
    attributes_->setPosition(box.x, box.y);
    // The list stops at summaryBottom(), 5 above the buttons, and not at the bottom of the box,
    // which reaches down behind them.
    attributes_->resize(box.width, summaryBottom() - box.y);

    // An inner width of 604 gives two buttons of 300 with 4 between them.
    const double buttonWidth = half(innerW()) - 2;
    for (ui::Button* button : {sell_.get(), dismiss_.get(), heal_.get(), recruit_.get()}) {
        // Sell and dismiss share the left place, heal and recruit the right one. They do not
        // collide, since update() shows one pair at a time.
        const bool atLeft = button == sell_.get() || button == dismiss_.get();
        button->resize(buttonWidth, buttonHeight);
        button->setPosition(atLeft ? innerL() : innerR() - buttonWidth, innerB() - buttonHeight);
    }
}

} // namespace fc::game
