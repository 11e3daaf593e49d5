#pragma once

#include "baker/Canvas.h"

#include <map>
#include <string>

namespace baker {

/// How the packed texture is written. The atlases that a player waits for are baked as pixels, which open at once.
enum class SheetFormat { png, pixels };

/// Collects named pictures and packs them into one texture with its list of regions.
class Atlas {
public:
    /// `density` is the number of pixels to a design unit, for pictures that are shown enlarged.
    explicit Atlas(int density = 1) : density_(density) {}

    /// Transparent margins are left out of the texture; the picture keeps its size on screen.
    void add(const std::string& name, const Canvas& picture);
    /// For pictures that are nine-sliced, tiled or mapped onto a mesh.
    void addUntrimmed(const std::string& name, const Canvas& picture);

    /// Writes `stem`.xml, and `stem`.png or `stem`.pixels.
    void save(const std::filesystem::path& stem, SheetFormat format = SheetFormat::png) const;

private:
    struct Region {
        Canvas pixels;
        Rect frame; // The whole picture, seen from the corner of `pixels`.
    };

    void addRegion(const std::string& name, const Canvas& picture, Rect kept);

    int density_;
    std::map<std::string, Region> regions_;
};

} // namespace baker
