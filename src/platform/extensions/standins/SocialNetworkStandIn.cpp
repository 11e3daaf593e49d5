#include "platform/extensions/standins/SocialNetworkStandIn.h"

#include <ranges>

namespace fc::extensions {

namespace {

const Failure unavailable{"The social network did not answer.", 1};

Value::List splitAtCommas(const std::string& text)
{
    Value::List items;
    for (const auto item : std::views::split(text, ','))
        items.emplace_back(std::string(item.begin(), item.end()));
    return items;
}

} // namespace

void SocialNetworkStandIn::authenticate(const std::string& readScope, Reply<> reply)
{
    if (!account)
        account = StandInAccount::from(lastingSecret("socialAccount"));
    const auto accepted = [this, readScope, reply] { openSession(readScope, reply); };
    const std::string name = plain(account->name);
    confirm(loginOutcome, say("lib.fb.sheet.login", "Log in as <b>" + name + "</b>?", Record{{"name", name}}),
            say("lib.fb.sheet.loginButton", "Log in"), accepted, reply.failed);
}

void SocialNetworkStandIn::openSession(const std::string& scope, const Reply<>& reply)
{
    post(StandInAccount::tokenPath, account->tokenRequest("facebook"), [this, scope, reply](const Value& issued) {
        token_ = issued["token"].text();
        expiry_ = issued["expires"].numberOr(0);
        if (token_.empty())
            return reply.failed(unavailable);
        grant(scope);
        reply.succeeded();
    });
}

void SocialNetworkStandIn::logout()
{
    token_.clear();
    expiry_ = 0;
    permissions_.clear();
    answer(Outcome::succeed, {.succeed = [this] { signalLoggedOut.dispatch(); }});
}

void SocialNetworkStandIn::requestReadPermissions(const std::string& names, Reply<> reply)
{
    const auto accepted = [this, names, reply] {
        grant(names);
        reply.succeeded();
    };
    confirm(permissionsOutcome,
            say("lib.fb.sheet.permissions", "The game asks for: " + plain(names), Record{{"names", plain(names)}}),
            say("lib.fb.sheet.allow", "Allow"), accepted, reply.failed);
}

void SocialNetworkStandIn::requestPublishPermissions(const std::string& names, Reply<> reply)
{
    requestReadPermissions(names, std::move(reply));
}

void SocialNetworkStandIn::grant(const std::string& names)
{
    for (const Value& name : splitAtCommas(names))
        permissions_.insert(name.text());
}

void SocialNetworkStandIn::showRequestDialog(const std::string& message, const std::string&,
                                             const std::string& recipients, Reply<Value> reply)
{
    const auto accepted = [recipients, reply] { reply.succeeded(Record{{"to", splitAtCommas(recipients)}}); };
    confirm(dialogOutcome, plain(message), say("lib.fb.requests.send", "Send request"), accepted, reply.failed);
}

void SocialNetworkStandIn::showShareDialog(const Share& share, Reply<Value> reply)
{
    const auto accepted = [reply] { reply.succeeded(Record{{"completionGesture", "post"}}); };
    confirm(dialogOutcome, "<b>" + plain(share.title) + "</b><br>" + plain(share.message), say("lib.fb.share", "Share"),
            accepted, reply.failed);
}

void SocialNetworkStandIn::getAdvertisingId(Callback<void(const std::string&)> given)
{
    answer(Outcome::succeed, {.succeed = [given] { given(lastingSecret("socialAdvertisingId")); }});
}

void SocialNetworkStandIn::confirm(Outcome outcome, const std::string& text, const std::string& button,
                                   std::function<void()> accepted, const Callback<void(const Failure&)>& refused)
{
    ask(outcome,
        {say("lib.fb.sheet.title", "Stand-in social network"),
         text + "<br><br>" + say("lib.fb.sheet.note", "This network is a stand-in:<br>no real one is contacted."),
         {button, say("lib.general.cancel", "Cancel")}},
        {.succeed = std::move(accepted),
         .fail = [refused] { refused(unavailable); },
         .cancel = [refused] { refused({"cancelled"}); }});
}

} // namespace fc::extensions
