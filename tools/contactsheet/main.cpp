// Lays out the textures of a baked atlas with their names and sizes, for a person to look at.

#include "baker/Canvas.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>

using namespace baker;

namespace {

// The caption height holds two lines of text, with baselines 12 and 24 below the picture, and 4 to
// spare.
constexpr int sheetWidth = 1900, gap = 8, captionHeight = 28;

struct Entry {
    std::string name;
    Canvas picture;
    // The picture's upper left corner on the sheet, unset until layOut() has run.
    Point place;
};

/// The texture as the game sees it, with its trimmed margins put back.
Canvas extract(const Canvas& atlas, pugi::xml_node node)
{
    auto number = [&](const char* name, double fallback = 0) { return node.attribute(name).as_double(fallback); };
    const Rect region{number("x"), number("y"), number("width"), number("height")};
    // The frame is measured from the region's corner. Without frame attributes the fallbacks make
    // the second crop cover exactly the region.
    return atlas.cropped(region).cropped(
        {number("frameX"), number("frameY"), number("frameWidth", region.w), number("frameHeight", region.h)});
}

/// Fills rows from left to right, and returns the sheet's size.
Point layOut(std::vector<Entry>& entries)
{
    constexpr int letterWidth = 6;
    Point pen{gap, gap}, size{sheetWidth, gap};
    for (Entry& entry : entries) {
        // Reserves an estimated width for the name, so a 20-letter name takes 120 even under a
        // tiny picture.
        const int width = std::max(entry.picture.width(), letterWidth * int(entry.name.size()));
        // An entry too wide for the sheet stays put if its row is still empty. Otherwise the new
        // row starts at size.y, which already lies a gap below the lowest caption.
        if (pen.x > gap && pen.x + width > sheetWidth)
            pen = {gap, size.y};
        entry.place = pen;
        pen.x += width + gap;
        // A 100 by 50 picture with a short name, placed first, moves the pen to 116 and the height
        // to 94.
        size = {std::max(size.x, pen.x), std::max(size.y, pen.y + entry.picture.height() + captionHeight + gap)};
    }
    return size;
}

void caption(Canvas& sheet, Point place, const std::string& text)
{
    cairo_set_source_rgb(sheet.context(), 1, 1, 1);
    cairo_set_font_size(sheet.context(), 11);
    // Cairo takes this point as the left end of the baseline, so the letters rise above it.
    cairo_move_to(sheet.context(), place.x, place.y);
    cairo_show_text(sheet.context(), text.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    pugi::xml_document document;
    if (argc < 3 || !document.load_file(argv[1])) {
        fmt::print(stderr, "Usage: contact-sheet ATLAS.xml SHEET.png [NAME-PREFIX...]\n");
        return 1;
    }
    // With no further arguments the list is empty, and each texture is shown.
    const std::vector<std::string> prefixes(argv + 3, argv + argc);
    // The picture must lie beside the XML file under the same name.
    const Canvas atlas = Canvas::load(std::filesystem::path(argv[1]).replace_extension("png"));

    std::vector<Entry> entries;
    for (pugi::xml_node node : document.child("TextureAtlas").children()) {
        const std::string name = node.attribute("name").value();
        if (prefixes.empty() || std::ranges::any_of(prefixes, [&](auto& prefix) { return name.starts_with(prefix); }))
            entries.push_back({name, extract(atlas, node)});
    }

    const Point size = layOut(entries);
    Canvas sheet(int(size.x), int(size.y));
    sheet.fill(Path::rect(sheet.box()), 0x44607A);
    for (const auto& [name, picture, place] : entries) {
        sheet.fill(Path::rect(picture.box().moved(place.x, place.y)), 0x4F6D89);
        sheet.draw(picture, place);
        const Point below = place + Point{0, picture.box().h};
        caption(sheet, below + Point{0, 12}, name);
        caption(sheet, below + Point{0, 24}, fmt::format("{}x{}", picture.width(), picture.height()));
    }
    sheet.save(argv[2]);
}
