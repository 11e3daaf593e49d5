#include "platform/extensions/standins/StandIn.h"

#include "platform/runtime/Crypto.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/NamedStore.h"
#include "platform/runtime/ProtectedStore.h"

namespace fc::extensions {

namespace {

/// The boot waits for one of these requests, so a host that hangs is not given long.
constexpr double hostTimeout = 4000;
constexpr std::size_t secretBytes = 24;

} // namespace

void StandIn::answer(Outcome outcome, Answers answers) const
{
    if (outcome == Outcome::silent)
        return;
    const bool cancels = answers.cancel && (outcome == Outcome::cancel || !answers.fail);
    const bool succeeds = outcome == Outcome::natural || outcome == Outcome::succeed;
    if (auto& given = succeeds ? answers.succeed : cancels ? answers.cancel : answers.fail)
        Loop::current().nextTick(&self_, std::move(given));
}

void StandIn::ask(Outcome outcome, const Presenter::Sheet& sheet, Answers answers) const
{
    if (outcome != Outcome::natural)
        return answer(outcome, std::move(answers));
    const auto pressed = [answers](std::size_t button) { button == 0 ? answers.succeed() : answers.cancel(); };
    presenter().showSheet(sheet, {&self_, pressed});
}

void StandIn::post(const std::string& path, const Url::Fields& fields, std::function<void(const Value&)> done) const
{
    HttpClient::current().send(&self_, {hostUrl() + path, Url::encodeForm(fields), hostTimeout},
                               [done = std::move(done)](const HttpResponse& response) {
                                   done(response.succeeded() ? Json::tryParse(response.body) : std::nullopt);
                               });
}

Record StandIn::readStore(const std::string& name) const
{
    try {
        return NamedStore::read(folder_, name);
    } catch (const std::runtime_error& error) {
        presenter().log("couldn't read " + name + ": " + error.what());
        return {};
    }
}

void StandIn::writeStore(const std::string& name, const Value& contents) const
{
    try {
        NamedStore::write(folder_, name, contents);
    } catch (const FileError& error) {
        presenter().log("couldn't write " + name + ": " + error.what());
    }
}

std::string StandIn::lastingSecret(const std::string& name)
{
    ProtectedStore& store = ProtectedStore::installed();
    if (auto kept = store.get(name))
        return *kept;
    std::string made = Crypto::randomHex(secretBytes);
    store.set(name, made);
    return made;
}

std::string StandIn::plain(std::string_view text)
{
    std::string escaped;
    for (const char character : text)
        escaped += character == '<' ? "&lt;" : character == '&' ? "&amp;" : std::string(1, character);
    return escaped;
}

} // namespace fc::extensions
