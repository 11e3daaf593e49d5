#pragma once

#include "support/game/Journey.h"
#include "support/http/FaultyNetwork.h"

#include <algorithm>
#include <string>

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

    /// Holds the replies to the path alone when one is given, such as "/rest/hcup/matchs".
    void slowDown(const std::string& path = {})
    {
        journey_.waitsForAnswers = false;
        network_.hold(path);
    }
    /// Lets the replies through, and waits for them.
    void catchUp()
    {
        network_.release();
        journey_.waitsForAnswers = true;
        journey_.settle();
    }

    /// From now on, counts the requests that reach the server at the path, such as "/rest/load".
    void count(const std::string& path) { network_.spoilPath(path, FaultyNetwork::Fault::none, 1 << 30); }
    /// How many requests to a counted path have reached the server.
    std::size_t asked(const std::string& path) const
    {
        return std::ranges::count(network_.spoilt(), path, &FaultyNetwork::Spoilt::request);
    }

private:
    Journey& journey_;
    FaultyNetwork network_;
};

} // namespace fc::test
