#include "ui/layouts/Clearance.h"
#include "support/ui/UiTest.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"

namespace fc::ui {

namespace {

/// A card whose bounds are its body alone, as a building card's leave out the picture that rises above it.
struct Card : Button {
    Card() { addChild(body); }
    Rect getBounds(const DisplayObject* space) const override { return body->getBounds(space); }

    const std::shared_ptr<scene::Quad> body = std::make_shared<scene::Quad>(100, 60);
};

struct ClearanceTest : UiTest {
    ClearanceTest()
    {
        card->setPosition(100, 200);
        picture->setPosition(30, -50);
        plain->setPosition(400, 200);
        plain->add<scene::Quad>(100, 60);
        plain->add<Image>(scene::Texture::fromColor(40, 80))->setY(-50);
    }

    Clearance clearance() const { return Clearance(*page, std::vector<const scene::DisplayObject*>{page.get()}); }

    std::vector<std::pair<Rect, bool>> figures() const
    {
        std::vector<std::pair<Rect, bool>> found;
        const Clearance looked = clearance();
        for (const auto& figure : looked.figures())
            found.emplace_back(figure.bounds, figure.picture);
        return found;
    }

    std::shared_ptr<Container> page = root().add<Container>();
    std::shared_ptr<Card> card = page->add<Card>();
    std::shared_ptr<Image> picture = card->add<Image>(scene::Texture::fromColor(40, 80));
    std::shared_ptr<Button> plain = page->add<Button>();
};

// What covers the picture covers what the player sees as the card, and a tutorial that frames the card frames its
// picture too; a button whose bounds hold its picture already is one figure.
TEST_F(ClearanceTest, APictureRisingOutOfAButtonIsAFigureAndPartOfWhatIsSeenAsTheButton)
{
    using Figures = std::vector<std::pair<Rect, bool>>;
    EXPECT_EQ(figures(),
              (Figures{{{100, 200, 100, 60}, false}, {{130, 150, 40, 50}, true}, {{400, 150, 100, 110}, false}}));
    EXPECT_EQ(Clearance::seen(*card, page.get()), (Rect{100, 150, 100, 110}));
    EXPECT_EQ(Clearance::seen(*plain, page.get()), (Rect{400, 150, 100, 110}));

    EXPECT_TRUE(clearance().covers({140, 120, 100, 40}));
    EXPECT_FALSE(clearance().covers({140, 100, 100, 52}));

    // A mask above the card lets only the lower part of the picture through, and the rest counts for nothing.
    auto mask = page->add<scene::Quad>(1000, 100);
    mask->setY(170);
    card->setMask(mask);
    EXPECT_EQ(figures().at(1), (std::pair{Rect{130, 170, 40, 30}, true}));
    EXPECT_EQ(Clearance::seen(*card, page.get()).y, 170);

    picture->setVisible(false);
    EXPECT_EQ(Clearance::seen(*card, page.get()), (Rect{100, 200, 100, 60}));
}

// The subject that an overlay points at is left out with what lies within it, but a neighbour that only reaches
// over the subject's edge, as the building's ring puts its cancel button against the one to finish the work, is still
// a control of the page that the overlay must keep off.
TEST_F(ClearanceTest, LeavingOutTheSubjectKeepsTheNeighboursThatTouchItsEdge)
{
    const auto button = [this](const Rect& place) {
        const auto added = page->add<Button>();
        added->setPosition(place.x, place.y);
        added->add<scene::Quad>(place.width, place.height);
        return added;
    };
    const auto subject = button({600, 100, 170, 70});
    const auto neighbour = button({545, 150, 60, 60});
    const auto within = button({610, 110, 40, 40});
    // A zone drawn inside a larger button still leaves out the button that holds it.
    const auto holder = button({100, 400, 300, 80});

    Clearance looked = clearance();
    looked.leaveOut({600, 100, 170, 70});
    looked.leaveOut({120, 410, 60, 40});
    std::vector<const scene::DisplayObject*> left;
    for (const auto& figure : looked.figures())
        left.push_back(figure.object);
    EXPECT_NE(std::ranges::find(left, neighbour.get()), left.end());
    const std::vector<const scene::DisplayObject*> gone{subject.get(), within.get(), holder.get()};
    for (const scene::DisplayObject* object : gone)
        EXPECT_EQ(std::ranges::find(left, object), left.end());
    EXPECT_TRUE(looked.covers({480, 190, 100, 40}));
}

} // namespace

} // namespace fc::ui
