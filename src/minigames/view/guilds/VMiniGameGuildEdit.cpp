/*
 * Collects a guild's name, description, country and terms of joining, and passes them to a
 * callback as one profile. The constructor builds the fields, and setup fills them from an
 * existing guild or, without one, from the member. A click on submit runs check first and builds
 * the profile only if it passes. The recruiting method decides both whether the points field shows
 * and whether its number counts.
 */
#include "minigames/view/guilds/VMiniGameGuildEdit.h"

#include "foundation/utils/Patch.h"
#include "minigames/MiniGame.h"
#include "minigames/member/Member.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "platform/runtime/Utf8.h"
#include "ui/Spacing.h"
#include "ui/controls/Select.h"
#include "ui/display/Image.h"
#include "ui/layouts/LayoutHorizontal.h"
#include "ui/layouts/LayoutVertical.h"
#include "ui/text/IconLabel.h"
#include "ui/text/TextArea.h"

namespace fc::minigames {
namespace {

constexpr int gap = 20;
constexpr double descriptionMinHeight = 200;

} // namespace

VMiniGameGuildEdit::VMiniGameGuildEdit(MiniGame& game)
    : VMiniGameView(game),
      title_(addChild(theme.createTextInput(0, toInt32(theme.buttonSettings.h)))),
      description_(addChild(theme.createTextArea())),
      country_(addChild(theme.createSelect())),
      options_(add<ui::Container>()),
      recruiting_(options_->addChild(theme.createSelect())),
      points_(options_->addChild(theme.createTextInput(0, toInt32(theme.buttonSettings.h)))),
      submit_(addChild(theme.createButtonMain(game.lang->t("lib.general.submit")))),
      titleShake_(*title_),
      descriptionShake_(*description_),
      countryShake_(*country_)
{
    setLayout<ui::LayoutVertical>(gap);
    options_->setLayout<ui::LayoutHorizontal>(gap);
    const Lang& lang = *game.lang;

    title_->name = "guildName";
    title_->setMaxChars(TITLE_MAX);
    title_->setPlaceHolder(lang.t("lib.guilds.edit.name"));
    description_->name = "guildDescription";
    description_->setMaxChars(DESCRIPTION_MAX);
    description_->setPlaceHolder(lang.t("lib.guilds.edit.description"));

    country_->name = "country";
    // The lambda refers to the game's own Lang, not to a local copy, so it stays usable after the
    // constructor. A code of "DE" looks up "lib.countries.de", and no choice looks up
    // "lib.countries.select".
    country_->setFormatText({this, [&lang](const Value& code) {
                                 return lang.t("lib.countries." +
                                               (code.truthy() ? Utf8::toLower(code.toText()) : "select"));
                             }});
    recruiting_->name = "recruiting";
    recruiting_->setValues(
        {MiniGameGuild::RECRUITING_OPEN, MiniGameGuild::RECRUITING_INVITATION, MiniGameGuild::RECRUITING_REQUEST});
    recruiting_->setValue(MiniGameGuild::RECRUITING_OPEN);
    recruiting_->setFormatText(
        {this, [&lang](const Value& method) { return lang.t("lib.guilds.recruiting." + method.toText()); }});
    recruiting_->signalChanged.add(this, [this] { updatePoints(); });
    points_->name = "points";
    points_->setPlaceHolder(lang.t("lib.guilds.recruiting.points"));

    submit_->name = "submit";
    // When check fails, the click yields an empty optional and submitFn_ is not called.
    submit_->click = {this, [this] { return check() ? std::optional(submitFn_(profile())) : std::nullopt; }};
}

void VMiniGameGuildEdit::setup(const Setup& setup)
{
    patch(submitFn_, setup.submitFn);
    // A price of zero leaves the button as it is, including a tag from an earlier setup.
    if (setup.price > 0)
        showPrice(setup.price, setup.currency);

    // A guild takes precedence, and the member is then ignored. With neither, the fields keep what
    // they hold.
    if (const GuildPtr& guild = setup.guild) {
        title_->setText(guild->name);
        description_->setText(guild->description);
        country_->setValue(guild->country);
        recruiting_->setValue(guild->recruitingMethod());
        // A figure that is not set empties the field, rather than being printed as a number.
        points_->setText(isSet(guild->requiresPoints) ? numberText(guild->requiresPoints) : "");
    } else if (setup.member) {
        country_->setValue(setup.member->country);
        recruiting_->setValue(MiniGameGuild::RECRUITING_OPEN);
    }
    if (setup.countries)
        country_->setValues({setup.countries->begin(), setup.countries->end()});
    // Runs whichever branch was taken, so the points field matches the method chosen above.
    updatePoints();
}

void VMiniGameGuildEdit::showPrice(double price, const scene::Texture& currency)
{
    // The first price creates the tag. Later ones reuse it and only swap the picture, if it has
    // one.
    if (!submit_->tag)
        submit_->addTag(theme.createIconLabelImage(currency));
    else if (auto* icon = submit_->tag->iconImage())
        icon->setTexture(currency);
    submit_->setTextTag(game.lang->number(price));
    submit_->resize(submit_->w(), submit_->h());
}

void VMiniGameGuildEdit::updatePoints()
{
    // Hiding keeps the text, so a number typed earlier is back when the player returns to open
    // recruiting.
    points_->setVisible(recruiting_->value() == MiniGameGuild::RECRUITING_OPEN);
    options_->layout->update(true);
}

bool VMiniGameGuildEdit::check()
{
    bool valid = true;
    // Does not stop at the first failure, so several fields can shake at once. A later field that
    // holds cannot undo an earlier failure, because valid is only ever narrowed.
    const auto require = [&valid](bool holds, ui::OnceAnimationShake& shake) {
        if (!holds)
            shake.play();
        valid = valid && holds;
    };
    // The blanks around the name are not kept, so they do not count towards its least length.
    const std::string& name = title_->text();
    require(Utf8::length(name) <= TITLE_MAX && MiniGameGuild::keptName(name), titleShake_);
    // The limit itself is allowed: 1000 characters pass and 1001 do not.
    require(Utf8::length(description_->text()) <= DESCRIPTION_MAX, descriptionShake_);
    require(country_->value().truthy(), countryShake_);
    // The negated test also catches NaN, which compares false with everything, so text without a
    // number is cleared just as -5 is. Bad points never make the form invalid.
    if (!(parseInt(points_->text()) >= 0))
        points_->setText("");
    return valid;
}

MiniGameGuilds::Profile VMiniGameGuildEdit::profile() const
{
    // A scratch guild translates the chosen method into the two flags of the profile, which keeps
    // that mapping in MiniGameGuild alone.
    MiniGameGuild rules;
    rules.setRecruitingMethod(recruiting_->value().text());
    // Points count only for open recruiting: 500 stays 500 there and becomes 0 under the other
    // methods, even though the hidden field still holds it. NaN fails the comparison with 0 and
    // ends as 0 too.
    const double points = parseInt(points_->text());
    return {.name = title_->text(),
            .description = description_->text(),
            .country = country_->value().text(),
            .requiresInvitation = rules.requiresInvitation,
            .requiresRequest = rules.requiresRequest,
            .requiresPoints = rules.isOpen() && points > 0 ? points : 0};
}

void VMiniGameGuildEdit::resize(double width, double height)
{
    VMiniGameView::resize(width, height);
    title_->setW(width);
    country_->setW(width);
    submit_->setW(width);
    // The description takes what the other four rows and the four gaps leave. With a height of
    // 1000 and rows of 80 that is 1000 - 80 - 240 - 80 = 600. At a height of 500 only 100 would
    // remain, so the minimum of 200 applies and the column grows taller than the view.
    const double rest = height - title_->h() - 3 * theme.buttonSettings.h - 4 * gap;
    description_->resize(width, std::max(rest, descriptionMinHeight));

    // The share goes by the number of children, so the recruiting select keeps its width while the
    // points field is hidden.
    const int optionWidth = toInt32(ui::Spacing::getEqualSize(width, gap, options_->numChildren()));
    recruiting_->setW(optionWidth);
    points_->setW(optionWidth);
    options_->layout->update(true);
    // The column is laid out last, once its rows have their sizes.
    layout->update();
}

} // namespace fc::minigames
