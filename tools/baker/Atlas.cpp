/*
 * Collects pictures by name, then packs them into one sheet and writes an XML list of where each
 * lies. Adding a picture cuts it to the part worth keeping and stores that with a frame that
 * remembers the full size. Saving gives each region a box with a border, lets pack place the
 * boxes, and walks boxes and regions side by side to copy pixels and write nodes. The map's fixed
 * order is what keeps the two in step.
 */
#include "baker/Atlas.h"

#include "baker/Packing.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

namespace baker {
namespace {

// Pixels of border on each side of a region, so that smooth sampling at its edge meets the
// picture's own colour and not a neighbour's.
constexpr int extrusion = 2;

/// Copies `picture` into `box`, repeating its edge pixels out to the box's sides.
void copyExtruded(const Canvas& picture, const PackedBox& box, Canvas& sheet)
{
    const auto from = picture.pixels();
    const auto to = sheet.pixels();
    // A picture 10 wide has a box 14 wide: box columns 0 to 2 read picture column 0, column 3
    // reads 1, and columns 11 to 13 read 9.
    const int width = picture.width(), height = picture.height(), stride = sheet.width();
    for (int y = 0; y < box.size.height; ++y)
        for (int x = 0; x < box.size.width; ++x)
            to[(box.y + y) * stride + box.x + x] =
                from[std::clamp(y - extrusion, 0, height - 1) * width + std::clamp(x - extrusion, 0, width - 1)];
}

} // namespace

void Atlas::add(const std::string& name, const Canvas& picture)
{
    const Rect ink = picture.inkBounds();
    if (ink.w == 0)
        throw std::runtime_error("nothing is drawn in " + name);

    // One transparent pixel stays, which keeps the edges smooth when the picture is turned or scaled.
    const double left = std::max(ink.x - 1, 0.0), right = std::min(ink.right() + 1, picture.box().w);
    // Ink from 10 to 50 in a picture 100 wide keeps 9 to 51. The limits stop the extra pixel from
    // reaching outside the picture.
    const double top = std::max(ink.y - 1, 0.0), bottom = std::min(ink.bottom() + 1, picture.box().h);
    addRegion(name, picture, {left, top, right - left, bottom - top});
}

void Atlas::addUntrimmed(const std::string& name, const Canvas& picture)
{
    addRegion(name, picture, picture.box());
}

void Atlas::addRegion(const std::string& name, const Canvas& picture, Rect kept)
{
    // The frame's corner is minus what was cut: 9 columns cut from the left give a frame x of -9,
    // with the full width unchanged.
    if (!regions_.emplace(name, Region{picture.cropped(kept), picture.box().moved(-kept.x, -kept.y)}).second)
        throw std::runtime_error("two pictures are named " + name);
}

void Atlas::save(const std::filesystem::path& stem, SheetFormat format) const
{
    std::vector<PackedBox> boxes;
    for (const auto& [name, region] : regions_)
        boxes.push_back({{region.pixels.width() + 2 * extrusion, region.pixels.height() + 2 * extrusion}});
    // The loop below takes the boxes in map order, so pack must leave them in the order they were
    // given.
    const Size size = pack(boxes);

    Canvas sheet(size.width, size.height);
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    const std::string extension = format == SheetFormat::png ? ".png" : ".pixels";
    root.append_attribute("imagePath") = (stem.filename().string() + extension).c_str();
    if (density_ != 1)
        root.append_attribute("scale") = density_;
    auto box = boxes.begin();
    for (const auto& [name, region] : regions_) {
        const auto& [pixels, frame] = region;
        copyExtruded(pixels, *box, sheet);
        pugi::xml_node node = root.append_child("SubTexture");
        node.append_attribute("name") = name.c_str();
        // The listed position skips the border: a box at 0 is listed at 2.
        node.append_attribute("x") = box->x + extrusion;
        node.append_attribute("y") = box->y + extrusion;
        node.append_attribute("width") = pixels.width();
        node.append_attribute("height") = pixels.height();
        // Cutting any side makes the region smaller than its frame, so comparing sizes is enough
        // to find a trimmed picture.
        if (frame.w != pixels.width() || frame.h != pixels.height()) {
            node.append_attribute("frameX") = int(frame.x);
            node.append_attribute("frameY") = int(frame.y);
            node.append_attribute("frameWidth") = int(frame.w);
            node.append_attribute("frameHeight") = int(frame.h);
        }
        ++box;
    }

    // The sheet goes first because writing it makes the folder that the XML file also needs.
    if (format == SheetFormat::png)
        sheet.save(stem.string() + extension);
    else
        sheet.savePixels(stem.string() + extension);
    if (!document.save_file((stem.string() + ".xml").c_str(), "  "))
        throw std::runtime_error("cannot write " + stem.string() + ".xml");
}

} // namespace baker
