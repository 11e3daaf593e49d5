#pragma once

#include "platform/scene/DisplayObject.h"

namespace fc::scene {

/// Dispatches an event along a chain that was fixed beforehand, so listeners may take the tree apart meanwhile.
template <class E>
void bubble(E& event, std::span<const std::shared_ptr<DisplayObject>> chain, EventSignal<E> DisplayObject::*signal)
{
    for (const auto& object : chain) {
        event.target = chain.front().get();
        event.currentTarget = object.get();
        ((*object).*signal).dispatch(event);
        if (event.stopped())
            return;
    }
}

} // namespace fc::scene
