#pragma once

#include "game/controller/city/CCity.h"

namespace fc::game {

/// The base of the parts of a CCity.
class CCityController : public Controller {
public:
    explicit CCityController(CCity& ccity) : Controller(ccity.cmain), ccity(ccity) {}

    CCity& ccity;

    City& city() const { return *ccity.city; }
};

} // namespace fc::game
