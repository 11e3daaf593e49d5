/*
 * Lets the player edit a name and a country and hands both to `submitFn`. init() builds the field,
 * the country list and the button; setup() then fills them from a member. The button and the Enter
 * key both end in submit(), which checks the name and keeps the running promise so that the two
 * cannot submit at once.
 */
#include "game/view/common/VUsernameDialog.h"

#include "game/CMain.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/model/ClubName.h"
#include "game/view/common/VFlag.h"
#include "game/view/theme/Theme.h"
#include "minigames/MiniGameDisplay.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Juggler.h"
#include "platform/scene/texture/TextureAtlas.h"
#include "ui/controls/Select.h"
#include "ui/text/Input.h"

namespace fc::game {

void VUsernameDialog::init()
{
    VDialog::init();
    settings.isCloseableOutside = false;
    showTitle(lang().t("lib.members.edit.title"));

    label_ = addChild(theme().createText());
    label_->setText(lang().t("lib.members.edit.name"));

    input_ = addChild(theme().createTextInput());
    input_->name = "pseudo";
    // Beyond the longest name that is kept, the OK button would only shake the field, and say nothing of why.
    input_->setMaxChars(static_cast<int>(ClubName::longest));
    input_->signalKeyUp.add(this, [this](const scene::KeyEvent& event) {
        if (event.keyCode == Key::enter)
            submit();
    });
    // The animation is bound to the input field, so it can only be made once that exists.
    shake_.emplace(*input_);

    addCountrySelect();

    ok_ = theme().createButtonMain(lang().t("lib.general.ok"));
    ok_->name = "ok";
    ok_->addTag(theme().createIconLabelImage(theme().currencyIcon(Currency::PREMIUM)));
    ok_->centerTag();
    ok_->resize(400, 100);
    ok_->click = {this, [this] { return submit(); }};
    addButton(ok_);
}

void VUsernameDialog::addCountrySelect()
{
    constexpr std::string_view prefix = "flags/";
    std::vector<std::string> codes;
    // The atlas decides which countries are offered: "flags/fr" becomes the code "fr", and the
    // default flag is left out.
    for (const std::string& texture : assets().getAtlas("ui")->getNames(prefix))
        if (!texture.ends_with("default"))
            codes.push_back(texture.substr(prefix.size()));
    // The sort keys are worked out once for each code rather than at every comparison. They come
    // from the translated names, so the order follows the player's language and not the codes.
    std::map<std::string, std::string> keys;
    for (const std::string& code : codes)
        keys[code] = Utf8::sortKey(countryName(code));
    std::ranges::stable_sort(codes, {}, [&keys](const std::string& code) { return keys[code]; });

    ui::SelectSettings withFlag = theme().selectSettings;
    withFlag.iconTexture = VFlag::textureOf(cmain(), {});
    country_ = addChild(theme().createSelect(&withFlag));
    country_->name = "country";
    country_->alignRight = false;
    country_->setFormatText({this, [this](const Value& code) { return countryName(code.textOr()); }});
    country_->setFormatIcon({this, [this](const Value& code) { return VFlag::textureOf(cmain(), code.textOr()); }});
    country_->setValues(Value::List(codes.begin(), codes.end()));
    country_->signalChanged.add(this, [this] { showFlag(); });
}

std::string VUsernameDialog::countryName(const std::string& code) const
{
    return lang().st("?", "lib.countries." + code);
}

void VUsernameDialog::showFlag()
{
    country_->setIconTexture(VFlag::textureOf(cmain(), country_->value().textOr()));
}

void VUsernameDialog::setup(const Setup& setup)
{
    const GXMember& member = setup.member;
    submitFn_ = setup.submitFn;
    // A name that starts with "guest_" is not offered for editing; the field starts empty instead.
    input_->setText(member.pseudo.starts_with("guest_") ? std::string() : member.pseudo);
    // The list holds codes cut from texture names, which textureOf() looks up in lower case, so
    // the member's code is brought to the same form.
    country_->setValue(Utf8::toLower(member.country));
    showFlag();

    // The button shows either the price with its icon or the plain OK label, depending on whether
    // the change costs anything.
    const bool costs = member.premiumChangePseudo > 0;
    ok_->setTextTag(lang().number(member.premiumChangePseudo));
    ok_->tag->setVisible(costs);
    ok_->label->setVisible(!costs);
}

// Returns the promise of the submission, which the button receives through its click callback.
Promise<> VUsernameDialog::submit()
{
    // A name that the server would refuse fails after the price has been paid, and the failure reboots the game.
    if (!ClubName::kept(input_->text())) {
        shake_->play();
        // The focus comes back only when the shake is over.
        juggler().delayCall(this, shake_->time, [this] { focus(); });
        return resolved();
    }
    // The Enter key has no guard of its own against paying twice.
    if (submission_.completed())
        submission_ = submitFn_(input_->text(), country_->value().textOr());
    // While a submission runs, a further call gets the same promise and `submitFn_` is not called
    // again.
    return submission_;
}

void VUsernameDialog::focus()
{
    input_->focus();
}

void VUsernameDialog::resize(double width, double height)
{
    VDialog::resize(width, height);
    double y = innerT();
    // Stacks the three rows from the top at full inner width. Each height is read after the width
    // is set, in case the one changes the other.
    for (DisplayObject* row : std::initializer_list<DisplayObject*>{label_.get(), input_.get(), country_.get()}) {
        row->setPosition(innerL(), y);
        setWidth(*row, innerW());
        y += getHeight(*row) + spacing.gap;
    }
    // A dialog is centred by the height that it declares, so this lifts it clear of an on-screen keyboard.
    if (game->external.device()->type == "playstore")
        setH(game->display->height - 200);
}

} // namespace fc::game
