/*
 * Serves small fixed HTML pages, plus a share page that echoes the text and url fields of its
 * request. All of them are registered in routes.pages and built by page() when they are asked for.
 */
#include "foundation/utils/StringUtils.h"
#include "server/features/Features.h"

#include <fmt/format.h>

// The plain pages that the game opens in the browser.
namespace fc::server {

namespace {

Page page(std::string_view title, const std::string& text)
{
    // The ampersands are replaced before htmlspecialchars runs; afterwards, the replacement would
    // also hit the entities it had written. Only the text is escaped, while the title goes in
    // twice as it stands.
    return {fmt::format("<!doctype html><meta charset=utf-8><title>{0}</title>"
                        "<body style='font: 18px sans-serif; max-width: 36em; margin: 3em auto'><h1>{0}</h1><p>{1}</p>",
                        title, StringUtils::htmlspecialchars(StringUtils::replaceAll(text, "&", "&amp;")))};
}

} // namespace

void addPages(Routes& routes)
{
    const auto add = [&routes](const char* path, const char* title, const char* text) {
        // Copies the pointers, not the characters, into a handler that outlives this call, so
        // title and text must be string literals or live as long.
        routes.pages[path] = [=](Request&) { return page(title, text); };
    };
    add("/support", "Support",
        "The game has sent its log to this server. Ask whoever runs the server for help, and tell them the ID at the "
        "foot of the options.");
    add("/forum", "Forum", "This server has no forum. Join a guild to talk with other managers.");
    add("/terms", "Terms of use",
        "Football Club is free to play. Its shop takes no real money. Be a good sport in the chat.");
    add("/privacy", "Privacy",
        "This server keeps your club, your messages and the game's error reports. Nothing is passed on to anyone "
        "else.");
    add("/store", "Football Club",
        "Thank you for playing. To update the game, fetch its newest sources and run scripts/play.");
    routes.pages["/intent/tweet"] = [](Request& request) {
        return page("Share (a stand-in: nothing is posted)",
                    request.fields["text"].textOr() + " " + request.fields["url"].textOr());
    };
}

} // namespace fc::server
