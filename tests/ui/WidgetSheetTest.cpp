/*
 * Draws the widgets together on one stage, then checks a few pixels of the result. The add methods
 * fill rows of a sheet, with newLine() opening a row and put() appending to it, while callouts and
 * the side panel go straight onto the root. The test lays out the rows, then the sheet, and adds
 * what floats above. Members hold the widgets that it needs again after they were placed: the
 * focused input, the progress bar and the list.
 */
#include "support/desktop/RenderedStage.h"
#include "ui/containers/Callout.h"
#include "ui/containers/SidePanel.h"
#include "ui/containers/SlideTabSet.h"
#include "ui/controls/ButtonBackgroundImage.h"
#include "ui/controls/ButtonToggle.h"
#include "ui/controls/ProgressBarScale.h"
#include "ui/controls/ProgressCircle.h"
#include "ui/controls/Select.h"
#include "ui/controls/SelectOption.h"
#include "ui/controls/Slider.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/graphics/TextureGraphics.h"
#include "ui/layouts/LayoutHorizontal.h"
#include "ui/layouts/LayoutVertical.h"
#include "ui/lists/FiniteList.h"
#include "ui/lists/InfiniteCarousel.h"
#include "ui/lists/InfiniteContainerItemButton.h"
#include "ui/lists/InfiniteDynamicListInverted.h"
#include "ui/lists/InfiniteList.h"
#include "ui/text/TextArea.h"
#include "ui/text/Timer.h"

#include <gtest/gtest.h>

namespace fc::ui {

namespace {

using scene::Color;
using scene::Texture;

constexpr Color paper = 0x5A6B7C;
constexpr Color dark = 0x1E2832;
constexpr Color blue = 0x2F7FD0;
constexpr Color green = 0x3FB050;
constexpr Color gold = 0xFFC830;

/// Every widget on one picture, in a plain look of its own. Set FC_SCREENSHOTS to a folder to see it.
struct WidgetSheetTest : testing::Test, test::RenderedStage {
    // The grid's middle cell of 8 by 8 leaves 8 on each side of the 24 by 24 picture, so the
    // corners keep their shape when the skin is stretched.
    static ScaleGridTexture skin(Color color)
    {
        return {TextureGraphics().fill(color).rect(24, 24, 0, 0, 16).toTexture(), Rect{8, 8, 8, 8}};
    }
    static auto plate(Color color) { return std::make_shared<Image>(skin(color)); }
    static Texture disc(Color color) { return TextureGraphics().fill(color).circle(14).toTexture(); }

    static std::shared_ptr<Text> text(std::string shown, TextSettings settings = TextSettings("Arial", 20))
    {
        auto made = std::make_shared<Text>(160, 28);
        settings.height = 28;
        made->setSettings(settings);
        made->setText(std::move(shown));
        return made;
    }

    static std::shared_ptr<IconLabel> price(std::string amount)
    {
        auto made = std::make_shared<IconLabel>();
        made->addLabel(text(std::move(amount)));
        // The label exists only once addLabel() has run, so its settings come after.
        made->label->setAutoSizeH(true);
        made->addIcon(std::make_shared<Image>(disc(gold)));
        made->gap = 4;
        return made;
    }

    // Further arguments go to the constructor of T, as the two discs do for a ButtonToggle.
    template <class T = Button, class... Args>
    static std::shared_ptr<T> button(std::string label, Args... args)
    {
        auto made = std::make_shared<T>(args...);
        auto background = std::make_shared<ButtonBackgroundImage>(skin(blue).texture, skin(green).texture);
        // The grid is the same for each colour, so the one taken from the blue skin fits the green
        // texture too.
        background->setScale9Grid(skin(blue).scale9Grid);
        made->addBackground(background);
        made->addLabel(text(std::move(label)));
        // A default size, which put() replaces when it is given a width, as for the "Buy" button.
        made->resize(140, 48);
        return made;
    }

    // Passed by name to the lists as the factory for their rows, so each call has to give a new
    // button.
    static auto row() { return button<InfiniteContainerItemButton<int>>(""); }

    // Appends to the current row and returns the widget, so that calls can be chained. newLine()
    // must have run before, since `line` starts out null. A width of 0 keeps the widget's own
    // size, whatever the height, and a widget that is no Container ignores both.
    template <class T>
    std::shared_ptr<T> put(std::shared_ptr<T> widget, double width = 0, double height = 0)
    {
        if constexpr (std::derived_from<T, Container>)
            if (width > 0)
                widget->resize(width, height);
        return line->addChild(std::move(widget));
    }

    void newLine()
    {
        // The sheet owns the row, and `line` points to the newest one, where put() adds from now
        // on.
        line = sheet->add<Container>();
        line->setLayout<LayoutHorizontal>(16);
    }

