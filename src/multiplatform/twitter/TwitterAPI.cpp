/*
 * Builds the query of a prepared tweet and opens the page in a browser window. tweet() fills in
 * the defaults, and showTweetDialog() is the step that a subclass can replace.
 */
#include "multiplatform/twitter/TwitterAPI.h"

#include "multiplatform/ProductSettings.h"
#include "platform/runtime/Url.h"
#include "platform/runtime/Window.h"

namespace fc::multiplatform {

TwitterAPI::TwitterAPI(std::string viaDefault, std::string hashtagsDefault)
    : viaDefault(std::move(viaDefault)), hashtagsDefault(std::move(hashtagsDefault)), hostUrl(defaultHostUrl)
{}

Promise<> TwitterAPI::tweet(const std::string& text, const std::string& url, const std::string& via,
                            const std::string& hashtags, bool confirm)
{
    Url::Fields params{{"text", text}, {"url", url}};
    // An empty argument selects the default, so a caller cannot suppress a default that is set. If
    // both are empty, the field is left out.
    if (const std::string& account = via.empty() ? viaDefault : via; !account.empty())
        params.emplace_back("via", account);
    if (const std::string& tags = hashtags.empty() ? hashtagsDefault : hashtags; !tags.empty())
        params.emplace_back("hashtags", tags);
    return showTweetDialog(params, confirm);
}

Promise<> TwitterAPI::showTweetDialog(const Url::Fields& params, bool)
{
    // The promise resolves as soon as the page is requested and says nothing about whether a tweet
    // was sent.
    Window::current().openUrl(Url::withQuery(hostUrl + "intent/tweet", Url::encodeForm(params)));
    return resolved();
}

} // namespace fc::multiplatform
