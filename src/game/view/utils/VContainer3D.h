#pragma once

#include "game/view/utils/ViewContext.h"
#include "ui/containers/Container3D.h"

namespace fc::game {

/// The base of the views of the tilted stadium.
class VContainer3D : public ui::Container3D, public ViewContext {
public:
    explicit VContainer3D(CMain& cmain) : ViewContext(cmain) {}

    virtual void update() {}
};

} // namespace fc::game
