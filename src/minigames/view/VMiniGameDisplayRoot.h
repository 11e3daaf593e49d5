#pragma once

#include "platform/scene/DisplayContainer.h"

namespace fc::minigames {

class VMiniGameDialogViewStack;

/// The root of all that the game draws: six layers, from the bottom to the top.
class VMiniGameDisplayRoot : public scene::DisplayContainer {
public:
    VMiniGameDisplayRoot();

    /// The city, the shell and the stadium.
    const std::shared_ptr<scene::DisplayContainer> layerViews;
    const std::shared_ptr<scene::DisplayContainer> layerControls;
    const std::shared_ptr<VMiniGameDialogViewStack> layerDialogs;
    const std::shared_ptr<scene::DisplayContainer> layerCallouts;
    const std::shared_ptr<scene::DisplayContainer> layerTutorial;
    /// The loading modal, toasts and flying rewards.
    const std::shared_ptr<scene::DisplayContainer> layerModal;
};

} // namespace fc::minigames
