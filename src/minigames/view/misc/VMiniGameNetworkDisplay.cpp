/*
 * Blinks a symbol by its alpha and lets touches pass through to what lies below.
 */
#include "minigames/view/misc/VMiniGameNetworkDisplay.h"

#include "foundation/promise/DelayTween.h"
#include "platform/runtime/tween/Tween.h"

namespace fc::minigames {

VMiniGameNetworkDisplay::VMiniGameNetworkDisplay()
{
    name = "network";
    setTouchable(false);
}

Promise<> VMiniGameNetworkDisplay::play()
{
    setAlpha(0);
    // Three repeats make four runs, 0 to 1 to 0 to 1 to 0: two blinks in 2.8 seconds, ending
    // invisible.
    return delayTween(Tween::to(0.7, prop::alpha(*this, 1), {.repeat = 3, .yoyo = true}));
}

} // namespace fc::minigames
