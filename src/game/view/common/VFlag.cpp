/*
 * Looks up flag textures by country code in the "ui" atlas, with a default for a code that has
 * none.
 */
#include "game/view/common/VFlag.h"

#include "game/CMain.h"
#include "game/controller/CAssets.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/texture/TextureAtlas.h"

namespace fc::game {

// textureOf() is static because it runs before the Image base exists.
VFlag::VFlag(CMain& cmain) : Image(textureOf(cmain, {})), ViewContext(cmain) {}

scene::Texture VFlag::textureOf(CMain& cmain, std::string_view country)
{
    const auto atlas = cmain.cassets->getAtlas("ui");
    const scene::Texture flag = atlas->getTexture("flags/" + Utf8::toLower(country));
    return flag ? flag : atlas->getTexture("flags/default");
}

} // namespace fc::game
