/*
 * Checks that the lists show many items with few rows, and that selection, scrolling and changes
 * of items keep rows and data in step. The grid tests count the rows that the factory makes and
 * read back what a Row was last given. The dynamic tests use a Message whose height depends on its
 * width, and record in a set which items were handed to a row, to prove how little is measured.
 * Positions are read on the stage, so they include the scroll.
 */
#include "support/ui/UiTest.h"
#include "ui/lists/InfiniteCarousel.h"
#include "ui/lists/InfiniteContainerItem.h"
#include "ui/lists/InfiniteDynamicListInverted.h"
#include "ui/lists/InfiniteList.h"

#include <numeric>
#include <set>

namespace fc::ui {

namespace {

struct Row : InfiniteContainerItem<int> {
    void setData(const int& shown) override
    {
        item = shown;
        // The selection is read just when data is set, so a row looks right after a tap only if
        // the list hands it its data again.
        looksSelected = isItemSelected();
    }

    int item = -1;
    bool looksSelected = false;
};

/// As a text does, it gets taller when it is narrow. It notes every item that it is given.
struct Message : Row {
    explicit Message(std::set<int>* given = nullptr) : given(given) {}

    void setData(const int& shown) override
    {
        Row::setData(shown);
        if (given)
            given->insert(shown);
    }
    // The limit of 200 lets a test double the height of all rows by narrowing the list from 400 to
    // 150.
    double h() const override { return w() < 200 ? 200 : 100; }

