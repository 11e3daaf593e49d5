/*
 * Taps and drags buttons and the controls built on them, and checks clicks, states and the layout
 * of their parts. A click action may return a promise, and the button is then disabled until the
 * promise settles, within a lower and an upper time limit. Clicks and signals go to the heard
 * list, whose order shows which came first. The helper addButton makes a button of 200 by 60 at
 * the origin, so taps near (10, 10) hit it.
 */
#include "support/ui/UiTest.h"
#include "ui/controls/ButtonBackgroundImage.h"
#include "ui/controls/ButtonBackgroundQuad.h"
#include "ui/controls/ButtonToggle.h"
#include "ui/controls/Select.h"
#include "ui/controls/SelectOption.h"
#include "ui/controls/ToggleSwitch.h"

namespace fc::ui {

namespace {

using scene::Texture;

struct ButtonTest : UiTest {
    ~ButtonTest() override
    {
        // These settings are static and shared by all buttons, so a test that changes them would
        // affect the ones that run later.
        Button::secureClicksEnabled = false;
        Button::syncClickListener.reset();
    }

    template <class T = Button, class... Args>
    std::shared_ptr<T> addButton(Args... args)
    {
        auto made = root().add<T>(args...);
        made->addBackground(std::make_shared<ButtonBackgroundQuad>());
        made->addLabelText("label");
        made->resize(200, 60);
        // Without a minimum time a second tap can follow at once, and the tests depend on the
        // action alone.
        made->minClickDisabledTime = 0;
        return made;
    }

