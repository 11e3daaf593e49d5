/*
 * Looks each shared object up through cmain at the call, keeping no pointer of its own.
 */
#include "game/view/utils/ViewContext.h"

#include "game/CMain.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

GXLang& ViewContext::lang() const
{
    return *cmain.gxlang;
}

Theme& ViewContext::theme() const
{
    // The cast is unchecked: the root's theme must be a Theme.
    return static_cast<Theme&>(cmain.theme());
}

CAssets& ViewContext::assets() const
{
    return *cmain.cassets;
}

scene::Juggler& ViewContext::juggler() const
{
    return cmain.juggler();
}

} // namespace fc::game
