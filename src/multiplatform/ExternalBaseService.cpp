/*
 * Runs a provider's own dispose() through attempt, so whatever it throws ends as a log entry with
 * the provider's name.
 */
#include "multiplatform/ExternalBaseService.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"

namespace fc::multiplatform {

void ExternalBaseService::disposeGuarded()
{
    if (const auto failure = attempt([this] { dispose(); }))
        Log::named("multiplatform.ExternalBaseService").error("dispose: couldn't dispose service", name_, *failure);
}

} // namespace fc::multiplatform
