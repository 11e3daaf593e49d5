#pragma once

#include <span>

namespace baker {

struct Size {
    int width = 0, height = 0;
};

struct PackedBox {
    Size size;
    int x = 0, y = 0;
};

/// Gives each box a place where it overlaps no other, and returns the size of the sheet that holds them.
/// Throws when they do not fit in the largest texture that every graphics card takes.
Size pack(std::span<PackedBox> boxes);

} // namespace baker
