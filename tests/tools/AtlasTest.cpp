/*
 * Checks the texture atlas by what it writes to disk and the packing by its geometry. The first
 * test saves two pictures, reads the sheet and its XML back and rebuilds the originals from them;
 * the second packs many boxes and compares each with all the others.
 */
#include "baker/Atlas.h"
#include "baker/Packing.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <algorithm>

namespace baker {
namespace {

TEST(Atlas, TrimsMarginsAndRepeatsEdges)
{
    Canvas sprite(40, 30), tile(4, 4);
    sprite.fill(Path::rect({10, 5, 8, 6}), 0xFF0000);
    tile.fill(Path::rect(tile.box()), 0x0000FF);
    Atlas atlas;
    atlas.add("sprite", sprite);
    atlas.addUntrimmed("tile", tile);
    // A name is refused the second time even when the first picture came in through
    // addUntrimmed().
    EXPECT_THROW(atlas.add("tile", sprite), std::runtime_error);

    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "atlas-" + std::to_string(getpid());
    atlas.save(folder / "test");
    const Canvas sheet = Canvas::load(folder / "test.png");
    pugi::xml_document xml;
    xml.load_file((folder / "test.xml").c_str());
    // Both files are in memory by now, so the folder goes before an expectation can fail.
    remove_all(folder);

    auto read = [&](const char* texture, const char* attribute) {
        return xml.first_child().find_child_by_attribute("name", texture).attribute(attribute).as_double();
    };
    auto region = [&](const char* name) {
        return Rect{read(name, "x"), read(name, "y"), read(name, "width"), read(name, "height")};
    };

    // The drawn rectangle is 8 wide; the region keeps one pixel more on either side.
    EXPECT_EQ(read("sprite", "width"), 10);
    const Rect frame{read("sprite", "frameX"), read("sprite", "frameY"), read("sprite", "frameWidth"),
                     read("sprite", "frameHeight")};
    // Cropping the region to its frame puts the trimmed margins back, so the full 40 by 30 picture
    // must come out.
    EXPECT_TRUE(std::ranges::equal(sheet.cropped(region("sprite")).cropped(frame).pixels(), sprite.pixels()));
    // The 4 by 4 tile grown by 2 on each side is 8 by 8, and all 64 pixels must have its colour.
    EXPECT_EQ(std::ranges::count(sheet.cropped(region("tile").inset(-2)).pixels(), 0xFF0000FF), 8 * 8);
}

TEST(Packing, KeepsBoxesApartAndRefusesWhatCannotFit)
{
    std::vector<PackedBox> boxes;
    for (int i = 0; i < 200; ++i)
        boxes.push_back({{1 + i * 37 % 300, 1 + i * 53 % 90}});
    const Size sheet = pack(boxes);

    for (const PackedBox& a : boxes) {
        ASSERT_TRUE(a.x + a.size.width <= sheet.width && a.y + a.size.height <= sheet.height);
        const auto overlaps = [&](const PackedBox& b) {
            return a.x < b.x + b.size.width && b.x < a.x + a.size.width && a.y < b.y + b.size.height &&
                   b.y < a.y + a.size.height;
        };
        // Each box overlaps itself, so a count of 1 means no other does. The strict comparisons
        // allow boxes to touch.
        ASSERT_EQ(std::ranges::count_if(boxes, overlaps), 1);
    }

    std::vector<PackedBox> tooLarge(2, {{3000, 3000}});
    EXPECT_THROW(pack(tooLarge), std::runtime_error);
}

} // namespace
} // namespace baker
