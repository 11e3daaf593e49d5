/*
 * Moves downloads from a waiting line to a limited set of running ones, and reports each result on
 * its way out. add() and finish() both go through update(), which drops what is over and starts
 * what fits: with two places and five downloads added, two run and three wait.
 */
#include "platform/runtime/DownloadQueue.h"

#include "platform/runtime/HttpClient.h"
#include "platform/runtime/Url.h"

namespace fc::inline runtime {

Subscription DownloadQueue::add(Owner owner, std::string url, std::function<void(Result)> done)
{
    const auto download = std::make_shared<Download>(Download{{std::move(owner)}, {}, std::move(url), std::move(done)});
    waiting_.push_back(download);
    update();
    return Subscription(download);
}

void DownloadQueue::update()
{
    const auto over = [](const auto& download) { return !download->live(); };
    std::erase_if(running_, over);
    std::erase_if(waiting_, over);
    while (!waiting_.empty() && std::ssize(running_) < maxConnections_) {
        // The queue holds pointers, so this reference stays good while the deques change around
        // it, until update() drops the download.
        Download& download = *running_.emplace_back(std::move(waiting_.front()));
        waiting_.pop_front();
        if (Url::isWeb(download.url))
            fetch(download, retry_);
        else
            read(download);
    }
}

void DownloadQueue::fetch(Download& download, bool mayRetry)
{
    // The second attempt passes false, so a download is sent twice at most.
    HttpClient::current().send(&download, {.url = download.url}, [this, &download, mayRetry](HttpResponse response) {
        if (response.succeeded())
            finish(download, {.bytes = std::move(response.body)});
        else if (mayRetry && download.live())
            fetch(download, false);
        else
            finish(download,
                   {.error = response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error});
    });
}

void DownloadQueue::read(Download& download)
{
    const auto result = std::make_shared<Result>();
    // The work holds its own copy of the address and a share of the result, not the download,
    // which may be gone before it ends.
    const auto work = [result, url = download.url] {
        try {
            result->bytes = Files::read(Url::toFile(url));
        } catch (const FileError& error) {
            result->error = error.what();
        }
    };
    Loop::current().inBackground(&download, work, [this, &download, result] { finish(download, std::move(*result)); });
}

void DownloadQueue::finish(Download& download, Result result)
{
    // The callback comes last, since it may destroy the queue.
    const auto done = download.live() ? std::move(download.done) : nullptr;
    // Comes after live() was asked and the callback moved out, since update() now drops this
    // download and `download` must not be used again.
    download.ended = true;
    update();
    if (done)
        done(std::move(result));
}

} // namespace fc::inline runtime
