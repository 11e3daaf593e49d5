/*
 * Listens for keys on the stage and passes Back and Escape to the live handler that was added
 * last. A handler whose subscription has ended stays in the vector until the next add or key press
 * drops it, which is why size counts the live ones.
 */
#include "minigames/model/BackHandlerStack.h"

#include "platform/scene/Stage.h"

#include <algorithm>

namespace fc::minigames {

namespace {

// Above the device service, which exits on a Back press that nothing has taken.
constexpr int keyPriority = 1;

} // namespace

BackHandlerStack::BackHandlerStack(scene::Stage& stage)
{
    stage.signalKeyDown.add(
        this, [this](scene::KeyEvent& event) { onKeyDown(event); }, keyPriority);
}

Subscription BackHandlerStack::add(Owner owner, std::function<void()> handler)
{
    dropEnded();
    handlers_.push_back(std::make_shared<Handler>(Handler{{std::move(owner)}, std::move(handler)}));
    return Subscription(handlers_.back());
}

int BackHandlerStack::size() const
{
    return static_cast<int>(std::ranges::count_if(handlers_, &Handler::live));
}

void BackHandlerStack::dropEnded()
{
    std::erase_if(handlers_, [](const auto& handler) { return !handler->live(); });
}

void BackHandlerStack::onKeyDown(scene::KeyEvent& event)
{
    if (event.keyCode != Key::back && event.keyCode != Key::escape)
        return;
    dropEnded();
    // With nothing to call, the event goes on untouched to the listeners of lower priority.
    if (!enabled || handlers_.empty())
        return;
    event.stopImmediatePropagation();
    event.preventDefault();
    // The copy keeps the handler alive while it runs, since it may cancel itself or add another,
    // which prunes the vector.
    const auto top = handlers_.back();
    top->call();
}

} // namespace fc::minigames
