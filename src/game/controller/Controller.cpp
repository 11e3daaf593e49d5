/*
 * Gives the derived controllers short ways to what CMain holds, looked up at each call. A refusal
 * shows its parameters in the toast, but the rejection carries only the type.
 */
#include "game/controller/Controller.h"

#include "game/CMain.h"
#include "game/controller/CUI.h"

namespace fc::game {

Controller::Controller(CMain& cmain) : MiniGameController(cmain), cmain(cmain) {}

GXLang& Controller::lang() const
{
    return *cmain.gxlang;
}

CAssets& Controller::assets() const
{
    return *cmain.cassets;
}

scene::Juggler& Controller::juggler() const
{
    return cmain.juggler();
}

Rejection Controller::error(const std::string& type, Record params) const
{
    cmain.cui->showErrorMessage(Err(type, std::move(params)));
    return rejectedWith(type);
}

} // namespace fc::game
