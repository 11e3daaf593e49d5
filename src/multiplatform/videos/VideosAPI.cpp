/*
 * Finds a rewarded video by asking the services in turn, shows it, and decides whether the viewing
 * counts. getVideos() must succeed first: its search leaves the service that has a video in
 * current_, which showVideo() then uses. Every outcome of a showing clears that choice, so the
 * next one needs a new search. The time of the last completion is stored and holds back further
 * searches during the cooldown.
 */
#include "multiplatform/videos/VideosAPI.h"

#include "foundation/utils/LocalData.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/videos/services/VideosService.h"

#include <algorithm>

namespace fc::multiplatform {

VideosAPI::VideosAPI() : AdvertisingAPI("videos", "videos") {}

void VideosAPI::addService(std::shared_ptr<VideosService> service)
{
    // Set before the service can be asked for anything. The name joins the search order, and the
    // object is kept alive in services_, which lets current_ be a plain pointer.
    service->parentAPI = this;
    providers.push_back(service->name());
    services_.push_back(std::move(service));
}

bool VideosAPI::isAvailable() const
{
    return std::ranges::any_of(providers, [this](const auto& name) { return findService(services_, name) != nullptr; });
}

bool VideosAPI::isReady(const std::string&) const
{
    // With a completion at 1000 and a cooldown of 500, videos are ready from 1501 on. No
    // completion counts as 0.
    return journal().data["lastCompletion"].numberOr(0) + cooldown < TimeUtils::now();
}

bool VideosAPI::isPreloaded(const std::string& placement) const
{
    return current_ && current_->isPreloaded(placement);
}

Promise<bool> VideosAPI::getVideos(const std::string& serverId, const std::string& memberId,
                                   const std::string& placement)
{
    userId_ = serverId + "-" + memberId;
    if (!isReady(placement))
        return resolvedWith(false);
    return guarded([&] {
        if (isPreloaded(placement))
            return resolvedWith(true);
        // Calls made during a running search share its promise, even for another placement. A
        // finished search is not reused.
        if (!search_ || search_->completed())
            search_ = startSearch(placement);
        return *search_;
    });
}

Promise<bool> VideosAPI::startSearch(const std::string& placement)
{
    const auto searched = [this, placement](bool found) {
        report(found ? "req_fill" : "req_nofill", placement);
        return found;
    };
    const auto failed = [this, placement](const Err& error) {
        report("req_error", placement, Record{{"error", error.message}});
        return false;
    };
    // Forgets the earlier service, so a search without a result leaves nothing to show.
    current_ = nullptr;
    beginBusy("req", placement);
    return guarded([&] { return search(0, placement); }).then(this, searched, failed).always(this, [this] {
        endBusy();
    });
}

Promise<bool> VideosAPI::search(std::size_t index, const std::string& placement)
{
    if (index >= providers.size())
        return resolvedWith(false);
    VideosService* service = findService(services_, providers[index]);
    // A provider name without a service is skipped, not treated as the end of the list.
    if (!service)
        return search(index + 1, placement);

    return service->getVideos(userId_, placement)
        .otherwise(this, [] { return false; })
        .then(this, [=, this](bool found) {
            if (!found)
                return search(index + 1, placement);
            current_ = service;
            return resolvedWith(true);
        });
}

Promise<bool> VideosAPI::showVideo(const std::string& placement)
{
    // A local copy, because complete() and refuse() reset current_.
    VideosService* service = current_;
    if (!service)
        return resolvedWith(false);

    const auto failed = [=, this](const Err& error) {
        // A cancelled showing may still count, depending on how long it played; any other error
        // does not.
        return error.is(Err::CANCELLED) ? judgeClose(*service, placement) : refuse("show_error", placement);
    };
    beginBusy("show", placement, service->name());
    return guarded([&] { return service->showVideo(placement); })
        .then(
            this, [=, this] { return complete(placement); }, failed)
        .always(this, [this] { endBusy(); });
}

bool VideosAPI::complete(const std::string& placement)
{
    report("show_complete", placement);
    current_ = nullptr;
    // Saved before the signal goes out, so listeners already find the new completion time.
    journal().data.set("lastCompletion", TimeUtils::now());
    journal().save();
    signalVideoCompleted.dispatch();
    return true;
}

bool VideosAPI::judgeClose(const VideosService& service, const std::string& placement)
{
    const double played = service.playbackDuration();
    // Nothing was played, so this is reported as an error and not as an early close.
    if (played <= 0)
        return refuse("show_error", placement);
    // Reaching the minimum exactly is enough: with a minimum of 10, a duration of 10 is credited
    // and 9 is not. If credit on close is not allowed, the duration makes no difference.
    return creditOnCloseAllowed && played >= creditOnCloseMinTime ? complete(placement)
                                                                  : refuse("show_hidden", placement);
}

bool VideosAPI::refuse(const std::string& kind, const std::string& placement)
{
    report(kind, placement);
    current_ = nullptr;
    return false;
}

void VideosAPI::dispose()
{
    // The services go first, while the base they report to is still intact.
    for (const auto& service : services_)
        service->disposeGuarded();
    AdvertisingAPI::dispose();
}

} // namespace fc::multiplatform
