#pragma once

#include "support/game/Journey.h"
#include "support/http/FaultyNetwork.h"

namespace fc::test {

/// A slow link between a journey's game and its server: while slowed down, the server acts on each request at once and
/// its reply waits until the link catches up, as the clock moves on. The game must be started with `.host = url()`.
/// The client gives up on a reply after 5 s, so the link must catch up before.
class SlowLink {
public:
    explicit SlowLink(Journey& journey) : journey_(journey), network_(journey.server.url(), 1, 1, journey.clock, 0)
    {
        network_.enable(false);
    }

    std::string url() const { return network_.url(); }

    void slowDown()
    {
        journey_.waitsForAnswers = false;
        network_.hold();
    }
    /// Lets the replies through, and waits for them.
    void catchUp()
    {
        network_.release();
        journey_.waitsForAnswers = true;
        journey_.settle();
    }

private:
    Journey& journey_;
    FaultyNetwork network_;
};

} // namespace fc::test
