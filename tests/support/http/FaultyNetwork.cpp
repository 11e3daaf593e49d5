/*
 * Runs an HTTP server on a local port, between a client and a target server, that can spoil the
 * exchange on its way. For each request, choose() settles the fault under the mutex, and then
 * pass() acts on it: some faults end the request before the target sees it, others change or break
 * the reply after the target has acted. The handlers run on the server's own threads while the
 * test calls the public methods, so both sides meet in State under its mutex. Holds and stalls
 * last until release(), which the destructor calls too.
 */
#include "support/http/FaultyNetwork.h"

#include "platform/runtime/Amf.h"
#include "platform/runtime/Json.h"
#include "support/runtime/TestLoop.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace fc::test {
namespace {

using Fault = FaultyNetwork::Fault;

/// A value of another type than the one given.
Value stranger(const Value& value, std::mt19937& random)
{
    switch (value.type()) {
    case Value::Type::number: return random() % 2 ? Value("?") : Value(Value::List{});
    case Value::Type::text: return random() % 2 ? Value(-1) : Value(Record{});
    case Value::Type::list: return Record{{"0", "?"}};
    case Value::Type::record: return Value::List{1, "?"};
    default: return "?";
    }
}

/// Puts a stranger in place of one value somewhere below, as a seed picks it: a record's entry or a list's item.
void garble(Value& value, std::mt19937& random)
{
    const std::size_t size = value.size();
    if ((!value.isRecord() && !value.isList()) || size == 0)
        return;
    const std::size_t index = random() % size;
    // Two times in three the walk goes on into a nested record or list, so that the stranger lands
    // at varying depths; an empty one stays as it is.
    const bool deeper = random() % 3 != 0;
    if (value.isList()) {
        Value& item = value.editList()[index];
        deeper && (item.isRecord() || item.isList()) ? garble(item, random) : void(item = stranger(item, random));
        return;
    }
    const std::string key = (value.record().begin() + index)->key;
    Value& entry = *value.editRecord().find(key);
    deeper && (entry.isRecord() || entry.isList()) ? garble(entry, random) : void(entry = stranger(entry, random));
}

std::string reshaped(const std::string& body, bool amf, std::mt19937& random)
{
    // The spoilt reply keeps the encoding of the original, so that all but the HTML page can still
    // be decoded.
    const auto encode = amf ? Amf::encode : Json::stringify;
    std::optional<Value> reply;
    try {
        reply = amf ? std::optional(Amf::decode(body)) : Json::tryParse(body);
    } catch (...) {
    }
    switch (random() % 5) {
    case 0: return "<html><body>Bad gateway</body></html>";
    case 1: return encode(random() % 2 ? Value(Value::List{}) : Value("ok"));
    case 2: return encode(Record{{random() % 2 ? "data" : "error", random() % 2 ? Value(7) : Value("?")}});
    // A refusal that the client has never heard of.
    case 3: return encode(Record{{"error", Record{{"message", "garbled"}}}});
    default:
        // A body that could not be decoded has no value to garble, and goes back unchanged.
        if (!reply)
            return body;
        garble(*reply, random);
        return encode(*reply);
    }
}

/// Every record or list of the data, or of the reply without data, of the other type. The pushed messages are left
/// alone.
std::string misshapen(const std::string& body, bool amf, std::mt19937& random)
{
    std::optional<Value> reply;
    try {
        reply = amf ? std::optional(Amf::decode(body)) : Json::tryParse(body);
    } catch (...) {
    }
    if (!reply || !reply->isRecord())
        return body;
    // Without a record under "data", the reply's own entries are changed. {"data":{"a":[1],"n":2}}
    // becomes {"data":{"a":{"0":"?"},"n":2}}.
    Value& data = (*reply)["data"].isRecord() ? *reply->editRecord().find("data") : *reply;
    data.editRecord().editValues([&](const std::string& key, Value& value) {
        if (key != "polling" && (value.isRecord() || value.isList()))
            value = stranger(value, random);
    });
    return amf ? Amf::encode(*reply) : Json::stringify(*reply);
}

/// Sends the headers, some of the body, and then breaks the connection.
void breakAfter(httplib::Response& out, std::string body, std::size_t kept)
{
    // The length promised is always more than is sent, so that the client sees the break even for an empty body.
    const std::size_t size = body.size() + 1;
    // A reply of 10 bytes kept to 5 promises 11 and sends 5; the false at the end then makes the
    // server drop the connection.
    out.set_content_provider(size, "application/octet-stream",
                             [body = std::move(body), kept](std::size_t, std::size_t, httplib::DataSink& sink) {
                                 if (kept > 0)
                                     sink.write(body.data(), std::min(kept, body.size()));
                                 return false;
                             });
}

} // namespace