    void addButtons()
    {
        newLine();
        put(button("Up"));
        put(button("Selected"))->setSelected(true);
        put(button("Disabled"))->setEnabled(false);
        put(button<ButtonToggle>("Toggle", disc(dark), disc(gold)))->setSelected(true);
        const auto buy = put(button("Buy"), 200, 48);
        buy->label->format().horizontalAlign = HAlign::left;
        buy->addTag(price("250"));

        const auto select = put(button<Select>(""));
        // The option is built from the select it belongs to, so the select has to exist first.
        select->addOption(std::make_shared<SelectOption>(*select));
        select->option->addLabel(text(""));
        select->alignRight = true;
        select->addIconImage(TextureGraphics().fill().polygon(3, 18).toTexture());
        select->resize(180, 48);
        select->setValue("Select");

        const auto toggle = put(std::make_shared<ToggleSwitch>());
        toggle->addBackground(plate(dark));
        toggle->addButton(button(""));
        // Narrows the default button of 140 to a square of 48, which leaves 72 of the toggle's 120
        // for it to move in.
        toggle->button->setW(48);
        toggle->addLabelOn(text("ON"));
        toggle->addLabelOff(text("OFF"));
        toggle->resize(120, 48);
    }

    void addTexts()
    {
        newLine();
        put(text("A text too long for its box shrinks"));
        put(text("4,99 €"))->strike(std::make_shared<scene::Quad>(1, 3, 0xFF4040));
        put(price("1 200"));
        // The timer writes into a text that is made only here, hence the optional. Being a member,
        // it lives on while the test runs its frames.
        timer.emplace(put(text("")));
        timer->setTime(3725000);

        InputSettings settings{.textSettings = TextSettings("Arial", 22, scene::white, false, HAlign::left)};
        settings.textSettings.autoScale = false;
        settings.setPadding(8);
        // Adds the background that the inputs share and places them at one width; just the height
        // differs. It returns the input, so the text or placeholder can be set in the same
        // statement.
        const auto dress = [this](const std::shared_ptr<Input>& input, double height) {
            input->addBackground(plate(dark));
            return put(input, 200, height);
        };
        dress(std::make_shared<Input>(settings), 48)->setPlaceHolder("Placeholder");
        // Kept in a member because the test gives it the focus later, when the layout is done.
        focused = std::make_shared<Input>(settings);
        focused->addCancel(button("X"));
        focused->cancel->resize(32, 32);
        dress(focused, 48)->setText("Editing");
        dress(std::make_shared<TextArea>(settings), 76)->setText("A text area wraps its lines");
    }

    void addIndicators()
    {
        newLine();
        const auto slider = std::make_shared<Slider>();
        cropped = std::make_shared<ProgressBar>();
        // The three kinds of bar share their setup through the base class. The comparison with
        // `slider` picks out the one that gets a cursor in place of a label.
        for (const auto& bar : std::initializer_list<std::shared_ptr<ProgressBar>>{
                 cropped, std::make_shared<ProgressBarScale>(), slider}) {
            bar->addBackground(plate(dark));
            bar->addBar(plate(green));
            // The margin lets the dark background show around the green bar.
            bar->spacingBar.setMargin(3);
            if (bar == slider)
                slider->addCursor(std::make_shared<Image>(disc(scene::white)));
            else
                bar->addLabel(text("60 %"));
            put(bar, 180, 30)->setProgress(0.6);
        }
        const auto circle = std::make_shared<ProgressCircle>();
        circle->addBackground(std::make_shared<Image>(disc(dark)));
        circle->addCircle(TextureGraphics().fill(gold).circle(36, 40, 40).circle(26, 40, 40).size(80, 80).toTexture());
        put(circle, 80, 80)->setProgress(0.7);
        put(std::make_shared<RadialQuad>(80, 80, gold))->setRatio(0.3);

        const RadialGradient ball{{scene::white, blue}, {1, 1}, {0, 255}, {0, 0, 70, 70}};
        for (const Texture& picture : {TextureGraphics().fill().arrow(100, 30, 30, 60).shadow().toTexture(),
                                       TextureGraphics().radialGradient(ball).circle(35).glow(8, 8, gold).toTexture(),
                                       TextureGraphics().lineStyle({4, dark}).fill(green).polygon(6, 36).toTexture(),
                                       TextureGraphics().fill(gold).ellipse(40, 25).blur(8, 8, 2).toTexture()})
            put(std::make_shared<Image>(picture));
    }

