/*
 * Runs HTTP requests through one libcurl multi handle without blocking the loop. send() makes a
 * Transfer, which joins the multi handle and goes on a list; poll() lets curl move the bytes,
 * marks the transfers that ended, takes them off the list and only then calls back. A time-out
 * ends a transfer through the same finish() as curl's own result, and the first of the two decides
 * the outcome.
 */
#include "platform/runtime/HttpClient.h"

#include <curl/curl.h>

#include <utility>

namespace fc::inline runtime {

namespace {

constexpr std::size_t largestBody = 256 << 20;
// Whatever a request's own time-out, a peer that says nothing for this long is given up.
constexpr long silentSeconds = 60;

// Curl passes the number of bytes in the third argument; the second is 1. Returning less than that
// number makes curl abort, so an oversized body ends as a network failure.
std::size_t appendBody(char* data, std::size_t, std::size_t size, void* body)
{
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + size > largestBody)
        return 0;
    text.append(data, size);
    return size;
}

} // namespace

// Curl holds pointers to this object and to its response body, so it must stay at one address; the
// client keeps it behind a shared_ptr.
struct HttpClient::Transfer : Registration, Lifetime {
    Transfer(CURLM* multi, const HttpRequest& request) : multi(multi)
    {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts at https cannot be redirected down to plain http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, silentSeconds);
        // Less than one byte per second over the whole period ends the transfer. Curl reports that
        // as its own error, so it arrives as Failure::network, not Failure::timeout.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, silentSeconds);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (request.form) {
            // The size must be set before the copy is made, or curl would measure the form up to
            // its first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
        }
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer()
    {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void finish(HttpResponse::Failure failure, std::string error)
    {
        if (std::exchange(finished, true))
            return;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.failure = failure;
        response.error = std::move(error);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    HttpResponse response;
    bool finished = false;
    std::function<void(HttpResponse)> done;
};

HttpClient::HttpClient() : multi_(curl_multi_init()) {}

HttpClient::~HttpClient()
{
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

Subscription HttpClient::send(Owner owner, const HttpRequest& request, std::function<void(HttpResponse)> done)
{
    const auto transfer = std::make_shared<Transfer>(multi_, request);
    transfer->owner = std::move(owner);
    transfer->done = std::move(done);
    if (request.timeout > 0) {
        // The transfer is the timer's owner, so the timer falls silent with it and can hold a raw
        // pointer.
        Loop::current().after(transfer.get(), request.timeout, [this, late = transfer.get()] {
            late->finish(HttpResponse::Failure::timeout, "timeout");
            poll();
        });
    }
    transfers_.push_back(transfer);
    return Subscription(transfer);
}

void HttpClient::collectFinished()
{
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // CURLE_OK only means that an answer came: a 404 has Failure::none and status 404.
        if (const CURLcode result = message->data.result; result == CURLE_OK)
            transfer->finish(HttpResponse::Failure::none, {});
        else
            transfer->finish(HttpResponse::Failure::network, curl_easy_strerror(result));
    }
}

void HttpClient::poll()
{
    if (transfers_.empty())
        return;
    collectFinished();

    // A callback may send the next request, so the list is settled before any runs.
    std::vector<std::shared_ptr<Transfer>> over;
    // Cancelled transfers are moved out as well; they get no callback and are let go with the
    // local list.
    for (auto& transfer : transfers_)
        if (transfer->finished || !transfer->live())
            over.push_back(std::move(transfer));
    std::erase(transfers_, nullptr);

    for (const auto& transfer : over) {
        // Asked again because a callback earlier in this loop may have cancelled this one.
        if (transfer->live()) {
            transfer->ended = true;
            Loop::current().guard([&] { transfer->done(std::move(transfer->response)); });
        }
    }
}

} // namespace fc::inline runtime
