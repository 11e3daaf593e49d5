/*
 * Fills the side column with a button for each entry of `looks`, and keeps its lock and badge in
 * line with the city, the team and the member. The constructor builds the slots; setup() brings
 * the models and subscribes update() to their signals. It must therefore run before update() or a
 * tap, which read city_ and team_. A tap on a button also shows a callout with its text and, for a
 * locked entry, the reason.
 */
#include "game/view/shell/VLateralMenu.h"

#include "foundation/utils/Patch.h"
#include "game/CMain.h"
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCity.h"
#include "game/model/city/City.h"
#include "game/model/league/League.h"
#include "game/model/team/Team.h"
#include "game/view/common/VNotification.h"
#include "game/view/menu/Locks.h"
#include "game/view/theme/Theme.h"
#include "minigames/payments/Pack.h"
#include "ui/containers/Callout.h"
#include "ui/containers/Scroller.h"
#include "ui/containers/ViewStack.h"
#include "ui/controls/Button.h"
#include "ui/layouts/LayoutVertical.h"

namespace fc::game {

namespace {

using Entry = VLateralMenu::Entry;

// What it takes to build an entry's button. `name` goes into the view's name, `textKey` is
// translated for the label, and a null `icon` selects the home button's look.
struct Look {
    Entry entry;
    const char* name;
    const char* textKey;
    const char* icon;
};

// The buttons are added in this order, and an entry without a line here gets no button.
constexpr std::array looks{
    Look{Entry::home, "home", "general.home", nullptr},
    Look{Entry::stadium, "stadium", "buildings.types.main.name", "menu/icon_stadium2"},
    Look{Entry::strategy, "strategy", "buildings.types.strategy.tooltip", "menu/icon_strategy"},
    Look{Entry::training, "training", "buildings.types.training.tooltip", "menu/icon_training"},
    Look{Entry::recruit, "recruit", "buildings.types.recruiter.tooltip", "icons/icon_recruiterPoints"},
    Look{Entry::league, "league", "leagues.title", "menu/icon_coppercup"},
    Look{Entry::cup, "cup", "cup.title", "menu/icon_cup"},
    Look{Entry::exhibition, "exhibition", "matches.exhibition", "menu/icon_podium"},
    Look{Entry::junior, "junior", "buildings.types.junior.tooltip", "icons/icon_junior"},
    Look{Entry::bank, "bank", "lib.payments.title", "menu/icon_bank"},
    Look{Entry::guild, "guild", "guilds.title", "icons/icon_supporter"},
    Look{Entry::ranking, "ranking", "leagues.ranking.title", "menu/icon_ranking"},
    Look{Entry::records, "records", "teams.attributes.palmares", "menu/icon_palmares"},
    Look{Entry::settings, "settings", "lib.options.title", "buttons/icon_options"},
};

/// From the button's top right corner to the badge's centre.
constexpr int badgeInset = 14;
// The share of the maximum from which training points raise a badge.
constexpr double nearlyFull = 0.9;

std::shared_ptr<ui::Button> createButton(Theme& theme, const Look& look, const std::string& text)
{
    if (look.icon)
        return theme.createButtonLateralMenu(text, theme.texture(look.icon));
    auto button = theme.createButtonHome();
    // The label stays hidden on this button, but it has to exist: showCallout() takes its text
    // from the button.
    button->addLabel(theme.createText());
    button->setTextLabel(text);
    button->label->setVisible(false);
    button->resize(100, 100);
    return button;
}

} // namespace

VLateralMenu::VLateralMenu(CMain& cmain) : VContainer(cmain)
{
    spacing.setPadding(10);
    spacing.gap = 10;
    background_ = addChild(theme().createImage("chat/background"));
    scroller_ = add<ui::Scroller>();
    scroller_->name = "lateralMenu";
    scroller_->scrollbarsShow = scroller_->scrollingX = false;

    for (const Look& look : looks) {
        const auto button = scroller_->addChild(createButton(theme(), look, lang().t(look.textKey)));
        button->name = std::string("menu.") + look.name;
        // The entry is copied into the callback, while openFn_ is read at the click, since setup()
        // fills it only after the buttons are built.
        button->click = {this, [this, entry = look.entry] { openFn_(entry); }};

        const auto badge = button->add<VNotification>(cmain);
        // The badge is the button's child and so scrolls with it. On the home button, 100 wide, it
        // sits at x 86 and y 14.
        badge->setPosition(button->w() - badgeInset, badgeInset);
        slots_.push_back({look.entry, button, badge});
    }
    scroller_->content().setLayout<ui::LayoutVertical>(spacing.gap).update(true);

    // A disabled button ignores taps, so the callouts listen above the buttons.
    touch_.listen(&scroller_->content());
    touch_.click = {this, [this] { onTap(); }};
}

void VLateralMenu::setup(const Setup& setup)
{
    patch(city_, setup.city);
    patch(team_, setup.team);
    patch(openFn_, setup.openFn);

    const auto refresh = [this] { update(); };
    // Each signal has its own place in `changes_`, which a repeated setup() overwrites.
    changes_[0] = team_->signalNotification.add(this, refresh);
    changes_[1] = cmain.ccity->cbuildings->signalBuildings.add(this, refresh);
    changes_[2] = cmain.gxmember().signalPacksChanged.add(this, refresh);
    // The views are optional. Each view that is added makes the menu read its locks and badges
    // again, whatever the other signals have reported.
    if (setup.views)
        changes_[3] = setup.views->signalViewAdded.add(this, refresh);
    update();
}

void VLateralMenu::update()
{
    for (const Slot& slot : slots_) {
        // Locks are not stored: an empty reason is what marks an entry as open.
        const bool open = lockReason(slot.entry).empty();
        slot.button->setEnabled(open);
        if (slot.button->icon)
            slot.button->icon->setAlpha(open ? 1 : 0.35);
        // A locked entry gets 0 even if badgeValue() would have something to report.
        slot.badge->setValue(open ? badgeValue(slot.entry) : 0);
    }
}

// Gives the translated reason for which an entry is locked, or an empty string when it is open.
// For junior and guild, one building of that kind is enough to open the entry; without one the
// answer comes from Locks. Entries that are not listed here are never locked.
std::string VLateralMenu::lockReason(Entry entry) const
{
    switch (entry) {
    case Entry::cup: return team_->hcup ? "" : lang().t("error.hcup.notQualified");
    case Entry::exhibition: return Locks::exhibition(cmain, *city_);
    case Entry::junior: return city_->getNbInstances("junior") > 0 ? "" : Locks::junior(cmain, *city_);
    case Entry::guild: return city_->getNbInstances("guild") > 0 ? "" : Locks::guild(cmain, *city_);
    default: return {};
    }
}

// Gives the number for an entry's badge, where 0 means nothing to report. Some entries return a
// count and others a condition, whose true becomes 1.
double VLateralMenu::badgeValue(Entry entry) const
{
    const GXMember& member = cmain.gxmember();
    switch (entry) {
    // Reports 1 when `wipBuildings` is empty, not when it has entries.
    case Entry::stadium: return cmain.ccity->cbuildings->wipBuildings.empty();
    case Entry::training:
        // With a maximum of 200 the badge appears from 180 points on. The test for 0 matters when
        // the maximum is 0 as well, because 0 >= 0 would count as nearly full.
        return city_->trainingPoints() != 0 && city_->trainingPoints() >= city_->trainingPointsMax() * nearlyFull;
    case Entry::recruit: return team_->notification("auctions");
    case Entry::league:
        // A team without a league gets 1, which also guards the access to `local`. A local league
        // counts junior matches, any other one its notifications.
        return !team_->league ? 1 : team_->league->local ? team_->juniorMatchCount() : team_->notification("league");
    case Entry::cup: return team_->notification("hcup");
    case Entry::exhibition: return team_->testMatchCount;
    case Entry::junior: return member.juniorTeam ? member.juniorTeam->juniorMatchCount() : 0;
    // Only the first pack is looked at, and only once the list is known to have one.
    case Entry::bank: return !member.packs.empty() && member.packs.front()->isNew;
    case Entry::guild: return !team_->guild;
    default: return 0;
    }
}

// Asks the tap's event about each button in turn, so disabled buttons are found too. A tap between
// the buttons shows nothing.
void VLateralMenu::onTap()
{
    for (const Slot& slot : slots_)
        if (touch_.event()->getTouch(*slot.button))
            showCallout(slot);
}

// Shows the button's text beside it, with the reason for a lock in brackets on a second line, and
// lets the callout fade by itself.
void VLateralMenu::showCallout(const Slot& slot)
{
    const std::string reason = lockReason(slot.entry);
    ui::CalloutSettings settings = theme().calloutSettings;
    settings.placement = ui::Placement::w;
    const auto callout =
        theme().createCallout(slot.button->textLabel() + (reason.empty() ? "" : "\n(" + reason + ")"), &settings);
    callout->name = "menuCallout";
    // Lets taps pass to what lies under the callout.
    callout->setTouchable(false);
    callout->setTarget(slot.button.get());
    callout->setFollow(true);
    cmain.cui->showCallout(callout);

    // The weak pointer keeps this callback, which the callout's own tween holds, from prolonging
    // the callout's life.
    const auto remove = [this, weak = std::weak_ptr(callout)] { cmain.cui->removeCallout(weak.lock()); };
    // Waits one second, or two if there is a reason to read, then fades for half a second before
    // the removal.
    Tween::to(0.5, prop::alpha(*callout, 0),
              {.delay = reason.empty() ? 1.0 : 2.0, .onComplete = {callout.get(), remove}});
}

void VLateralMenu::resize(double width, double height)
{
    VContainer::resize(width, height);
    background_->setWidth(width);
    background_->setHeight(height);
    // The window reaches the column's edge, so that the badges are not cut.
    scroller_->setPosition(spacing.paddingL, spacing.paddingT);
    // Only the left padding is taken from the width: a column of 140 gives a window of 130, from x
    // 10 to the edge at 140. The height loses the padding at both ends.
    scroller_->resize(width - spacing.paddingL, height - spacing.paddingV());
    scroller_->update();
}

} // namespace fc::game