    void addLists()
    {
        newLine();
        // Twelve rows of 48 come to 576 even without gaps, far more than the 200 of the list, so
        // there is something to scroll and to cut off at the edge.
        const std::vector items{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        list = put(std::make_shared<InfiniteList<int>>(row, 48, 6), 150, 200);
        list->setItems(items);
        put(std::make_shared<InfiniteTiledList<int>>(row, 0, 56, 6, 3), 180, 200)->setItems(items);
        put(std::make_shared<InfiniteCarousel<int>>(row, 70, 6), 190, 200)->setItems(items);
        // Made once, outside the function, so that each item is served from the same pool. The
        // copy in the capture keeps the pool alive as long as the list holds the function.
        auto pool = std::make_shared<RendererPool>(row);
        put(std::make_shared<InfiniteDynamicListInverted<int>>([pool](int) { return pool; }, 12), 150, 200)
            ->setItems(items);

        // Unlike the lists above, this one takes finished children, which may be of different
        // kinds.
        const auto finite = put(std::make_shared<FiniteList>(), 150, 200);
        finite->addItem(button("Finite"));
        finite->addItem(text("list of"));
        finite->addItem(button("children"));

        const auto tabs = put(std::make_shared<SlideTabSet>());
        for (const char* page : {"Page 1", "Page 2", "Page 3"})
            tabs->addTab(button(page));
        tabs->resize(150, 200);
        tabs->showTab(1);
        // The indicator is a widget of its own, made by the tabs once their pages are there, and
        // takes the next place in the row.
        put(tabs->createPageIndicator([] { return button(""); }));
    }

    void addCallouts()
    {
        // The target sits on the root, outside the sheet, so no row layout moves it from the
        // position set below.
        const auto target = root().addChild(button("Target"));
        target->setPosition(400, 600);
        // Three callouts share one target, each on another side of it.
        for (const Placement side : {Placement::n, Placement::e, Placement::w}) {
            const auto callout = root().add<Callout>();
            callout->settings = {.placement = side, .padding = 10};
            callout->addBackground(plate(dark));
            callout->addArrow(
                std::make_shared<Image>(TextureGraphics().fill(dark).lines({{20, 0}, {10, 12}}).toTexture()));
            callout->addLabel(text("Callout"));
            // The callout is given a plain pointer; as a child of the root, the target stays alive
            // after this method returns.
            callout->setTarget(target.get());
            callout->show();
        }
    }

    void addSidePanel()
    {
        const auto panel = root().add<SidePanel>();
        panel->addBackground(plate(dark));
        panel->addChild(text("Side panel"));
        panel->addButton(button(""));
        panel->button->resize(30, 60);
        panel->setY(560);
        panel->resize(160, 140);
        panel->toggle();
    }

    // The base classes are constructed before the members, so root() can already be called here.
    // That first call also starts the host.
    std::shared_ptr<Container> sheet = root().add<Container>();
    std::shared_ptr<Container> line;
    std::shared_ptr<Input> focused;
    std::shared_ptr<ProgressBar> cropped;
    std::shared_ptr<InfiniteList<int>> list;
    std::optional<Timer> timer;
};

TEST_F(WidgetSheetTest, DrawsEveryWidget)
{
    stage.backgroundColor = paper;
    addButtons();
    addTexts();
    addIndicators();
    addLists();
    // The rows are laid out before the sheet, which needs their heights to stack them. The cast
    // holds because the sheet's children come from newLine() alone, which also gives each a
    // layout.
    for (const auto& child : sheet->children())
        static_cast<Container&>(*child).layout->update(true);
    sheet->setLayout<LayoutVertical>(24).update(true);
    sheet->setPosition(20, 20);
    // Added after the sheet, the callouts and the panel are drawn above it.
    addCallouts();
    addSidePanel();
    focused->focus();
    // The wheel needs the list at its final place, since the position is taken from its bounds on
    // the stage. The time that follows lets the scrolling and the other movements go on before the
    // picture is taken.
    wheel(centerOf(*list), -1);
    advance(600);

    screenshot("widgets");
    const Bitmap picture = render();
    // Takes a point in the widget's own coordinates, so the expectations do not depend on where
    // the layout put it.
    const auto colorOn = [&](const Container& widget, Point local) {
        const Point point = widget.localToGlobal(local);
        return test::colorAt(picture, toInt32(point.x), toInt32(point.y));
    };
    // At 0.6 of a width of 180, the bar ends near 108: x 20 lies on the green part, x 160 on the
    // bare background.
    EXPECT_EQ(colorOn(*cropped, {20, 15}), green);
    EXPECT_EQ(colorOn(*cropped, {160, 15}), dark);
    // The list is 200 high. Two pixels above its lower edge a row must still show, and two below
    // it the paper, which proves that the rows are cut off there.
    EXPECT_EQ(colorOn(*list, {20, 198}), blue);
    EXPECT_EQ(colorOn(*list, {20, 202}), paper);
}

} // namespace

} // namespace fc::ui
