/*
 * Hands out one shared promise for each key and gets the bitmap behind it from the cache folder or
 * the web. load() records a Deferred in loads_ and settles it from the outcome of fetch(), while
 * cancel() rejects those Deferreds by address. A rejected entry doesn't block its key, because the
 * next load() replaces it.
 */
#include "multiplatform/facebook/ProfilePictures.h"

#include "foundation/communication/Http.h"
#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"
#include "platform/runtime/Crypto.h"
#include "platform/runtime/Url.h"

namespace fc::multiplatform {

namespace {

Log& logger = Log::named("multiplatform.ProfilePictures");

ProfilePictures::Picture decode(std::string_view file)
{
    return std::make_shared<const Bitmap>(PictureDecoder::installed().decode(file));
}

} // namespace

Promise<ProfilePictures::Picture> ProfilePictures::load(const std::string& key, const std::string& address)
{
    // A pending or finished load is shared, and only a rejected one is tried again. The key alone
    // decides; the address isn't compared.
    if (const auto known = loads_.find(key); known != loads_.end() && !known->second.result.promise().rejected())
        return known->second.result.promise();

    const Deferred<Picture> result;
    // Stored before fetching, so that a second call for the key finds this load and doesn't start
    // another.
    loads_[key] = {address, result};
    // A bitmap without pixels counts as a failure, so it isn't kept as the key's picture.
    const auto loaded = [result](const Picture& picture) {
        if (picture->pixels.empty())
            result.reject(Err::INVALID_DATA);
        else
            result.resolve(picture);
    };
    // Whatever made fetch() fail, even its INVALID_DATA for an address that isn't a web one,
    // reaches the caller as FACEBOOK_PICTURE_FAILED.
    fetch(address).then(this, loaded, [result] { result.reject(Err::FACEBOOK_PICTURE_FAILED); });
    return result.promise();
}

// Several keys may share an address, so the whole map is searched. Only the promises are failed;
// the request itself isn't touched here.
void ProfilePictures::cancel(const std::string& address)
{
    for (const auto& [key, load] : loads_)
        if (load.address == address)
            load.result.reject(Err::FACEBOOK_PICTURE_FAILED);
}

Promise<ProfilePictures::Picture> ProfilePictures::fetch(const std::string& address)
{
    if (!Url::isWeb(address))
        return rejectedWith(Err::INVALID_DATA);

    // Naming the file after a digest keeps any address inside the folder. A damaged file is downloaded again.
    std::optional<Files::Path> file;
    if (!cacheFolder_.empty())
        file = Files::storage(cacheFolder_ + Crypto::sha256Hex(address));
    if (Picture cached; file && Files::exists(*file) && !attempt([&] { cached = decode(Files::read(*file)); }))
        return resolvedWith(cached);

    // Decoding comes before saving, so a body that makes decode() throw never reaches the folder.
    // The file gets the body as received, and a failed write costs only a warning, since the
    // picture is already in hand.
    return Http::request("GET", address, {}, false, timeout_).then(this, [file](const Value& body) {
        Picture picture = decode(body.text());
        if (file)
            if (const auto failure = attempt([&] { Files::write(*file, body.text()); }))
                logger.warn("fetch: saving failed", *failure);
        return picture;
    });
}

} // namespace fc::multiplatform
