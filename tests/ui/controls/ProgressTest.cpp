/*
 * Sets progress on plain, cropped, stretched, sliding and round indicators, and checks the stored
 * value and the area that is filled. Values are kept from 0 to 1, and the visual tests probe
 * points just inside and outside the fill by hit testing.
 */
#include "support/ui/UiTest.h"
#include "ui/controls/ProgressBarScale.h"
#include "ui/controls/ProgressCircle.h"
#include "ui/controls/Slider.h"

namespace fc::ui {

namespace {

using ProgressTest = UiTest;

TEST_F(ProgressTest, SnapsToItsStepAndStaysInRange)
{
    // 0.375 is one and a half steps of 0.25 and rounds up to 0.5. Steps of 2 and -1 do not snap,
    // and a value that is not a number becomes 0.
    const std::array<double, 3> cases[] = {
        {0.25, 0.3, 0.25}, {0.25, 0.375, 0.5}, {2, 0.3, 0.3}, {-1, notANumber, 0}, {-1, 1.5, 1}, {-1, -0.2, 0},
    };
    for (const auto& [step, written, stored] : cases) {
        Progress progress;
        progress.step = step;
        progress.setProgress(written);
        EXPECT_EQ(progress.progress(), stored) << written;
    }
}

TEST_F(ProgressTest, OneBarIsCroppedAndTheOtherStretched)
{
    ProgressBar cropped;
    ProgressBarScale stretched;
    for (ProgressBar* bar : {&cropped, static_cast<ProgressBar*>(&stretched)}) {
        bar->spacingBar.setMargin(5);
        bar->addBar(std::make_shared<scene::Quad>(1, 1));
        bar->resize(110, 20);
        bar->max = 80;
        // Emptied first, the bar has to grow again. 20 of 80 fills a quarter of the 100 px inside
        // the margins, so it ends at 5 + 25 = 30.
        bar->setValue(0);
        bar->setValue(20);
        EXPECT_NE(bar->hitTest({29, 10}), nullptr);
        EXPECT_EQ(bar->hitTest({31, 10}), nullptr);
    }
    EXPECT_EQ(cropped.bar->width(), 100);
    EXPECT_EQ(stretched.bar->width(), 25);
}

TEST_F(ProgressTest, TheMiddleOfASlidersCursorFollowsTheFinger)
{
    const auto slider = root().add<Slider>();
    slider->addBackground(std::make_shared<scene::Quad>(100, 20));
    slider->addCursor(std::make_shared<scene::Quad>(30, 30));
    slider->resize(300, 20);
    slider->signalChange.add(this, [this](double progress) { heard.push_back(numberText(progress)); });
    press({15, 10});
    moveTo({600, 10});
    moveTo({150, 10});
    // The cursor's middle travels from 15 to 285, so the finger at 150 gives 135 / 270 = 0.5, and
    // 600 is held at 1.
    EXPECT_EQ(heard, (Names{"0", "1", "0.5"}));
    EXPECT_EQ(slider->cursor->position(), (Point{135, -5}));
}

TEST_F(ProgressTest, ACircleFillsClockwiseFromTheTopEvenWhenSizedEmpty)
{
    ProgressCircle clock;
    clock.addCircle(scene::Texture::fromColor(40, 40));
    // Sized while its progress is still 0; the quarter set next must fill the upper right.
    clock.resize(80, 80);
    clock.setProgress(0.25);
    EXPECT_NE(clock.hitTest({75, 10}), nullptr);
    EXPECT_EQ(clock.hitTest({75, 45}), nullptr);
    EXPECT_EQ(clock.hitTest({35, 10}), nullptr);
    clock.setProgress(1);
    EXPECT_EQ(clock.circle->numTriangles(), 8);
}

} // namespace

} // namespace fc::ui
