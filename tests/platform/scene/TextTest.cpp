/*
 * Checks how text fields lay out, measure and shrink text, how HTML tags turn into styled runs,
 * and how the text editor answers keys, clipboard and pointer. Both fixtures mix in a test stage,
 * which supplies the window, the input helpers and the parents that objects are added to. Tests on
 * the block font can name exact pixels, while those on Roboto compare sizes or allow a margin.
 * Editor tests call open first, since it creates the editor and connects the counters they read.
 */
#include "platform/runtime/Xml.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/Fonts.h"
#include "platform/scene/text/Html.h"
#include "platform/scene/text/TextEditor.h"
#include "platform/scene/text/TextField.h"
#include "support/scene/TestStage.h"

#include <gtest/gtest.h>

namespace fc::scene {
namespace {

struct TextTest : testing::Test, test::TestStage {
    // A new fixture is built for each test, so the font that the kerning test registers as
    // "blocks" does not carry over to the next one.
    TextTest() { test::registerBlockFont(); }

    TextFormat blocks{.font = "blocks", .size = 20, .horizontalAlign = HAlign::left, .verticalAlign = VAlign::top};
};

TEST_F(TextTest, BitmapTextWrapsAlignsAndDropsWhatDoesNotFit)
{
    const struct {
        const char* text;
        HAlign horizontal;
        VAlign vertical;
        Rect ink;
    } cases[] = {
        {"abc", HAlign::left, VAlign::top, {1, 2, 28, 16}},
        {"abc  ", HAlign::right, VAlign::bottom, {71, 32, 28, 16}},
        {"abcdef ghijk", HAlign::center, VAlign::center, {21, 7, 58, 36}},
        {"abcdefghijkl", HAlign::left, VAlign::top, {1, 2, 98, 36}},
        {"a\n\nhidden", HAlign::left, VAlign::top, {1, 2, 8, 16}},
    };
    for (const auto& [text, horizontal, vertical, ink] : cases) {
        TextField field(100, 50, text, blocks);
        field.format().horizontalAlign = horizontal;
        field.format().verticalAlign = vertical;
        EXPECT_EQ(field.textBounds(), ink) << text;
    }
}

TEST_F(TextTest, KerningAndTheCharacterTestComeFromTheDescription)
{
    const auto font = std::make_shared<BitmapFont>(Texture::fromColor(8, 8), Xml::parse(R"(<font>
        <info size="10"/><common lineHeight="10"/><chars><char id="65" xadvance="10"/><char id="233" xadvance="10"/></chars>
        <kernings><kerning first="65" second="233" amount="-3"/></kernings></font>)"));
    Fonts::registerBitmapFont("blocks", font);
    // A font of size 10 drawn at 20 doubles its measures: three advances of 10 less one kerning of
    // 3 make 27, hence 54. The pair from é back to A has no kerning.
    EXPECT_EQ(TextField(100, 100, "AéA", blocks).textWidth(), 54);
    // The space and the line break pass though the description lists neither.
    EXPECT_TRUE(font->hasChars("A é\n"));
    EXPECT_FALSE(font->hasChars("Aب"));
    EXPECT_THROW(BitmapFont(Texture(), Xml::parse("<font/>")), DecodeError);
}

TEST_F(TextTest, BothKindsOfTextGrowTheirBoxOrShrinkIntoIt)
{
    for (const char* font : {"blocks", "Roboto"}) {
        SCOPED_TRACE(font);
        blocks.font = font;
        TextField field(10, 10, "Extra time and penalties", blocks);
        field.setAutoSize(AutoSize::bothDirections);
        const Rect oneLine = field.bounds();
        EXPECT_GT(oneLine.width, 150);

        field.setAutoSize(AutoSize::vertical);
        EXPECT_EQ(field.bounds(), oneLine) << "a measured box holds its text";
        // One line needs more than 150, so at 120 the text has to wrap and the box grows to two
        // lines or more, with a slack of 1.
        field.setWidth(120);
        EXPECT_GE(field.height(), 2 * oneLine.height - 1);

        field.setAutoSize(AutoSize::none);
        field.setAutoScale(true);
        field.setHeight(25);
        EXPECT_LT(field.drawnSize(), 20);
        EXPECT_GE(field.drawnSize(), 10);
        EXPECT_LE(field.textHeight(), 25);

        field.setText("Internazionale Milano");
        // In blocks the 14 letters of the first word fit 70 at size 10, which gives two lines. A
        // broken word would add a third and fail the height check.
        field.setWidth(70);
        field.setHeight(200);
        EXPECT_LT(field.textHeight(), 3 * field.drawnSize()) << "a long word shrinks rather than breaks";
    }
}

TEST_F(TextTest, OnlyAChangeLaysATextOutAgain)
{
    const auto field = root().add<TextField>(100, 20, "0:59", blocks);
    for (int frame = 0; frame < 3; ++frame) {
        field->setText("0:59");
        field->setFormat(blocks);
        field->setWidth(100);
        field->setX(frame);
        stage.paintFrame();
    }
    EXPECT_EQ(field->layoutCount(), 1);
    // No setter sees this write through the reference, yet the next measurement must follow it:
    // four characters of 5 make 20.
    field->format().size = 10;
    EXPECT_EQ(field->textWidth(), 20);
}

TEST_F(TextTest, PersianIsShapedAndAlignedToTheSideThatIsAskedFor)
{
    blocks.font = "Roboto";
    const auto widthOf = [&](const char* text) { return TextField(500, 30, text, blocks).textWidth(); };
    EXPECT_LT(widthOf("ببب"), 2.5 * widthOf("ب")) << "joined letters are narrower";

    const TextField lines(200, 100, "سلام\nسلام دنیا", blocks);
    EXPECT_NEAR(lines.textBounds().x, 0, 4);
    EXPECT_GT(TextField(200, 30, "bad \xFF byte", blocks).textWidth(), 0);
}

TEST(HtmlTest, TagsBecomeLooksAndAnythingElseIsText)
{
    const RichText rich =
        parseHtml("1 < 2 &amp; <B>bold <font color='#FF8000' size=\"30\">big</font></b></i><br/><x>end <b");
    EXPECT_EQ(rich.text, "1 < 2 & bold big\nend <b");
    ASSERT_EQ(rich.runs.size(), 5U);
    // The run at index 2 is "big", which keeps the bold of the tag around it. The unclosed "<b" at
    // the end stays text and turns nothing bold.
    EXPECT_TRUE(rich.runs[2].look.bold);
    EXPECT_EQ(rich.runs[2].look.color, 0xFF8000U);
    EXPECT_EQ(rich.runs[2].look.size, 30);
    EXPECT_FALSE(rich.runs[4].look.bold);
}

struct TextEditorTest : testing::Test, test::TestStage {
    std::shared_ptr<TextEditor> editor;
    int changes = 0;
    int focusOuts = 0;

    void open(bool multiline)
    {
        editor = stage.overlay().add<TextEditor>(TextFormat{.size = 20, .horizontalAlign = HAlign::left}, multiline);
        editor->setSize(200, multiline ? 100 : 30);
        editor->signalChange.add(this, [this] { ++changes; });
        editor->signalFocusOut.add(this, [this] { ++focusOuts; });
        editor->focus();
    }
};

TEST_F(TextEditorTest, KeysEditWholeCharactersAndUseTheClipboard)
{
    open(false);
    type("Zoé FC");
    // Three steps left put the caret between é and the space, so backspace takes the whole
    // two-byte é and delete takes the space.
    for (int step = 0; step < 3; ++step)
        pressKey(Key::left);
    pressKey(Key::backspace);
    pressKey(Key::del);
    pressKey(Key::enter);
    EXPECT_EQ(editor->text(), "ZoFC");

    pressKey(Key::end, true);
    pressKey('X', false, true);
    EXPECT_EQ(window.clipboard(), "FC");
    window.setClipboard("Real\n");
    pressKey(Key::home);
    pressKey(Key::backspace);
    pressKey('V', false, true);
    EXPECT_EQ(editor->text(), "Real Zo");
    // The typed text, backspace, delete, cut and paste count one each; enter on a single line and
    // backspace at the start change nothing.
    EXPECT_EQ(changes, 5);
}

TEST_F(TextEditorTest, TheLimitAppliesToTypingOnly)
{
    open(false);
    editor->maxChars = 3;
    editor->setText("abcde");
    type("x");
    EXPECT_EQ(editor->text(), "abcde");
    EXPECT_EQ(changes, 0);
    pressKey('A', false, true);
    // The typing replaces the selection and is cut at three characters, not three bytes.
    type("éééé");
    EXPECT_EQ(editor->text(), "ééé");
}

TEST_F(TextEditorTest, TheCaretFollowsLinesAndThePointer)
{
    open(true);
    type("one");
    pressKey(Key::enter);
    type("one more");
    // Index 4 begins the second line, so 5 is one letter in, and up lands one letter into the
    // first line.
    editor->select(5, 5);
    pressKey(Key::up);
    EXPECT_EQ(editor->caretIndex(), 1);
    drag({1, 62}, {199, 62});
    EXPECT_EQ(editor->selectedText(), "one more");
}

TEST_F(TextEditorTest, FocusIsLostToAPressElsewhereAndSilentlyByLeavingTheStage)
{
    open(false);
    int released = 0;
    editor->signalKeyUp.add(this, [&](const KeyEvent& key) { released = key.keyCode; });
    pressKey(Key::enter);
    EXPECT_EQ(released, Key::enter);
    EXPECT_TRUE(window.textInputArea);

    tap({10, 10});
    EXPECT_EQ(focusOuts, 0);
    tap({500, 500});
    type("lost");
    EXPECT_EQ(focusOuts, 1);
    EXPECT_EQ(editor->text(), "");

    editor->focus();
    // Leaving the stage clears the focus and the window's text input, but does not raise the
    // focus-out signal a second time.
    editor->removeFromParent();
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_FALSE(window.textInputArea);
    EXPECT_EQ(focusOuts, 1);
}

} // namespace
} // namespace fc::scene
