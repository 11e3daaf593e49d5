/*
 * Checks how a Text picks its font, draw call and size from its settings, and how the strike, the
 * count, IconLabel and Timer build on it. makeText puts a text on the root with the fixture's
 * settings as they are at that moment, so a test changes them first or calls setSettings again.
 * The expected sizes rest on the "blocks" font, whose letters take 10 by 20 at size 20. Counts and
 * timers are moved on by the test's clock.
 */
#include "platform/scene/render/DrawList.h"
#include "support/ui/UiTest.h"
#include "ui/text/IconLabel.h"
#include "ui/text/Timer.h"

namespace fc::ui {

namespace {

struct TextTest : UiTest {
    std::shared_ptr<Text> makeText()
    {
        auto text = root().add<Text>(200, 30);
        text->setSettings(settings);
        return text;
    }

    TextSettings settings{"blocks", 20};
};

TEST_F(TextTest, OneMissingLetterSwitchesTheWholeTextToTheFallbackAndBack)
{
    const auto arial = std::make_shared<TextSettings>("Arial", 18, 0xEEEEEE, true);
    // A fallback in the same bitmap font lacks the letter too, and hands the text on to its own fallback.
    auto sameFont = std::make_shared<TextSettings>(settings);
    sameFont->fallback = arial;
    // White gives way to the fallback's colour, while a colour of its own, such as red, is kept.
    for (const auto& [fallback, own, fallenBack] :
         {std::tuple{arial, 0xFFFFFFu, 0xEEEEEEu}, {arial, 0xFF0000u, 0xFF0000u}, {sameFont, 0xFFFFFFu, 0xEEEEEEu}}) {
        settings.fallback = fallback;
        settings.color = own;
        const auto text = makeText();
        text->setText("Mül");
        // An empty text lacks no letter, yet it stays in the fallback; only a text that the bitmap
        // font can show brings that font back.
        text->setText("");
        EXPECT_FALSE(text->isBitmapFont());
        EXPECT_EQ(text->format().size, 18);
        EXPECT_EQ(text->format().color, fallenBack);
        text->setText("Mul");
        EXPECT_TRUE(text->format() == settings);
    }
}

TEST_F(TextTest, OnlyAShortTextSharesItsDrawCall)
{
    const auto text = makeText();
    // The limit is nine letters. The accented case has nine letters but 18 bytes in UTF-8, so it
    // fails if bytes are counted.
    const struct {
        std::string text;
        bool autoBatchable, batchable;
    } cases[] = {{"123456789", true, true},
                 {"1234567890", true, false},
                 {"", true, true},
                 {"ééééééééé", true, true},
                 {"123456789", false, false}};
    for (const auto& [shown, autoBatchable, batchable] : cases) {
        settings.autoBatchable = autoBatchable;
        text->setSettings(settings);
        text->setText(shown);
        EXPECT_EQ(text->batchable(), batchable) << shown << " " << autoBatchable;
    }

    // Three texts of one font are one draw call, unless the middle one must be drawn on its own.
    settings.autoBatchable = true;
    text->setSettings(settings);
    text->setText("abc");
    // Made before the last text, so it is drawn between the other two and can split their call.
    const auto middle = makeText();
    makeText()->setText("def");
    for (const auto& [shown, calls] : {std::pair{"ghi", 1U}, {"ghijklmnopq", 3U}}) {
        middle->setText(shown);
        EXPECT_EQ(stage.paintFrame().commands.size(), calls) << shown;
    }
}

TEST_F(TextTest, AutoFillGrowsThenWrapsThenShrinks)
{
    settings.autoFill = true;
    settings.maxWidth = 100;
    settings.maxHeight = 50;
    const auto text = makeText();
    text->setText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
    // At size 20 two words fit a line of 100, so eight words need four lines, 80 high; only a
    // smaller size brings them within 50.
    EXPECT_EQ(text->bounds(), (Rect{0, 0, 100, 50}));
    EXPECT_LT(text->drawnSize(), 20);
    text->setText("aaaa bbbb cccc");
    // The 14 characters would take 140 on one line, so they wrap into two lines of 20, back at
    // full size.
    EXPECT_EQ(text->bounds(), (Rect{0, 0, 100, 40}));
    text->setText("aaaa");
    EXPECT_EQ(text->bounds(), (Rect{0, 0, 40, 20}));
    text->setAutoFill(false);
    EXPECT_TRUE(text->autoScale() && text->autoSize() == AutoSize::none);
}

TEST_F(TextTest, TheStrikeFollowsTheGlyphs)
{
    const auto text = makeText();
    const auto line = std::make_shared<scene::Quad>(10, 2);
    text->strike(line);
    text->setText("1000");
    const Rect glyphs = text->textBounds();
    // The middle of the line's right end, 10, 1, must meet the top right corner of the glyphs,
    // even though the line was attached before there was any text.
    EXPECT_LT(distance(line->localToGlobal({10, 1}), {glyphs.right(), glyphs.y}), 1e-9);
}

TEST_F(TextTest, ACountShowsWholeNumbersAndEndsOnItsGoal)
{
    const auto text = makeText();
    text->tweenInt(0, 100, 1, [](double value) { return numberText(value) + "%"; });
    advance(333);
    // Two digits and the percent sign: a fraction would make the text longer.
    EXPECT_EQ(text->text().size(), 3u) << text->text();
    advance(667);
    EXPECT_EQ(text->text(), "100%");
}

TEST_F(TextTest, AnIconLabelAlignsItsPartsWhenItIsMeasured)
{
    // Has to come before makeText, which hands these settings to the label.
    settings.setAutoSizeH(true);
    IconLabel amount;
    amount.addLabel(makeText());
    amount.addIcon(box(40, 30));
    amount.gap = 10;
    amount.setText("12345678");
    // Icon, gap and eight letters: 40 + 10 + 80.
    EXPECT_EQ(amount.w(), 130);

    amount.setW(300);
    for (const auto& [align, x] : {std::pair{HAlign::right, 170.0}, {HAlign::center, 85.0}}) {
        amount.setHorizontalAlign(align);
        // Reading the bounds is what applies the new alignment, so it comes before the label's
        // position. Aligned right, the parts start at 300 - 130 = 170.
        EXPECT_EQ(amount.bounds().x, x);
        EXPECT_EQ(amount.label->position(), (Point{x + 50, 5}));
    }
    amount.label->setAutoSizeH(false);
    amount.setIconAlign(HAlign::right);
    // The sizes below are read from the parts, which does not measure the whole, so the pending
    // layout is run here. The label then takes 300 - 40 - 10 = 250, with the icon after the gap at
    // 260.
    amount.beforeDraw();
    EXPECT_EQ(amount.label->width(), 250);
    EXPECT_EQ(amount.icon->x(), 260);
}

TEST_F(TextTest, ATimerCatchesUpAfterAnAbsenceAndCompletesOnce)
{
    const auto text = makeText();
    Timer timer(text, "Play");
    timer.signalComplete.add(this, note("complete"));
    timer.setTime(90000);
    text->removeFromParent();
    jump(29500);
    // Away from the stage the text stands still, but the time runs on: after the return about 60.5
    // seconds are left, shown as a full minute.
    EXPECT_EQ(text->text(), "00:01:30");
    root().addChild(text);
    frames();
    EXPECT_EQ(text->text(), "00:01:00");
    jump(61000);
    // The second frame would show a completion that is sent twice.
    frames(2);
    EXPECT_EQ(text->text(), "Play");
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace

} // namespace fc::ui