struct FaultyNetwork::State {
    std::string targetHost;
    int targetPort = 0;
    ManualClock& clock;
    double lateness;
    int rarity;

    httplib::Server server;
    // Declared after the server, so that it is joined before the server that it runs is destroyed.
    std::jthread thread;
    int port = 0;

    // Guards the fields below it, which the server's threads and the test's both use.
    mutable std::mutex mutex;
    std::condition_variable released;
    std::mt19937 random;
    bool enabled = true;
    // Keeps back the replies to posts, when the target has already acted; stalling keeps back
    // requests before they reach it.
    bool holding = false;
    /// Empty for every path.
    std::string heldPath;
    bool stalling = false;
    std::set<std::string> brokenPaths;
    std::map<std::string, std::pair<Fault, int>> spoiltPaths;
    std::vector<Spoilt> spoilt;

    State(ManualClock& clock, double lateness, int rarity, unsigned seed)
        : clock(clock), lateness(lateness), rarity(rarity), random(seed)
    {}

    /// Only posted requests meet the faults that come at random; a broken or spoilt path fails for every method.
    Fault choose(const std::string& name, bool posted, std::size_t& roll)
    {
        const std::lock_guard lock(mutex);
        // A request that may meet no fault leaves the seed's sequence alone.
        if (!posted && !brokenPaths.contains(name) && !spoiltPaths.contains(name))
            return Fault::none;
        // Drawn for every posted request, even while the random faults are off, and handed to
        // pass() as the seed for its own choices.
        roll = random();
        if (brokenPaths.contains(name)) {
            spoilt.push_back({Fault::refuse, name});
            return Fault::refuse;
        }
        if (const auto chosen = spoiltPaths.find(name); chosen != spoiltPaths.end()) {
            const Fault fault = chosen->second.first;
            if (--chosen->second.second <= 0)
                spoiltPaths.erase(chosen);
            // Fault::none is listed as well, so a path spoilt with it has its requests counted and
            // otherwise left alone.
            spoilt.push_back({fault, name});
            // Under the same lock as the record of it: a release() that follows the record lets the request go,
            // however late its thread comes to wait.
            if (fault == Fault::stall || fault == Fault::held)
                stalling = true;
            return fault;
        }
        // A path that ends in "/connect" meets no random fault, but can still be broken or spoilt
        // by name.
        if (!posted || !enabled || name.ends_with("/connect") || random() % rarity != 0)
            return Fault::none;
        // Draws from 1 up to the value of late, so a fault with a higher value is not met at
        // random.
        const auto fault = static_cast<Fault>(1 + random() % static_cast<unsigned>(Fault::late));
        spoilt.push_back({fault, name});
        return fault;
    }

