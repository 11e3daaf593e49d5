/*
 * Ties a view's periodic update() to the juggler through one held subscription.
 */
#include "game/view/utils/VContainer.h"

#include "platform/scene/Juggler.h"

namespace fc::game {

void VContainer::setUpdateInterval(double seconds)
{
    updates_ = juggler().repeatCall(this, seconds, [this] { update(); });
}

} // namespace fc::game
