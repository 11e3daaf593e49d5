#pragma once

#include "platform/runtime/Subscription.h"

#include <deque>
#include <functional>
#include <string>

namespace fc::inline runtime {

/// Fetches files a few at a time, from the web or from the bundle and storage folders (see Url.h). Any status outside
/// 2xx is a failure, so an error page is never taken for the file. Destroying the queue aborts its downloads.
class DownloadQueue {
public:
    struct Result {
        std::string bytes;
        /// Empty on success.
        std::string error;
    };

    /// With `retry`, a failed download from the web is tried once more.
    DownloadQueue(int maxConnections, bool retry) : maxConnections_(maxConnections), retry_(retry) {}

    /// Calls back once, in a later turn, unless the subscription is cancelled first.
    Subscription add(Owner owner, std::string url, std::function<void(Result)> done);
    /// Gives the places of cancelled downloads to those that wait.
    void update();

private:
    struct Download : Registration, Lifetime {
        std::string url;
        std::function<void(Result)> done;
    };

    void fetch(Download& download, bool mayRetry);
    void read(Download& download);
    void finish(Download& download, Result result);

    int maxConnections_;
    bool retry_;
    std::deque<std::shared_ptr<Download>> waiting_;
    std::deque<std::shared_ptr<Download>> running_;
};

} // namespace fc::inline runtime
