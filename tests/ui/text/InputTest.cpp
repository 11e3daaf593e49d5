/*
 * Drives text input through taps, typing and the clock, for the plain Input, its interchangeable
 * renderers and the list of suggestions. makeInput builds a field with a clear button, and
 * makeSuggestions attaches a list of three names to it. The renderer is chosen through a static
 * factory that has to be set before a field is made. Focus and suggestions may arrive later than
 * the call that asks for them, so several tests advance the clock and check that a late result
 * does no harm.
 */
#include "support/ui/UiTest.h"
#include "ui/controls/ButtonBackgroundQuad.h"
#include "ui/lists/InfiniteContainerItemText.h"
#include "ui/text/InputAutoComplete.h"
#include "ui/text/renderers/TextFieldRendererNative.h"
#include "ui/text/renderers/TextFieldRendererRTL.h"

namespace fc::ui {

namespace {

struct InputTest : UiTest {
    // The factory is static and outlives the fixture; without this, a renderer chosen by one test
    // would be used by those that run after it.
    ~InputTest() override { InputTextField::RENDERER_CLASS = InputTextField::rendererClass<TextFieldRenderer>; }

    std::shared_ptr<Input> makeInput()
    {
        auto made =
            root().add<Input>(InputSettings{.textSettings = TextSettings("Arial", 40), .paddingL = 2, .gap = 2});
        made->addBackground(std::make_shared<scene::Quad>(1, 1));
        auto clear = std::make_shared<Button>();
        clear->addBackground(std::make_shared<ButtonBackgroundQuad>());
        clear->resize(40, 40);
        made->addCancel(clear);
        made->resize(200, 50);
        return made;
    }

