/*
 * Creates the six layers. Members are initialized in the order the header declares them, so that
 * order decides which layer is added first.
 */
#include "minigames/view/VMiniGameDisplayRoot.h"

#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"

namespace fc::minigames {

VMiniGameDisplayRoot::VMiniGameDisplayRoot()
    : layerViews(add<DisplayContainer>()),
      layerControls(add<DisplayContainer>()),
      layerDialogs(add<VMiniGameDialogViewStack>()),
      layerCallouts(add<DisplayContainer>()),
      layerTutorial(add<DisplayContainer>()),
      layerModal(add<DisplayContainer>())
{}

} // namespace fc::minigames
