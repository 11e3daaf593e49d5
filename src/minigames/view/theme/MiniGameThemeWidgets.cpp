/*
 * Builds the widgets of the minigame theme from its default settings or from settings that the
 * caller hands in. Captions are made by createText, and the buttons, the toggle and the select all
 * pass through applyButtonSettings, so a change there reaches every one of them. The factories
 * create a control, add its parts and only then set size, text or progress, because those later
 * calls work on the parts. The one state written on the theme itself is the pair of progress
 * circle textures, built once and shared by all circles.
 */
#include "minigames/MiniGame.h"
#include "minigames/MiniGameUI.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/containers/Callout.h"
#include "ui/controls/ButtonBackgroundImage.h"
#include "ui/controls/ButtonToggle.h"
#include "ui/controls/ProgressCircle.h"
#include "ui/controls/Select.h"
#include "ui/controls/SelectOption.h"
#include "ui/controls/Slider.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/graphics/TextureGraphics.h"
#include "ui/lists/InfiniteContainerItemText.h"
#include "ui/text/IconLabel.h"
#include "ui/text/InputAutoComplete.h"
#include "ui/text/TextArea.h"

namespace fc::minigames {

namespace {

constexpr scene::Color green = 0x00FF00;

// Zero for width or height means the size already in the settings: with 300 and 0 the control gets
// a width of 300 and the default height. The settings come by value, so the override stays in this
// copy and the theme's shared defaults are untouched.
template <class Control>
std::shared_ptr<Control> sizedInput(ui::InputSettings settings, int width, int height, MiniGameTheme::Object background)
{
    settings.width = width != 0 ? width : settings.width;
    settings.height = height != 0 ? height : settings.height;
    auto input = std::make_shared<Control>(settings);
    input->addBackground(std::move(background));
    return input;
}

} // namespace

// The text starts with the default width and height whichever settings are passed; setSettings
// runs afterwards and has the last word.
std::shared_ptr<ui::Text> MiniGameTheme::createText(const ui::TextSettings& settings)
{
    auto text = std::make_shared<ui::Text>(textSettingsDefault.width, textSettingsDefault.height);
    text->setSettings(settings);
    return text;
}

// A null given falls back to the theme's iconLabelSettings. The text part is added even for an
// empty string, while the icon part is there only if an icon was passed.
std::shared_ptr<ui::IconLabel> MiniGameTheme::createIconLabel(Object icon, const std::string& text,
                                                              const ui::IconLabelSettings* given)
{
    const ui::IconLabelSettings& settings = given ? *given : iconLabelSettings;
    auto label = std::make_shared<ui::IconLabel>();
    label->addLabel(createText(settings.textSettings));
    if (!text.empty())
        label->setText(text);
    if (icon)
        label->addIcon(std::move(icon));
    label->gap = settings.gap;
    label->setHorizontalAlign(settings.horizontalAlign());
    label->setIconAlign(settings.iconAlign);
    // A negative width or height leaves that side as the label has it. Zero counts as a real size
    // and is applied.
    if (settings.width >= 0)
        label->setW(settings.width);
    if (settings.height >= 0)
        label->setH(settings.height);
    return label;
}

// An unset texture becomes a null icon, so createIconLabel adds no icon part instead of an image
// with nothing in it.
std::shared_ptr<ui::IconLabel> MiniGameTheme::createIconLabelImage(const Texture& texture, const std::string& text,
                                                                   const ui::IconLabelSettings* settings)
{
    return createIconLabel(texture ? std::make_shared<ui::Image>(texture) : nullptr, text, settings);
}

std::shared_ptr<ui::Button> MiniGameTheme::createButton(const std::string& text, const Texture& icon)
{
    return createButtonFromSettings(buttonSettings, text, icon);
}

std::shared_ptr<ui::Button> MiniGameTheme::createButtonMain(const std::string& text, const Texture& icon)
{
    return createButtonFromSettings(buttonSettingsMain, text, icon);
}

std::shared_ptr<ui::Button> MiniGameTheme::createButtonCancel(const std::string& text, const Texture& icon)
{
    return createButtonFromSettings(buttonSettingsCancel, text, icon);
}

std::shared_ptr<ui::Button> MiniGameTheme::createButtonCheck()
{
    return createButtonFromSettings(buttonSettingsCheck);
}

std::shared_ptr<ui::Button> MiniGameTheme::createButtonClose()
{
    auto button = createButtonCancel("X");
    // Comes after the cancel settings are applied, so 40 by 40 replaces any size they gave.
    button->resize(40, 40);
    return button;
}

std::shared_ptr<ui::Button> MiniGameTheme::createButtonFromSettings(const ui::ButtonSettings& settings,
                                                                    const std::string& text, const Texture& icon)
{
    auto button = std::make_shared<ui::Button>();
    applyButtonSettings(*button, settings, text, icon);
    return button;
}

// Works on an existing button, so that ui::ButtonToggle and ui::Select can be dressed the same way
// as a plain one. Paddings, gap and offsets are overwritten, but a background, icon or label that
// is already there is never added a second time.
void MiniGameTheme::applyButtonSettings(ui::Button& target, const ui::ButtonSettings& settings, const std::string& text,
                                        const Texture& icon)
{
    requireInit();
    target.paddingL = settings.paddingL;
    target.paddingR = settings.paddingR;
    target.paddingT = settings.paddingT;
    target.paddingB = settings.paddingB;
    target.gap = settings.gap;
    target.offsetX = settings.offsetX;
    target.offsetY = settings.offsetY;
    target.iconInLayout = settings.iconInLayout;
    target.iconOffsetX = settings.iconOffsetX;
    target.iconOffsetY = settings.iconOffsetY;

    // One settings object serves many buttons, so each gets its own clone; adding the original
    // would put the same background object into all of them.
    if (settings.background && !target.background)
        target.addBackground(settings.background->clone());
    if (icon && target.icon)
        target.setIconTexture(icon);
    else if (icon)
        target.addIconImage(icon);
    // An empty text leaves the label alone: none is created, and one that is present keeps its
    // caption.
    if (!text.empty()) {
        if (!target.label && settings.textSettings)
            target.addLabel(createText(*settings.textSettings));
        target.setTextLabel(text);
    }

    // Explicit sizes come last, after the background, icon and label, so that they win over any
    // size the content gave. Each side is checked by itself, so a button may fix its height and
    // leave its width free.
    if (settings.w != ui::Button::UNSET)
        target.setW(settings.w);
    if (settings.h != ui::Button::UNSET)
        target.setH(settings.h);
}

std::shared_ptr<ui::ButtonToggle> MiniGameTheme::createButtonToggle(const std::string& textUnSelected,
                                                                    const std::string& textSelected,
                                                                    Texture textureUnChecked, Texture textureChecked)
{
    requireInit();
    // Supplies the images that the caller left out: up for the unchecked state, down for the
    // checked one. The check button's background must be a ui::ButtonBackgroundImage, as the cast
    // to a reference throws std::bad_cast for another type.
    const auto& check = dynamic_cast<const ui::ButtonBackgroundImage&>(*buttonSettingsCheck.background);
    auto toggle = std::make_shared<ui::ButtonToggle>(textureUnChecked ? textureUnChecked : check.up(),
                                                     textureChecked ? textureChecked : check.down());
    applyButtonSettings(*toggle, buttonSettingsToggle, textUnSelected);
    toggle->textUnSelected = textUnSelected;
    // With "Sound" and an empty second text, the toggle reads "Sound" in both states.
    toggle->textSelected = textSelected.empty() ? textUnSelected : textSelected;
    return toggle;
}

std::shared_ptr<ui::Select> MiniGameTheme::createSelect(const ui::SelectSettings* given)
{
    auto select = std::make_shared<ui::Select>();
    // The reference names the select's own copy, not the caller's object. It must be filled before
    // createSelectOption runs, which reads the option's text settings and fallback icon from it.
    const ui::SelectSettings& settings = select->settings = given ? *given : selectSettings;
    select->addOption(createSelectOption(*select));
    if (settings.iconTexture) {
        select->alignRight = true;
        select->addIconImage(settings.iconTexture);
    }
    applyButtonSettings(*select, settings.buttonSettings);
    // The handler is stored in the select, so it captures a plain reference; a shared_ptr to the
    // select would make it own itself and never be freed. isCallout is read at the click, so a
    // change made after creation still counts.
    select->click = {this, [this, &self = *select] {
                         return self.settings.isCallout ? game.ui->showSelectCallout(self)
                                                        : game.ui->showSelectDialog(self);
                     }};
    return select;
}

std::shared_ptr<ui::SelectOption> MiniGameTheme::createSelectOption(ui::Select& select,
                                                                    const ui::ButtonSettings* settings)
{
    auto option = std::make_shared<ui::SelectOption>(select);
    // The option gets an icon only when the select has a formatIcon. The select's iconTexture() is
    // preferred, and the texture in its settings fills in when that is unset.
    if (select.formatIcon())
        option->addIconImage(select.iconTexture() ? select.iconTexture() : select.settings.iconTexture);
    option->addLabel(createText(select.settings.optionTextSettings));
    if (settings)
        applyButtonSettings(*option, *settings);
    return option;
}

std::shared_ptr<ui::Input> MiniGameTheme::createTextInput(int width, int height)
{
    auto input = sizedInput<ui::Input>(textInputSettings, width, height, createTextInputBackground());
    input->addCancel(createTextInputClearButton());
    // Reads the size back from the input's settings, where sizedInput has replaced the zeros; the
    // raw arguments may still be zero. It runs once the background and the clear button are in
    // place.
    input->resize(input->settings.width, input->settings.height);
    return input;
}

std::shared_ptr<ui::TextArea> MiniGameTheme::createTextArea(int width, int height)
{
    auto area = sizedInput<ui::TextArea>(textAreaSettings, width, height, createTextAreaBackground());
    area->resize(area->settings.width, area->settings.height);
    return area;
}

MiniGameTheme::Object MiniGameTheme::createTextInputBackground()
{
    return std::make_shared<scene::Quad>(100, 20, 0x444444);
}

std::shared_ptr<ui::InputAutoComplete<Value>>
MiniGameTheme::createAutoComplete(std::function<std::string(const Value&)> labelProvider)
{
    auto autoComplete = std::make_shared<ui::InputAutoComplete<Value>>();
    autoComplete->spacing.setPadding(10);
    autoComplete->addBackground(createAutoCompleteBackground());
    // The list makes its rows through this factory, which holds the theme as a plain pointer, so
    // the theme must outlive the list. The label provider is moved into the lambda once and copied
    // from there into each option, which leaves it intact for the next row.
    autoComplete->addList(std::make_shared<ui::InfiniteList<Value>>(
        [this, labelProvider = std::move(labelProvider)] { return createAutoCompleteOption(labelProvider); }, 80, 1));
    return autoComplete;
}

MiniGameTheme::Object MiniGameTheme::createAutoCompleteBackground()
{
    return std::make_shared<scene::Quad>(1, 1, 0x555555);
}

std::shared_ptr<ui::InfiniteContainerItemText<Value>>
MiniGameTheme::createAutoCompleteOption(std::function<std::string(const Value&)> labelProvider)
{
    auto text = createText();
    // Set after createText has applied its settings, so left alignment overrides theirs.
    text->format().horizontalAlign = ui::HAlign::left;
    return std::make_shared<ui::InfiniteContainerItemText<Value>>(std::move(text), std::move(labelProvider));
}

std::shared_ptr<ui::ProgressBar> MiniGameTheme::createProgressBar()
{
    auto bar = std::make_shared<ui::ProgressBar>();
    // The 1 by 1 quads are only starting sizes; the bar as a whole gets its 100 by 40 after all
    // its parts are added.
    bar->addBackground(std::make_shared<scene::Quad>(1, 1));
    bar->addBar(std::make_shared<scene::Quad>(1, 1, green));
    bar->addLabel(createText());
    bar->resize(100, 40);
    bar->setProgress(0);
    return bar;
}

std::shared_ptr<ui::ProgressCircle> MiniGameTheme::createProgressCircle()
{
    constexpr double radius = 40;
    // Drawn on the first call and reused afterwards. The check looks only at the texture that is
    // assigned last, so if drawing either one throws, the next call draws both again.
    if (!progressCircleTexture_) {
        progressCircleBackgroundTexture_ = ui::TextureGraphics().fill(scene::black, 0.6).circle(radius).toTexture();
        // Both circles are centred at 40, 40 in the 80 by 80 crop. Their radii lie 10 apart, and
        // the outer one ends 4 short of the background disc's edge.
        progressCircleTexture_ = ui::TextureGraphics()
                                     .crop(2 * radius, 2 * radius)
                                     .fill()
                                     .circle(36, radius, radius)
                                     .circle(26, radius, radius)
                                     .toTexture();
    }
    auto circle = std::make_shared<ui::ProgressCircle>();
    circle->addBackground(std::make_shared<ui::Image>(progressCircleBackgroundTexture_));
    circle->addCircle(progressCircleTexture_);
    circle->addLabel(createText());
    circle->resize(2 * radius, 2 * radius);
    circle->setProgress(0);
    return circle;
}

// Background and bar start at the same size, and the cursor is 10 taller than both. No value or
// overall size is set here, so that is left to the caller.
std::shared_ptr<ui::Slider> MiniGameTheme::createSlider()
{
    auto slider = std::make_shared<ui::Slider>();
    slider->addBackground(std::make_shared<scene::Quad>(100, 20));
    slider->addBar(std::make_shared<scene::Quad>(100, 20, green));
    slider->addCursor(std::make_shared<scene::Quad>(30, 30, 0x55FF55));
    return slider;
}

std::shared_ptr<ui::ToggleSwitch> MiniGameTheme::createToggleSwitch()
{
    auto toggle = std::make_shared<ui::ToggleSwitch>();
    const auto knob = createButton();
    toggle->addButton(knob);
    toggle->addLabelOn(createText());
    toggle->addLabelOff(createText());
    toggle->setTextOn("ON");
    toggle->setTextOff("OFF");
    // Makes the knob square before the switch is measured from it: a knob 40 high becomes 40 by
    // 40, and the switch 100 by 40.
    knob->setW(knob->h());
    toggle->resize(2.5 * knob->w(), knob->h());
    return toggle;
}

std::shared_ptr<ui::Callout> MiniGameTheme::createCallout(const std::string& text, const ui::CalloutSettings* given)
{
    requireInit();
    const ui::CalloutSettings& settings = given ? *given : calloutSettings;
    // The settings choose the concrete callout through constr, so a theme can supply its own
    // subclass.
    auto callout = settings.constr();
    callout->settings = settings;
    callout->addBackground(
        std::make_shared<ui::Image>(ui::ScaleGridTexture{settings.backgroundTexture, settings.backgroundScale9Grid}));
    callout->addArrow(std::make_shared<ui::Image>(settings.arrowTexture ? settings.arrowTexture : textureEmpty));
    // The stand-in keeps the arrow's place, but there is nothing to point with.
    callout->arrow->setVisible(static_cast<bool>(settings.arrowTexture));
    // Without text no label is added and the minimum size is applied directly.
    if (text.empty()) {
        callout->resize(settings.minWidth, settings.minHeight);
    } else {
        callout->addLabel(createText(settings.textSettings));
        callout->setText(text);
    }
    return callout;
}

} // namespace fc::minigames
