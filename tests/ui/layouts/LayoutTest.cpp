/*
 * Checks where the layouts put children of known sizes, and how measuring, scaling and ancestors
 * affect the figures read back. A layout test calls fill to add boxes to the shared target, sets a
 * size, mask or visibility, runs the layout's update and compares places with positions worked out
 * by hand. The expected positions are whole numbers even where the sum leaves a half.
 */
#include "support/ui/UiTest.h"
#include "ui/DisplayUtils.h"
#include "ui/Spacing.h"
#include "ui/display/Image.h"
#include "ui/layouts/LayoutFloat.h"
#include "ui/layouts/LayoutHorizontal.h"
#include "ui/layouts/LayoutVertical.h"

namespace fc::ui {

namespace {

using Points = std::vector<Point>;

struct LayoutTest : UiTest {
    void fill(const Points& sizes)
    {
        for (const Point size : sizes)
            target->addChild(box(size.x, size.y));
    }

    // Positions come in child order, so a reversed row changes the numbers but not which entry
    // belongs to which box.
    Points places() const
    {
        Points points;
        for (const auto& child : target->children())
            points.push_back(child->position());
        return points;
    }

    std::shared_ptr<Container> target = root().add<Container>();
};

TEST_F(LayoutTest, AContainerIsMeasuredUntilItIsGivenASize)
{
    fill({{30, 20}});
    EXPECT_EQ(target->w(), 30);
    target->resize(101.9, 51);
    // Half of 101.9 by 51 is 50.95 by 25.5, and the pivot drops the fractions.
    target->centerPivot();
    EXPECT_EQ((Point{target->pivotX(), target->pivotY()}), (Point{50, 25}));
    EXPECT_EQ(target->scaleX(), 1);
    target->setW(Container::UNSET);
    EXPECT_EQ(target->w(), 30);
}

TEST_F(LayoutTest, AColumnSkipsHiddenChildrenAndCanSizeItsTarget)
{
    fill({{50, 20.5}, {500, 500}, {80, 30}, {10, 40}});
    target->getChildAt(1)->setVisible(false);
    target->setLayout<LayoutVertical>(10, HAlign::right).update(true);
    // The hidden box takes neither room nor a gap: the third child lands at 20.5 + 10, cut to 30.
    EXPECT_EQ(places(), (Points{{30, 0}, {0, 0}, {0, 30}, {70, 70}}));
    EXPECT_EQ((Point{target->w(), target->h()}), (Point{80, 110}));
}

TEST_F(LayoutTest, ARowAlignsWithinItsTargetAndCountsAMaskedChildAsItsMask)
{
    fill({{300, 50}, {41, 20}});
    target->getChildAt(0)->setMask(std::make_shared<scene::Quad>(100, 50));
    target->resize(200, 100);
    auto& row = target->setLayout<LayoutHorizontal>(10, HAlign::center, VAlign::bottom);
    row.update();
    // The row takes 100 + 10 + 41 = 151 and starts at (200 - 151) / 2 = 24.5, cut to 24.
    EXPECT_EQ(places(), (Points{{24, 50}, {134, 80}}));
    row.reverse = true;
    row.update();
    EXPECT_EQ(places(), (Points{{75, 50}, {24, 80}}));
}

TEST_F(LayoutTest, AFloatWrapsAndLeavesNoEmptyLineBeforeAWideChild)
{
    fill({{120, 20}, {40, 20}, {40, 20}, {40, 30}});
    target->resize(100, 100);
    target->setLayout<LayoutFloat>(10, HAlign::center).update();
    // The first box is wider than the target yet stays on the top line, centred at (100 - 120) / 2
    // = -10.
    EXPECT_EQ(places(), (Points{{-10, 0}, {5, 30}, {55, 30}, {30, 70}}));
}

TEST_F(LayoutTest, NeighboursAllowForThePivot)
{
    scene::Quad quad(20, 25);
    quad.setScale(2);
    quad.setPosition(100, 100);
    quad.setPivot(20, 25);
    EXPECT_EQ(Spacing::below(quad, 10), 135);
    EXPECT_EQ(Spacing::right(quad), 100);
}

TEST_F(LayoutTest, AnImageFitsOrCoversABox)
{
    Image image(scene::Texture::fromColor(200, 50));
    image.scaleInBounds(100);
    // The box is 100 by 100: the width decides the fit, 100 / 200, and the height the cover, 100 /
    // 50.
    EXPECT_EQ(image.scale(), 0.5);
    image.scaleOutBounds(100);
    EXPECT_EQ(image.scale(), 2);
}

TEST_F(LayoutTest, VisibilityAndPositionLookAtEveryAncestor)
{
    const auto child = target->addChild(box(1, 1));
    target->setX(100);
    child->setPosition(10, 20);
    EXPECT_EQ(DisplayUtils::getRelativePosition(*child, root()), (Point{110, 20}));
    EXPECT_TRUE(DisplayUtils::hasVisibility(*child));
    root().setAlpha(0);
    EXPECT_FALSE(DisplayUtils::hasVisibility(*child));
    EXPECT_FALSE(DisplayUtils::hasVisibility(*box(1, 1)));
}

} // namespace

} // namespace fc::ui
