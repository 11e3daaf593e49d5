#include "platform/runtime/Signal.h"

#include <algorithm>

namespace fc::inline runtime {

struct SignalBase::State {
    std::vector<std::shared_ptr<Listener>> listeners;
    int dispatches = 0;

    // Listeners stay in place while any dispatch walks the list, so the one that is running is never freed.
    void sweep()
    {
        if (dispatches > 0)
            return;
        // Freeing a listener's captures may come back to this signal, which must not start a second sweep.
        ++dispatches;
        for (std::size_t i = 0; i < listeners.size();) {
            if (listeners[i]->live()) {
                ++i;
                continue;
            }
            const auto dead = std::move(listeners[i]);
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
        }
        --dispatches;
    }
};

void SignalBase::removeAll()
{
    if (const auto state = state_) {
        for (const auto& listener : state->listeners)
            listener->ended = true;
        state->sweep();
    }
}

int SignalBase::numListeners() const
{
    return state_ ? static_cast<int>(std::ranges::count_if(state_->listeners, &Registration::live)) : 0;
}

Subscription SignalBase::attach(std::shared_ptr<Listener> listener)
{
    if (!state_)
        state_ = std::make_shared<State>();
    // Sweeping only when the list would grow keeps a signal that never fires from piling up dead listeners.
    if (state_->listeners.size() == state_->listeners.capacity())
        state_->sweep();
    state_->listeners.push_back(listener);
    return Subscription(listener);
}

void SignalBase::forEachListener(Call call, void* context)
{
    if (!state_)
        return;

    struct Dispatch {
        std::shared_ptr<State> state;
        ~Dispatch()
        {
            --state->dispatches;
            state->sweep();
        }
    } const dispatch{state_};
    ++dispatch.state->dispatches;

    for (std::size_t i = 0, count = dispatch.state->listeners.size(); i < count; ++i) {
        Listener& listener = *dispatch.state->listeners[i];
        if (!listener.live())
            continue;
        listener.ended = listener.once;
        call(listener, context);
    }
}

} // namespace fc::inline runtime
