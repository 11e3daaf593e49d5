/*
 * Opens and closes a panel by tapping or dragging its handle, and reads the state from pivotX. For
 * a left-hand panel 0 is open and its full width is closed; for a right-hand one 0 is closed and
 * the pivot grows as it opens.
 */
#include "ui/containers/SidePanel.h"
#include "support/ui/UiTest.h"
#include "ui/controls/ButtonBackgroundQuad.h"

namespace fc::ui {

namespace {

struct SidePanelTest : UiTest {
    SidePanelTest()
    {
        panel->addButton(std::make_shared<Button>());
        panel->button->addBackground(std::make_shared<ButtonBackgroundQuad>());
        panel->button->resize(60, 100);
        panel->signalToggle.add(this, [this](bool open) { heard.push_back(open ? "open" : "closed"); });
    }

    std::shared_ptr<SidePanel> panel = root().add<SidePanel>();
};

TEST_F(SidePanelTest, ATapOnTheHandleOpensItAndADragClosesIt)
{
    panel->resize(400, 700);
    panel->addChild(box(400, 700));
    panel->showAnimation.onComplete = {this, note("shown")};
    EXPECT_EQ(panel->children().back(), panel->button);
    tap({30, 350});
    advance(400);
    // The panel is already open, so this sends no second "open".
    panel->setOpen(true);
    EXPECT_EQ(panel->pivotX(), 0);

    drag({430, 350}, {380, 350}, 1);
    EXPECT_EQ(panel->pivotX(), 50);
    // Widened while closing, the panel must still end fully hidden, at 600 and not at 400.
    panel->setW(600);
    advance(400);
    EXPECT_EQ(panel->pivotX(), 600);
    EXPECT_EQ(heard, (Names{"open", "shown", "closed"}));
}

TEST_F(SidePanelTest, ARightHandPanelFollowsTheFingerByItsMirroredHandle)
{
    panel->setHAlign(HAlign::right);
    // Mirrored, the handle reaches left from the panel's edge, over 1220 to 1280, where the finger
    // goes down.
    panel->button->setScaleX(-1);
    panel->setX(1280);
    panel->resize(400, 700);
    EXPECT_EQ(panel->pivotX(), 0);
    drag({1250, 350}, {1050, 350});
    EXPECT_EQ(panel->pivotX(), 200);
    EXPECT_TRUE(panel->open());
}

} // namespace

} // namespace fc::ui
