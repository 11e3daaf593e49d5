#pragma once

#include "game/controller/Controller.h"
#include "game/view/utils/ViewContext.h"

namespace fc::game {

/// The base of the controllers that own views and answer their callbacks.
class VController : public Controller {
public:
    using Controller::Controller;

protected:
    Theme& theme() const { return ViewContext(cmain).theme(); }
};

} // namespace fc::game
