/*
 * Draws the goods of the shop and adds them to the atlas under payment/. Pictures of goods share
 * one path: display() lays rays behind whatever the given function draws and sparkles over it, and
 * pack() fixes the size for most of them. Piles come from heap(), either on their own or rising
 * out of a chest. The item background is drawn apart from these.
 */
#include "interface/Sections.h"

namespace art {
namespace {

/// Piles `rows` rows of `item` into a pyramid that stands on `foot`.
void heap(Canvas& canvas, const Canvas& item, Point foot, int rows)
{
    const double size = item.width();
    // Rows go from the top down, so lower items cover those above. With two rows of 54 pixel items
    // the top one is centred 51.8 above the foot and the two below 27 above it, 18.4 to either
    // side. The tilt, from -20 to 19 degrees, follows from the position and so is the same at each
    // bake.
    for (int row = rows - 1; row >= 0; --row)
        for (int i = 0, count = rows - row; i < count; ++i) {
            const Point offset{(i - (count - 1) / 2.0) * size * 0.68, -size * (0.5 + row * 0.46)};
            place(canvas, item, foot + offset, count == 1 ? -6 : (i * 17 + row * 23) % 40 - 20);
        }
}

/// Goods in a pool of light.
Canvas display(int width, int height, Color light, const std::function<void(Canvas&)>& drawGoods)
{
    Canvas canvas(width, height);
    const Point centre = canvas.box().centre();
    sunburst(canvas, centre, height / 2.0, light.lighter(0.5));
    drawGoods(canvas);
    sparkle(canvas, centre + Point{-0.3 * width, -0.22 * height}, 15);
    sparkle(canvas, centre + Point{0.3 * width, -0.3 * height}, 10);
    return canvas;
}

void fullChest(Canvas& canvas, const std::string& treasure, Point centre, int size)
{
    const Canvas chest = motif("chest", size);
    place(canvas, chest, centre);
    heap(canvas, motif(treasure, size * 3 / 11), centre + Point{0, size * 0.12}, 4);
    // The front of the chest hides the foot of the heap.
    const Rect box = Rect::around(centre, size, size);
    // Only the part from just below the centre down is drawn again. The heap's foot, at 0.12 of
    // the size below the centre, ends up behind it.
    canvas.clipped(Path::rect(box.moved(0, size * 0.52)), [&] { canvas.drawIn(chest, box); });
}

Canvas premiumBundle(int grade)
{
    return display(240, 220, purple, [&](Canvas& canvas) {
        // Grades run from 1 to 5. The first three are heaps of 1, 3 and 6 gems that shrink as
        // their number grows; 4 and 5 are chests, the last with a heap of three at either side.
        constexpr int gemSizes[] = {112, 88, 72};
        if (grade <= 3)
            return heap(canvas, motif("premium", gemSizes[grade - 1]), {120, 160 + 8.0 * grade}, grade);
        fullChest(canvas, "premium", {120, 106}, grade == 4 ? 160 : 196);
        if (grade == 5)
            for (const double x : {48, 192})
                heap(canvas, motif("premium", 46), {x, 208}, 2);
    });
}

Canvas pack(Color light, const std::function<void(Canvas&)>& drawGoods)
{
    return display(320, 280, light, drawGoods);
}

/// One large item in front of two smaller ones.
Canvas trio(Color light, const Canvas& front, const Canvas& back)
{
    return pack(light, [&](Canvas& canvas) {
        place(canvas, back, {78, 142}, -14);
        place(canvas, back, {242, 142}, 14);
        place(canvas, front, {160, 148});
    });
}

Canvas cardBackground()
{
    Canvas canvas(260, 410);
    const Path shape = Path::rect(canvas.box().inset(2), 10);
    canvas.fill(shape, Paint::vertical({{0, navy}, {0.45, 0x2478DC}, {1, navy}}));
    canvas.stroke(shape, Paint::vertical(sky.lighter(0.6), sky), 3);
    return canvas;
}

} // namespace

void addShop(Atlas& atlas)
{
    atlas.addUntrimmed("payment/item_background", cardBackground());
    for (int grade = 1; grade <= 5; ++grade)
        atlas.add("payment/premium_" + std::to_string(grade), premiumBundle(grade));

    atlas.add("payment/pack_money", pack(gold, [](Canvas& canvas) {
                  fullChest(canvas, "money", {160, 132}, 220);
                  heap(canvas, motif("money", 54), {66, 250}, 2);
              }));
    // The name is both the motif to load and the end of the picture's name.
    const std::pair<std::string, Color> goods[] = {
        {"heals", red}, {"trainingPoints", orange}, {"recruiterPoints", sky}};
    for (const auto& [name, light] : goods)
        atlas.add("payment/pack_" + name, trio(light, motif(name, 170), motif(name, 112)));
    atlas.add("payment/pack_player", trio(green, shirt(blue, 170), shirt(red, 112)));
}

} // namespace art
