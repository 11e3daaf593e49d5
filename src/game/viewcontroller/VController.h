#pragma once

#include "game/controller/Controller.h"

namespace fc::game {

/// The base of the controllers that own views and answer their callbacks.
class VController : public Controller {
public:
    using Controller::Controller;
};

} // namespace fc::game
