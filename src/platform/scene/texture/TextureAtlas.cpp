/*
 * Cuts one texture into named regions, read from a description or added by hand, and looks them up
 * by name or prefix. The regions share the atlas's page, so disposing it empties them too.
 */
#include "platform/scene/texture/TextureAtlas.h"

#include "platform/runtime/Xml.h"

namespace fc::scene {

TextureAtlas::TextureAtlas(const Texture& texture, const XmlElement& description)
{
    const double bakedScale = description.number("scale", 1);
    // Sets the scale before any region is cut, as the entries are in pixels and are divided by it:
    // with a texture of scale 1 and a baked scale of 2, x = 64 becomes 32 points.
    texture_ = bakedScale > 0 ? texture.withScale(texture.scale() * bakedScale) : texture;

    for (const auto& entry : description.children) {
        if (entry.name != "SubTexture")
            continue;
        const auto points = [&](std::string_view key) { return entry.number(key) / texture_.scale(); };
        const Rect frame{points("frameX"), points("frameY"), points("frameWidth"), points("frameHeight")};
        addRegion(entry.attribute("name").value_or(""), {points("x"), points("y"), points("width"), points("height")},
                  frame.empty() ? std::nullopt : std::optional(frame));
    }
}

void TextureAtlas::addRegion(std::string name, const Rect& region, const std::optional<Rect>& frame)
{
    // A repeated name replaces the earlier region.
    regions_.insert_or_assign(std::move(name), texture_.subTexture(region, frame));
}

Texture TextureAtlas::getTexture(std::string_view name) const
{
    const auto found = regions_.find(name);
    return found == regions_.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const
{
    std::vector<Texture> textures;
    for (const auto& name : getNames(prefix))
        textures.push_back(getTexture(name));
    return textures;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const
{
    std::vector<std::string> names;
    // The map is sorted, so names with the prefix lie together. The order is by character:
    // "walk10" comes before "walk2".
    for (auto entry = regions_.lower_bound(prefix); entry != regions_.end() && entry->first.starts_with(prefix);
         ++entry)
        names.push_back(entry->first);
    return names;
}

} // namespace fc::scene
