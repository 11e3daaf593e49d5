#pragma once

#include "platform/runtime/Subscription.h"

#include <functional>
#include <vector>

namespace fc::scene {
class Stage;
struct KeyEvent;
} // namespace fc::scene

namespace fc::minigames {

/// What Back and Escape do: call the handler that was added last. The stack does not remove it; its owner does.
class BackHandlerStack : public Lifetime {
public:
    explicit BackHandlerStack(scene::Stage& stage);

    /// Cancelling the subscription, or assigning over it, takes the handler off wherever it stands.
    Subscription add(Owner owner, std::function<void()> handler);
    void remove(Subscription& handler) { handler.cancel(); }
    int size() const;

    /// While false, the keys are left alone.
    bool enabled = true;

private:
    struct Handler : Registration {
        std::function<void()> call;
    };

    void onKeyDown(scene::KeyEvent& event);
    void dropEnded();

    std::vector<std::shared_ptr<Handler>> handlers_;
};

} // namespace fc::minigames
