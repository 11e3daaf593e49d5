#pragma once

#include "platform/scene/texture/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace fc::inline runtime {
struct XmlElement;
}

namespace fc::scene {

/// Named textures that share one picture, and so one draw call. docs/asset-formats.md describes the file.
class TextureAtlas {
public:
    explicit TextureAtlas(Texture texture) : texture_(std::move(texture)) {}
    TextureAtlas(const Texture& texture, const XmlElement& description);

    /// In points of the atlas's texture.
    void addRegion(std::string name, const Rect& region, const std::optional<Rect>& frame = {});

    /// Empty for an unknown name.
    Texture getTexture(std::string_view name) const;
    /// Those whose names begin with the prefix, in alphabetical order.
    std::vector<Texture> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

    const Texture& texture() const { return texture_; }
    /// Every texture that was handed out becomes empty.
    void dispose() { texture_.dispose(); }

private:
    Texture texture_;
    std::map<std::string, Texture, std::less<>> regions_;
};

} // namespace fc::scene
