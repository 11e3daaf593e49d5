#pragma once

#include "platform/runtime/Loop.h"

#include <string>

namespace fc::inline runtime {

struct HttpRequest {
    /// http or https. Redirects stay with these, and certificates are verified.
    std::string url;
    /// With a form the request is a POST, else a GET.
    std::optional<std::string> form;
    /// In milliseconds of the loop's clock; 0 is without limit.
    double timeout = 0;
};

struct HttpResponse {
    enum class Failure { none, timeout, network };

    Failure failure = Failure::none;
    /// What went wrong, for the log.
    std::string error;
    int status = 0;
    std::string body;

    bool succeeded() const { return failure == Failure::none && status >= 200 && status < 300; }
};

/// HTTP on the loop, with connections that are kept open between requests.
class HttpClient final : public Loop::Source {
public:
    /// That of the current loop.
    static HttpClient& current() { return Loop::current().source<HttpClient>(); }

    HttpClient();
    ~HttpClient() override;

    /// Calls back once, in a later turn. Cancelling the subscription, or losing the owner, aborts the transfer.
    Subscription send(Owner owner, const HttpRequest& request, std::function<void(HttpResponse)> done);

    void poll() override;
    bool busy() const override { return !transfers_.empty(); }

private:
    struct Transfer;
    void collectFinished();

    void* multi_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

} // namespace fc::inline runtime