    std::shared_ptr<InputAutoComplete<std::string>> makeSuggestions(const std::shared_ptr<Input>& input)
    {
        auto made = std::make_shared<InputAutoComplete<std::string>>(Names{"Anna", "Joanna", "Bob"});
        // The rows are 80 high, on which the tap that picks a name relies.
        made->addList(std::make_shared<InfiniteList<std::string>>(
            [] { return std::make_shared<InfiniteContainerItemText<std::string>>(std::make_shared<Text>(1, 1)); }, 80));
        made->attachTo(input);
        return made;
    }
};

TEST_F(InputTest, TypingHidesThePlaceholderAndTheClearButtonEmptiesTheText)
{
    const auto input = makeInput();
    // The text gets what the padding, the gap and the button leave of the width: 200 - 2 - 2 - 40
    // = 156.
    EXPECT_EQ(input->inputText->localToGlobalBounds({0, 0, input->inputText->w(), input->inputText->h()}),
              (Rect{2, 5, 156, 45}));
    input->setPlaceHolder("Name");
    input->setMaxChars(3);
    input->signalChange.add(this, note("change"));
    input->signalClear.add(this, note("clear"));
    input->signalKeyUp.add(this, [this](const scene::KeyEvent& key) { heard.push_back(numberText(key.keyCode)); });
    EXPECT_EQ(shownTexts(), Names{"Name"});

    // This point is above the text, which starts at 5, but within the input, and must give it the
    // focus all the same.
    tap({50, 2});
    // The limit of three drops the "d", and the whole string counts as one change.
    type("abcd");
    pressKey(Key::enter);
    tap({600, 600});
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(shownTexts(), Names{"abc"});

    // Clearing sends a change before the clear, gives the focus back, and hides the button because
    // nothing is left to clear.
    tap(*input->cancel);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_FALSE(input->cancel->visible());
    EXPECT_EQ(heard, (Names{"change", "13", "change", "clear"}));
}

TEST_F(InputTest, TheDevicesEditorIsPlacedInScreenPixels)
{
    InputTextField::RENDERER_CLASS = InputTextField::rendererClass<TextFieldRendererNative>;
    const auto field = root().add<InputTextField>(TextSettings("Arial", 40), false, false);
    field->resize(300, 60);
    field->setScale(2);
    field->setPosition(100.4, 50.6);
    field->focus();
    // The editor gets the focus only after a delay, so nothing has it yet.
    EXPECT_EQ(stage.focus(), nullptr);
    advance(100);
    ASSERT_NE(stage.focus(), nullptr);
    // The place is in stage pixels without fractions: 100.4 becomes 100, and the width is 300 at
    // scale 2.
    EXPECT_EQ(stage.focus()->bounds(), (Rect{100, 47, 600, 119}));
    EXPECT_EQ(stage.focus()->format().size, 79);
}

TEST_F(InputTest, TheLayoutRenderersEditInTheirDirection)
{
    using Factory = InputTextField::RendererFactory;
    for (const auto& [renderer, rightToLeft] :
         {std::pair<Factory, bool>{InputTextField::rendererClass<TextFieldRendererFlow>, false},
          {InputTextField::rendererClass<TextFieldRendererRTL>, true}}) {
        InputTextField::RENDERER_CLASS = renderer;
        const auto field = root().add<InputTextField>(TextSettings("Arial", 40), false, false);
        field->signalChange.add(this, note("change"));
        // Both renderers pass this cast, so the one for right to left is a kind of
        // TextFieldRendererFlow and differs here in its direction alone.
        EXPECT_NE(dynamic_cast<TextFieldRendererFlow*>(&field->textFieldRenderer()), nullptr);
        field->focus();
        ASSERT_EQ(stage.focus(), &field->textFieldRenderer().instance());
        EXPECT_EQ(stage.focus()->rightToLeft(), rightToLeft);
        type("ab");
        // The text keeps the order of typing in both directions.
        EXPECT_EQ(field->text(), "ab");
        field->blur();
        field->removeFromParent();
    }
    EXPECT_EQ(heard, (Names{"change", "change"}));
}

TEST_F(InputTest, BlurAndDisposeRemoveTheEditorAndCallOffItsFocus)
{
    InputTextField::RENDERER_CLASS = InputTextField::rendererClass<TextFieldRendererNative>;
    for (const bool dispose : {false, true}) {
        const auto input = makeInput();
        input->focus();
        // The focus is still pending here. Ending the input must both take the editor off the
        // overlay and cancel that wait, or the focus would land on an editor that is gone.
        dispose ? input->dispose() : input->blur();
        EXPECT_EQ(stage.overlay().numChildren(), 0);
        advance(200);
        EXPECT_EQ(stage.focus(), nullptr);
    }
}

TEST_F(InputTest, SuggestionsFollowTheTextUntilOneIsChosen)
{
    const auto input = makeInput();
    const auto suggestions = makeSuggestions(input);
    suggestions->signalSelected.add(this, [this](const auto& name) { heard.push_back(name.value_or("none")); });
    tap({50, 20});
    // An empty text matches all three names.
    EXPECT_EQ(shownTexts(suggestions.get()).size(), 3u);
    type("ANN");
    // The match ignores case and may lie anywhere in the name, which is how "ANN" finds "Joanna".
    EXPECT_EQ(suggestions->list->items(), (Names{"Anna", "Joanna"}));
    tap({50, 20});
    // Below the input's 50, the first row reaches to 130, so 170 falls on the second, "Joanna".
    tap({50, 170});
    EXPECT_EQ(heard, Names{"Joanna"});
    EXPECT_EQ(suggestions->parent(), nullptr);

    tap({50, 20});
    EXPECT_NE(suggestions->parent(), nullptr);
    tap({900, 20});
    EXPECT_EQ(suggestions->parent(), nullptr);
}

TEST_F(InputTest, ASlowSuggestionDoesNotReplaceALaterOne)
{
    const auto input = makeInput();
    const auto suggestions = makeSuggestions(input);
    // The focus asks with an empty text and is answered after 500, the typed "B" after 10. The
    // older answer thus comes last, within the 600 that pass, and must be dropped.
    suggestions->source = {
        this, [](const std::string& typed) { return resolvedWith(Names{typed}).wait(typed.empty() ? 500 : 10); }};
    input->focus();
    type("B");
    advance(600);
    EXPECT_EQ(suggestions->list->items(), Names{"B"});
}

} // namespace

} // namespace fc::ui
