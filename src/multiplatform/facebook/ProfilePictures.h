#pragma once

#include "foundation/promise/Promise.h"
#include "platform/runtime/Bitmap.h"

#include <map>

namespace fc::multiplatform {

/// Downloads profile pictures, once for each key, and keeps them.
class ProfilePictures : public Lifetime {
public:
    using Picture = std::shared_ptr<const Bitmap>;

    /// With a cache folder, which lies in storage, a picture is kept for later runs too. A time-out of 0 is none.
    explicit ProfilePictures(double timeout, std::string cacheFolder = {})
        : timeout_(timeout), cacheFolder_(std::move(cacheFolder))
    {}

    /// The address comes from outside, so only http and https are fetched.
    Promise<Picture> load(const std::string& key, const std::string& address);
    /// Fails the pending loads of the address.
    void cancel(const std::string& address);

private:
    struct Load {
        std::string address;
        Deferred<Picture> result;
    };

    Promise<Picture> fetch(const std::string& address);

    double timeout_;
    std::string cacheFolder_;
    std::map<std::string, Load> loads_;
};

} // namespace fc::multiplatform
