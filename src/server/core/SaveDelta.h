#pragma once

#include "platform/runtime/Value.h"

namespace fc::server {

/// Applies to the saved data what ObjectUtils::diff gave, as a member's save sends it. Refuses with "invalidData" a
/// delta nested too deeply or one that names a list's entry far past its end.
void applyDelta(Value& target, const Value& delta, int depth = 0);

} // namespace fc::server
