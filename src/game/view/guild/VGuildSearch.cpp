/*
 * Lets the player search for guilds, and lists recommended ones until a search has been made.
 * submit() only hands the text to searchFn_; the list changes when the owner brings the result
 * back through setup(). update() picks heading and rows from result_, where no value means that no
 * search is on show, and an empty list means that one found nothing.
 */
#include "game/view/guild/VGuildSearch.h"

#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/Patch.h"
#include "game/controller/GXLang.h"
#include "game/data/Data.h"
#include "game/view/theme/Theme.h"
#include "platform/scene/input/Event.h"
#include "ui/controls/Button.h"
#include "ui/text/Input.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

constexpr int enterKey = 13;
constexpr double buttonHeight = 100;

} // namespace

VGuildSearch::VGuildSearch(CMain& cmain) : VContainer(cmain)
{
    spacing = theme().pageSpacing;
    title_ = addChild(theme().createText(theme().textSettingsBig));
    title_->setText(lang().t("lib.guilds.search"));
    input_ = addChild(theme().createTextInput());
    input_->name = "guildSearch";
    input_->setPlaceHolder(lang().t("lib.guilds.search.placeholder"));
    // A longer text, pasted say, would be refused, and a refusal restarts the game.
    input_->setMaxChars(static_cast<int>(MiniGameGuild::SEARCH_LONGEST));
    input_->signalKeyUp.add(this, [this](const scene::KeyEvent& event) {
        if (event.keyCode == enterKey)
            submit();
    });
    ok_ = addChild(theme().createButtonMain(lang().t("lib.general.ok")));
    ok_->name = "search";
    ok_->resize(buttonHeight, buttonHeight);
    ok_->click = {this, [this] { submit(); }};
    resultTitle_ = addChild(theme().createText());
    list_ = add<VGuildList>(cmain);

    ranking_ = addChild(
        theme().createButtonColor("red", lang().t("lib.guilds.ranking.title"), theme().texture("ranks/rank_gold")));
    ranking_->name = "guildRanking";
    ranking_->resize(400, buttonHeight);
    create_ = addChild(theme().createButtonMain(lang().t("lib.guilds.create")));
    create_->name = "createGuild";
    create_->resize(400, buttonHeight);
    create_->label->format().horizontalAlign = ui::HAlign::left;
    // The creation price is shown as a tag with the money icon, so the label is aligned left.
    theme().addTag(*create_, theme().currencyIcon(Currency::MONEY));
    create_->setTextTag(lang().numberShort(Data::current().guildCreationPrice));
}

void VGuildSearch::setup(const Setup& setup)
{
    patch(recommended_, setup.recommended);
    // A setup() without a result leaves the last search on show; only submitting an empty text
    // clears it.
    if (setup.result)
        result_ = setup.result;
    patch(searchFn_, setup.searchFn);
    patch(list_->guildFn, setup.guildFn);
    patch(create_->click, setup.createFn);
    patch(ranking_->click, setup.rankingFn);
    update();
}

void VGuildSearch::update()
{
    // Three cases: no result gives "recommended", an empty one "noresults", and one with guilds
    // "results". The rows follow the same choice, so an empty result shows an empty list and not
    // the recommended guilds.
    const char* heading = !result_ ? "recommended" : result_->empty() ? "noresults" : "results";
    resultTitle_->setText(lang().t(std::string("lib.guilds.search.") + heading));
    list_->setItems(result_.value_or(recommended_));
}

void VGuildSearch::submit()
{
    // An empty text returns to the recommended guilds at once, without calling searchFn_.
    if (input_->text().empty()) {
        result_.reset();
        update();
    } else {
        searchFn_(input_->text());
    }
}

void VGuildSearch::resize(double width, double height)
{
    using ui::Spacing;
    VContainer::resize(width, height);
    title_->setWidth(width);
    // The button comes first, as the input takes its width and vertical centre from it, and the
    // result's title is placed below it.
    ok_->setPosition(width - ok_->w(), Spacing::below(*title_, spacing.gap));
    input_->setW(ok_->x() - spacing.gap);
    input_->setY(ok_->y() + half(ok_->h() - input_->h()));
    resultTitle_->setY(Spacing::below(*ok_, spacing.gap));
    resultTitle_->setWidth(width);
    ranking_->setY(height - buttonHeight);
    create_->setPosition(width - create_->w(), ranking_->y());
    list_->setY(Spacing::below(*resultTitle_, spacing.gap));
    // The list fills the space between the result's title and the bottom buttons, so both must be
    // placed by now. At a height of 1000 the buttons start at 900, and the list ends one gap above
    // that.
    list_->resize(width, ranking_->y() - spacing.gap - list_->y());
}

} // namespace fc::game