    Deferred<> work;
};

TEST_F(ButtonTest, IsDisabledUntilItsWorkSettlesWithinTheLimits)
{
    struct Case {
        int minimum;
        double settlesAfter;
        bool fails;
        double enabledAfter;
    };
    // Work of 9000 ms is cut off at 5000, work of 100 ms is stretched to the minimum of 500, and
    // failed work enables the button just as finished work does.
    for (const Case test :
         {Case{0, 1000, false, 1000}, {0, 1000, true, 1000}, {0, 9000, false, 5000}, {500, 100, false, 500}}) {
        const auto button = addButton();
        button->minClickDisabledTime = test.minimum;
        button->click = {this, [&]() -> Promise<> {
                             heard.push_back("click");
                             // The case is captured by value, because the delay of 9000 ms
                             // outlasts the round that started it.
                             return delay(test.settlesAfter).then(this, [test] {
                                 if (test.fails)
                                     throw Err("refused");
                             });
                         }};
        tap(*button);
        const double start = clock.runTime();
        EXPECT_EQ(button->state(), ButtonState::disabled);
        // A tap on the disabled button must add no click, so one entry is expected for the round.
        tap(*button);
        advanceUntil([&] { return button->enabled(); });
        EXPECT_NEAR(clock.runTime() - start, test.enabledAfter, 1);
        EXPECT_EQ(std::exchange(heard, {}).size(), 1u);
    }
}

TEST_F(ButtonTest, AnActionWithoutAPromiseNeverDisablesIt)
{
    const auto button = addButton();
    button->click = Callback<>(this, note("click"));
    press({10, 10});
    EXPECT_EQ(button->state(), ButtonState::down);
    release({10, 10});
    tap(*button);
    // A finger that travels 31 px before its release does not click, so the count stays at the two
    // taps.
    drag({10, 10}, {41, 10});
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(button->state(), ButtonState::up);
}

TEST_F(ButtonTest, WhatItsOwnerSetsOutlastsTheWork)
{
    const auto button = addButton();
    button->click = {this, [this] { return work.promise(); }};
    tap(*button);
    // Set while the work is pending, this must survive both the settling and the time limit, which
    // advance(6000) passes.
    button->setEnabled(false);
    work.resolve();
    advance(6000);
    EXPECT_FALSE(button->enabled());
}

TEST_F(ButtonTest, MayDisposeItsParentInItsClick)
{
    // The weak pointer leaves ownership to the parent. The click destroys the dialog, and with it
    // the button whose action is still running; the promise settles later and must not keep the
    // button alive.
    std::weak_ptr<Button> button = addButton();
    Container* dialog = root().add<Container>().get();
    dialog->addChild(button.lock())->click = {dialog, [this, dialog] {
                                                  dialog->removeFromParent(true);
                                                  return work.promise();
                                              }};
    tap({10, 10});
    work.resolve();
    advance(6000);
    EXPECT_TRUE(button.expired());
}

TEST_F(ButtonTest, LaysItsPartsOutWithinThePaddings)
{
    const auto button = addButton();
    button->addIconImage(Texture::fromColor(40, 30));
    button->alignRight = true;
    button->resize(200, 60);
    // The padding is 6: the icon ends at 194 of 200, and the label runs from 6 to 148, a gap of 6
    // before the icon at 154. Heights are centred, (60 - 30) / 2 = 15.
    EXPECT_EQ(button->icon->bounds(), (Rect{154, 15, 40, 30}));
    EXPECT_EQ(button->label->bounds(), (Rect{6, 20, 142, 20}));

    auto tag = std::make_shared<IconLabel>();
    tag->addIcon(box(20, 10));
    button->centerIcon();
    button->addTag(tag);
    EXPECT_EQ(button->icon->position(), (Point{80, 15}));
    // The tag keeps to the right padding, 200 - 6 - 20 = 174, while the centred icon ignores it.
    EXPECT_EQ(tag->position(), (Point{174, 25}));
}

TEST_F(ButtonTest, AMissingLookFallsBackToATintedNeighbour)
{
    // Both textures look alike, so the comparison below has to tell them apart by identity.
    const Texture up = Texture::fromColor(1, 1);
    const Texture down = Texture::fromColor(1, 1);
    const std::tuple<Texture, ButtonState, Texture, scene::Color> cases[] = {
        {{}, ButtonState::disabled, up, 0x555555},
        {{}, ButtonState::selected, up, 0x555555},
        {down, ButtonState::disabled, down, 0x777777},
        {down, ButtonState::selected, down, 0xFFFFFF},
    };
    for (const auto& [given, state, texture, tint] : cases) {
        ButtonBackgroundImage background(up, given);
        background.setState(state);
        EXPECT_TRUE(background.texture() == texture);
        EXPECT_EQ(background.color(), tint);
    }
}

TEST_F(ButtonTest, ASecureClickComesOnceAndOnlyWhileVisible)
{
    Button::secureClicksEnabled = true;
    const auto button = addButton();
    button->click = {this, note("click")};
    button->enableSecureClick();
    tap(*button);
    drag({10, 10}, {40, 10});
    root().setAlpha(0);
    tap(*button);
    // One click is expected from three gestures: the drag adds none, nor does the tap while the
    // root is fully transparent.
    EXPECT_EQ(heard, Names{"click"});
}

TEST_F(ButtonTest, AToggleFlipsBeforeItsClick)
{
    const auto toggle = addButton<ButtonToggle>(Texture::fromColor(1, 1), Texture::fromColor(2, 2));
    toggle->textSelected = "on";
    toggle->textUnSelected = "off";
    toggle->signalChanged.add(this, note("changed"));
    toggle->signalToggled.add(this, note("toggled"));
    toggle->click = {this, [&] { heard.push_back(toggle->textLabel()); }};
    tap(*toggle);
    EXPECT_TRUE(toggle->iconTexture() == toggle->textureChecked);
    toggle->setEnabled(false);
    tap(*toggle);
    toggle->setSelected(false);
    // The click already reads the new label, "on". The tap on the disabled toggle adds nothing,
    // and a change made by code sends "changed" without "toggled".
    EXPECT_EQ(heard, (Names{"changed", "toggled", "on", "changed"}));
}

TEST_F(ButtonTest, ASwitchSlidesItsKnobToTheOtherEnd)
{
    const auto toggle = root().add<ToggleSwitch>();
    toggle->addButton(addButton());
    toggle->button->resize(40, 40);
    toggle->resize(100, 40);
    // Switched off, the knob sits at 100 - 40 = 60; switched on, it sits at 0.
    EXPECT_EQ(toggle->button->localToGlobal({}).x, 60);
    tap({80, 20});
    advance(100);
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(toggle->button->localToGlobal({}).x, 0);
}

TEST_F(ButtonTest, ASelectShowsItsValueAndDropsOneThatIsNoLongerOffered)
{
    const auto select = addButton<Select>();
    select->addOption(std::make_shared<SelectOption>(*select));
    select->option->addLabelText("");
    select->setValue("fr");
    EXPECT_EQ(select->option->textLabel(), "fr");
    select->setFormatText({this, [](const Value& code) { return code.isNothing() ? "" : "lang." + code.text(); }});
    EXPECT_EQ(select->option->textLabel(), "lang.fr");
    // The new values lack "fr", so the value is cleared, and the empty text hides the label.
    select->setValues({"en", "de"});
    EXPECT_TRUE(select->value().isNothing());
    EXPECT_FALSE(select->option->label->visible());
}

} // namespace

} // namespace fc::ui
