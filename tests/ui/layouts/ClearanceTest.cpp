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

} // namespace

} // namespace fc::ui