    std::set<int>* given;
};

std::vector<int> numbers(int count)
{
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);
    return items;
}

struct GridListTest : UiTest {
    int made = 0;
    ItemFactory<int> rows = [this] {
        ++made;
        return std::make_shared<Row>();
    };
};

TEST_F(GridListTest, TenThousandItemsShareAViewportOfRows)
{
    const auto list = root().add<InfiniteList<int>>(rows, 80, 14);
    list->setItems(numbers(10000));
    list->resize(300, 400);
    // Rows are 80 + 14 = 94 apart, so those at 0, 94, 188, 282 and 376 begin within the 400.
    EXPECT_EQ(made, 5);
    list->scrollTo(0, -90);
    const int warm = made;
    // At 90 the view begins in the gap after row 0 and reaches row 5, which starts at 470. Six
    // rows then serve every later scroll.
    EXPECT_EQ(warm, 6);

    drag({100, 390}, {100, 10});
    advance(3000);
    drag({100, 10}, {100, 390});
    list->centerAt(9000, 1);
    advance(1000);
    EXPECT_EQ(made, warm);
    const auto row = list->getItemRenderer<Row>(9000);
    EXPECT_EQ(row->item, 9000);
    // Centred in the view, the row starts at (400 - 80) / 2 = 160.
    EXPECT_EQ(row->localToGlobalBounds({0, 0, row->w(), row->h()}), (Rect{0, 160, 300, 80}));
}

TEST_F(GridListTest, ATapSelectsTheCellUnderIt)
{
    const auto grid = root().add<InfiniteTiledList<int>>(rows, 100, 100, 10, 0, 2);
    grid->paddingL = grid->paddingT = 50;
    grid->resize(800, 210);
    grid->setItems(numbers(7));
    grid->scrollTo(50, 50);
    grid->signalClick.add(this, note("click"));
    // Seven items in two rows make four columns; cells start at 50 and are 110 apart, so 170, 170
    // is column 1 of row 1, item 5. The cases run in order and share one selection: a tap beside
    // the columns (x of 20 or 495) leaves it as it was, while one on the place of a missing item 7
    // clears it.
    const std::pair<Point, int> cases[] = {
        {{170, 170}, 5}, {{20, 60}, 5}, {{485, 60}, 3}, {{495, 60}, 3}, {{400, 170}, -1}, {{60, 60}, 0}, {{60, 20}, -1},
    };
    for (const auto& [point, selected] : cases) {
        tap(point);
        EXPECT_EQ(grid->selectedItem().value_or(-1), selected) << point.x << ", " << point.y;
    }
    EXPECT_EQ(heard.size(), std::size(cases));
}

TEST_F(GridListTest, AMultipleSelectionTogglesAndKeepsItsOrder)
{
    const auto list = root().add<InfiniteList<int>>(rows, 50);
    list->multipleSelection = true;
    list->resize(300, 600);
    list->setItems(numbers(10));
    list->signalChange.add(this, note("change"));
    // Index 99 has no item and is dropped. The taps then add row 0 and take away row 2, which
    // makes three changes with this call.
    list->setSelectedIndices({5, 2, 99});
    tap({10, 10});
    tap({10, 110});
    EXPECT_EQ(list->selectedItems(), (std::vector{5, 0}));
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(list->getItemRenderer<Row>(0)->looksSelected);
    EXPECT_FALSE(list->getItemRenderer<Row>(2)->looksSelected);
    // New items clear the selection without a change signal.
    list->setItems(numbers(10));
    EXPECT_FALSE(list->isSelected(5));
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(GridListTest, SharedItemsMayChangeAndShrinkUnderIt)
{
    const auto items = std::make_shared<std::vector<int>>(numbers(10));
    const auto list = root().add<InfiniteList<int>>(rows, 50);
    list->resize(300, 400);
    list->shareItems(items);
    list->setSelectedIndex(4);
    *items = {7, 8};
    // A plain vector cannot announce a change, so the list has to be told. The selected index 4
    // now lies past the end and yields no item.
    list->updateItems();
    list->scrollTo(0, -10);
    EXPECT_EQ(list->getItemRenderer<Row>(1)->item, 8);
    EXPECT_EQ(list->getItemRenderer(4), nullptr);
    EXPECT_EQ(list->selectedItem(), std::nullopt);
}

TEST_F(GridListTest, ColumnsFollowTheWidthAndMayBeNone)
{
    InfiniteTiledList<int> fixed(rows, 0, 50, 20, 4);
    fixed.setItems(numbers(3));
    fixed.setW(860);
    // Four columns share what the three gaps leave: (860 - 60) / 4 = 200.
    EXPECT_EQ(fixed.getItemRenderer(2)->w(), 200);
    InfiniteTiledList<int> fitted(rows, 250, 50, 10);
    fitted.setW(1000);
    // Four columns of 250 would need 1030 with their gaps, so three fit and item 3 opens the
    // second line at 50 + 10.
    EXPECT_EQ(fitted.getItemY(3), 60);

    const auto empty = root().add<InfiniteCarousel<int>>(rows, 0);
    empty->resize(300, 100);
    empty->setItems({});
    tap({10, 10});
    EXPECT_EQ(empty->contentW(), 0);
    EXPECT_TRUE(empty->centerAt(0)->completed());
}

struct DynamicListTest : UiTest {
    DynamicListTest() { chat->resize(400, 600); }

    double topOf(int index) const { return chat->getItemRenderer(index)->localToGlobal({}).y; }

    /// Every item that a row has been given, to show or to be measured.
    std::set<int> given;
    // One pool serves whichever lists a test makes, so a row may go from one to another.
    std::shared_ptr<RendererPool> pool =
        std::make_shared<RendererPool>([this] { return std::make_shared<Message>(&given); });
    std::shared_ptr<InfiniteDynamicListInverted<int>> chat =
        root().add<InfiniteDynamicListInverted<int>>([this](int) { return pool; }, 20);
};

TEST_F(DynamicListTest, FortyRowsEndAtTheBottom)
{
    chat->setItems(numbers(40));
    chat->tail();
    EXPECT_EQ(topOf(39), 500);
    // Rows are 120 apart. With row 39 at 500, row 35 starts at 20, and row 34 ends exactly at 0,
    // out of view.
    EXPECT_EQ(chat->indexStart(), 35);
    EXPECT_LE(chat->content().numChildren(), 7);

    chat->scrollToItem(10);
    // An item added below must not pull a reader who has scrolled up back to the end.
    chat->addItem(40);
    EXPECT_EQ(topOf(10), 0);
    chat->tail(0.5);
    advance(500);
    EXPECT_EQ(topOf(40), 500);
    chat->removeItem(38);
    // Index 38 now holds the item after the removed one, and the last row stays at the bottom
    // edge.
    EXPECT_EQ(chat->getItemRenderer<Row>(38)->item, 39);
    EXPECT_EQ(topOf(39), 500);
}

TEST_F(DynamicListTest, ThreeRowsSitAtTheTopAfterEveryChange)
{
    chat->setItems(numbers(2));
    chat->addItem(2);
    chat->tail();
    EXPECT_EQ(topOf(0), 0);
    // Three rows and two gaps take 340 of 600, so there is nothing to scroll: the rows begin at
    // the top, and neither tail nor scrollBy may move them away for good.
    EXPECT_EQ(topOf(2), 240);
    chat->scrollBy(0, 300);
    chat->removeItem(0);
    EXPECT_EQ(topOf(0), 0);
    chat->setW(150);
    chat->tail();
    EXPECT_EQ(topOf(1), 220);
    EXPECT_EQ(chat->scrollToItem(99), nullptr);
}

TEST_F(DynamicListTest, AConversationMeasuresOnlyWhatItShowsAndWhatLiesBelow)
{
    chat->setItems(numbers(1000));
    chat->tail();
    EXPECT_EQ(topOf(999), 500);
    // The set is sorted, so its first entry is the highest item up the list that a row was ever
    // given.
    EXPECT_EQ(*given.begin(), 995);

    // At a new width the rows wrap anew, and only those from the view down are measured again.
    given.clear();
    chat->setW(150);
    chat->tail();
    EXPECT_EQ(topOf(999), 400);
    EXPECT_EQ(topOf(998), 180);
    // Rows are now 200 high: 999 starts at 400, 998 at 180 and 997 at -40, which fills the view.
    EXPECT_EQ(*given.begin(), 997);

    chat->scrollToItem(990);
    EXPECT_EQ(topOf(990), 0);
    EXPECT_EQ(*given.begin(), 990);
}

TEST_F(DynamicListTest, TheVirtualContentGrowsWithTheItems)
{
    const auto upright = root().add<InfiniteDynamicList<int>>([this](int) { return pool; }, 20);
    upright->resize(400, 600);
    for (InfiniteDynamicList<int>* list : {upright.get(), static_cast<InfiniteDynamicList<int>*>(chat.get())}) {
        list->setItems(numbers(1000));
        list->tail();
        EXPECT_EQ(list->getItemRenderer(999)->localToGlobal({}).y, 500);
        list->scrollToItem(0);
        EXPECT_EQ(list->getItemRenderer(0)->localToGlobal({}).y, 0);
    }
}

} // namespace

} // namespace fc::ui
