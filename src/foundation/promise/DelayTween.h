#pragma once

#include "foundation/promise/Promise.h"

namespace fc::inline runtime {
class Animation;
}

namespace fc::inline foundation {

/// Fulfils when the tween or timeline completes, after its own completion callback; at once when there is none to wait
/// for. A tween that is killed leaves the promise pending.
Promise<> delayTween(const std::shared_ptr<Animation>& tween);

} // namespace fc::inline foundation
