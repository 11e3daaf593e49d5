/*
 * Tries sixteen sheet widths, from 256 to 4096 in steps of 256, and keeps the one that uses the
 * least area. Each trial writes its positions into the same boxes, so the chosen width has to be
 * packed once more at the end.
 */
#include "baker/Packing.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace baker {
namespace {

constexpr int largestSide = 4096;

/// Drops each box, tallest first, where the skyline of those before it is lowest. Returns the sheet's size.
Size packInto(int width, std::span<PackedBox> boxes)
{
    std::vector<PackedBox*> order;
    for (PackedBox& box : boxes)
        order.push_back(&box);
    // Sorting pointers leaves the caller's boxes in their own order, and a stable sort makes the
    // final run repeat the trial exactly.
    std::ranges::stable_sort(order, std::greater{}, [](const PackedBox* box) { return box->size.height; });

    Size sheet;
    std::vector<int> skyline(width);
    for (PackedBox* box : order) {
        const int boxWidth = box->size.width;
        box->x = 0;
        // Stays at this height if the box is wider than the sheet, which makes the test after the
        // loop fail.
        box->y = largestSide;
        for (int x = 0; x + boxWidth <= width; ++x) {
            if (x > 0 && skyline[x] >= skyline[x - 1])
                continue; // A step to the left would rest no higher.
            const int y = *std::max_element(&skyline[x], &skyline[x] + boxWidth);
            if (y < box->y)
                box->x = x, box->y = y;
        }
        // A height above the limit tells pack() that this width failed.
        if (box->y + box->size.height > largestSide)
            return {width, largestSide + 1};
        std::fill_n(&skyline[box->x], boxWidth, box->y + box->size.height);
        sheet = {std::max(sheet.width, box->x + boxWidth), std::max(sheet.height, box->y + box->size.height)};
    }
    return sheet;
}

} // namespace

Size pack(std::span<PackedBox> boxes)
{
    constexpr int widthStep = 256;
    std::optional<int> bestWidth;
    int bestArea = 0;
    for (int width = widthStep; width <= largestSide; width += widthStep) {
        const Size sheet = packInto(width, boxes);
        // The strict comparison keeps the narrower width on a tie. The largest product, 4096 *
        // 4096, fits in an int.
        if (sheet.height <= largestSide && (!bestWidth || sheet.width * sheet.height < bestArea))
            bestWidth = width, bestArea = sheet.width * sheet.height;
    }
    if (!bestWidth)
        throw std::runtime_error("the pictures do not fit in one texture");
    return packInto(*bestWidth, boxes);
}

} // namespace baker
