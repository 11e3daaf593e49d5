#pragma once

#include "baker/Artwork.h"
#include "baker/Atlas.h"
#include "baker/Effects.h"
#include "baker/Palette.h"

// The materials and motifs that the interface's pictures are made of.
namespace art {

using namespace baker;
using namespace baker::palette;

inline constexpr Color gold = yellow, bronze = 0xE08A48, pink = 0xF0559B;

struct Complexion {
    Color skin, hair;
};
inline constexpr Complexion fair{0xF5B988, 0x5A341A}, blond{0xFFCFA8, 0xE8A824}, dark{0xA86A40, 0x20161A};

/// Where motif() finds its files. Set once, before anything is drawn.
inline std::filesystem::path motifFolder;

/// One of the drawings in svg/, `size` pixels square.
Canvas motif(const std::string& name, int size);
Canvas trophy(Color metal, int size);
Canvas shirt(Color color, int size);
/// The head and shoulders of a footballer.
Canvas portrait(Color kit, int size, Complexion complexion = fair);
Canvas facetedStar(Color color, int size);

/// Lit from above.
Paint sheen(Color color);
/// Polished, with a highlight left of the middle of `box`.
Paint metallic(Color color, Rect box);
/// Fades from `color` in the centre to nothing.
Paint glow(Point centre, double radius, Color color);
Path shield(Rect box);

/// Fills `shape` and gives it the dark edge that every object has.
void solid(Canvas& canvas, const Path& shape, Color color, double edge = 3);
/// A white pictogram standing on a surface of colour `ground`.
void embossed(Canvas& canvas, const Path& shape, Color ground);
/// Stands `object` on the canvas with a soft shadow.
void place(Canvas& canvas, const Canvas& object, Point centre, double degrees = 0);
void sunburst(Canvas& canvas, Point centre, double radius, Color color);
void sparkle(Canvas& canvas, Point centre, double radius);
/// A ribbon with folded, notched ends.
void ribbon(Canvas& canvas, Rect box, Color color);

/// `picture` fitted into a square, with the outline and shadow that let an icon stand on any colour.
Canvas asIcon(const Canvas& picture, int size);
/// `picture` cut to a rounded rectangle.
Canvas rounded(const Canvas& picture, double radius);

} // namespace art
