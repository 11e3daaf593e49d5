#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseAPI.h"
#include "platform/runtime/Url.h"

namespace fc::multiplatform {

/// Opens the tweet page in the browser with a prepared text.
class TwitterAPI : public ExternalBaseAPI {
public:
    explicit TwitterAPI(std::string viaDefault = {}, std::string hashtagsDefault = {});

    std::string viaDefault;
    /// Separated by commas.
    std::string hashtagsDefault;
    /// The host of the tweet page, ending in "/".
    std::string hostUrl;

    Promise<> tweet(const std::string& text, const std::string& url, const std::string& via = {},
                    const std::string& hashtags = {}, bool confirm = false);

protected:
    virtual Promise<> showTweetDialog(const Url::Fields& params, bool confirm);
};

} // namespace fc::multiplatform
