#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fc::test {

class ManualClock;

/// A bad network between a client and a server: a loopback proxy that spoils some of the replies to the requests that
/// are posted, as a seed decides. Everything else passes untouched, and so do logins: a boot that fails waits for the
/// player at the system's alert, which is another test's business.
class FaultyNetwork {
public:
    enum class Fault {
        none,
        /// Arrives a little later.
        delay,
        /// The connection breaks before the request reaches the server.
        refuse,
        /// The server acts, and the connection breaks before its reply.
        drop,
        /// The connection breaks in the middle of the reply.
        cut,
        /// Half the reply arrives, as if it were all of it.
        truncate,
        /// A reply of the wrong shape: not the protocol, a gateway's error page, or data of the wrong types.
        reshape,
        /// The server acts, and its reply comes after the client has given up: the clock moves by `lateness`.
        late,
        /// A proxy's error page, and the server never saw the request.
        gateway,
        /// The host never answers; at release() the connection breaks.
        stall,
        /// The request waits on the way until release(), long after the client gave up on it, and then reaches the
        /// server, which acts on it.
        held,
        /// A proxy's error page in JSON, such as {"message":"Bad Gateway"}, and the server never saw the request.
        jsonGateway,
        /// The server acts, and its reply arrives with success as {"data":[1,"?"]}.
        garbled,
        /// The server acts, and its reply keeps its envelope while each record or list in its data, or in the reply
        /// when it has none, takes the other type: a record becomes a list, a list a record.
        misshapen,
        /// The server acts, and its reply keeps its envelope with an empty record for its data.
        emptied,
    };

    /// One in `rarity` posted requests is spoilt.
    FaultyNetwork(const std::string& target, unsigned seed, int rarity, ManualClock& clock, double lateness);
    ~FaultyNetwork();

    /// "http://127.0.0.1:port/".
    std::string url() const;
    /// While off, everything passes.
    void enable(bool on);
    /// Breaks every request to the path, such as "/identity/token", before it reaches the server, whether or not the
    /// network is enabled, until it is mended.
    void breakPath(const std::string& path, bool broken = true);
    /// Spoils the next `times` requests to the path in this way, whether or not the network is enabled.
    void spoilPath(const std::string& path, Fault fault, int times = 1);
    /// A slow link: the server acts on what is posted, and its replies are kept back until release(), those to the
    /// path alone when one is given. Turn TestLoop::waitsForAnswers off meanwhile, and release before the client's
    /// deadline of 5 s has passed.
    void hold(const std::string& path = {});
    void release();

    struct Spoilt {
        Fault fault;
        std::string request;
    };
    /// In the order in which they happened.
    std::vector<Spoilt> spoilt() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace fc::test