    void pass(const httplib::Request& in, const std::string& body, httplib::Response& out)
    {
        const bool posted = in.method == "POST";
        std::size_t roll = 0;
        const Fault fault = choose(in.path, posted, roll);
        // An open connection would keep stop() waiting.
        out.set_header("Connection", "close");
        if (fault == Fault::refuse)
            return breakAfter(out, {}, 0);
        // Both wait here, before the target hears of the request. After release(), a stalled one
        // breaks off and a held one goes on as usual.
        if (fault == Fault::stall || fault == Fault::held) {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return !stalling; });
            if (fault == Fault::stall)
                return breakAfter(out, {}, 0);
        }
        if (fault == Fault::gateway) {
            out.status = 502;
            return out.set_content("<html><body>Bad gateway</body></html>", "text/html");
        }
        if (fault == Fault::jsonGateway) {
            out.status = 502;
            return out.set_content(R"({"message":"Bad Gateway"})", "application/json");
        }

        httplib::Client client(targetHost, targetPort);
        client.set_keep_alive(false);
        const std::string type = in.get_header_value("Content-Type");
        const auto answer =
            // A post may name things in its query too, as a purchase's verification names its pack.
            posted ? client.Post(httplib::append_query_params(in.path, in.params), body, type)
                   : client.Get(in.path, in.params, httplib::Headers{});
        if (!answer) {
            out.status = 502;
            return;
        }
        // The target has acted by now, and only the reply waits. With heldPath at "/rest/load", a
        // post to "/rest/save" passes at once; the reply to a GET is not held.
        if (posted) {
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return !holding || (!heldPath.empty() && heldPath != in.path); });
        }
        out.status = answer->status;
        std::string reply = answer->body;
        const bool amf = body.find("amf=1") != std::string::npos;
        // A generator of its own, seeded by the roll: reshaping runs outside the mutex, and
        // however much it draws, the shared sequence does not move.
        std::mt19937 shape(static_cast<unsigned>(roll));
        switch (fault) {
        case Fault::delay: std::this_thread::sleep_for(std::chrono::milliseconds(roll % 50)); break;
        case Fault::drop: return breakAfter(out, std::move(reply), 0);
        case Fault::cut: {
            // Worked out first, since the call moves the reply away and its arguments have no
            // fixed order.
            const std::size_t half = reply.size() / 2;
            return breakAfter(out, std::move(reply), half);
        }
        // Unlike with a cut, the length sent is that of the half body, so the client gets a
        // complete response with broken contents.
        case Fault::truncate: reply.resize(reply.size() / 2); break;
        case Fault::reshape:
            reply = reshaped(reply, amf, shape);
            if (reply.starts_with("<html>"))
                out.status = 502;
            break;
        case Fault::garbled: reply = R"({"data":[1,"?"]})"; break;
        case Fault::misshapen: reply = misshapen(reply, amf, shape); break;
        case Fault::emptied: reply = amf ? Amf::encode(Record{{"data", Record()}}) : R"({"data":{}})"; break;
        case Fault::late:
            // The client's loop sees its deadline pass, and gives up before the reply comes.
            clock.setRunTime(clock.runTime() + lateness);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            break;
        default: break;
        }
        out.set_content(reply, answer->get_header_value("Content-Type"));
    }
};

FaultyNetwork::FaultyNetwork(const std::string& target, unsigned seed, int rarity, ManualClock& clock, double lateness)
    : state_(std::make_unique<State>(clock, lateness, rarity, seed))
{
    // "http://host:port/"
    const std::size_t colon = target.rfind(':');
    state_->targetHost = target.substr(target.find("//") + 2, colon - target.find("//") - 2);
    state_->targetPort = std::stoi(target.substr(colon + 1));

    auto& server = state_->server;
    server.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { state_->pass(in, {}, out); });
    // A content reader hands over the raw body, so that a form's fields are passed on as they came
    // and not parsed into in.params, which pass() adds to the query.
    server.Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* bytes, std::size_t size) {
            body.append(bytes, size);
            return true;
        });
        state_->pass(in, body, out);
    });
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state_->port = server.bind_to_any_port("127.0.0.1");
    state_->thread = std::jthread([&server] { server.listen_after_bind(); });
    // Waits so that the server takes requests, and can be stopped, as soon as the constructor
    // returns.
    while (!server.is_running())
        std::this_thread::yield();
}

FaultyNetwork::~FaultyNetwork()
{
    // A reply kept back would keep stop() waiting.
    release();
    // Ends listen_after_bind(), for which the thread's join waits when the state goes.
    state_->server.stop();
}

std::string FaultyNetwork::url() const
{
    return "http://127.0.0.1:" + std::to_string(state_->port) + "/";
}

void FaultyNetwork::enable(bool on)
{
    const std::lock_guard lock(state_->mutex);
    state_->enabled = on;
}

void FaultyNetwork::breakPath(const std::string& path, bool broken)
{
    const std::lock_guard lock(state_->mutex);
    if (broken)
        state_->brokenPaths.insert(path);
    else
        state_->brokenPaths.erase(path);
}

void FaultyNetwork::spoilPath(const std::string& path, Fault fault, int times)
{
    const std::lock_guard lock(state_->mutex);
    // Replaces what was set for the path before; a count of 1 or less spoils one request.
    state_->spoiltPaths[path] = {fault, times};
}

void FaultyNetwork::hold(const std::string& path)
{
    const std::lock_guard lock(state_->mutex);
    state_->holding = true;
    state_->heldPath = path;
}

void FaultyNetwork::release()
{
    {
        // The flags change under the mutex, so that no waiter misses the change between its check
        // and its sleep.
        const std::lock_guard lock(state_->mutex);
        state_->holding = false;
        state_->stalling = false;
    }
    state_->released.notify_all();
}

std::vector<FaultyNetwork::Spoilt> FaultyNetwork::spoilt() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->spoilt;
}

} // namespace fc::test
