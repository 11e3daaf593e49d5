#pragma once

#include "game/view/utils/ViewContext.h"
#include "ui/display/Image.h"

namespace fc::game {

/// A country's flag.
class VFlag : public ui::Image, public ViewContext {
public:
    explicit VFlag(CMain& cmain);

    /// The flag of a two-letter code in either case, or the default one.
    static scene::Texture textureOf(CMain& cmain, std::string_view country);
    void setCountry(std::string_view country) { setTexture(textureOf(cmain, country)); }
};

} // namespace fc::game
