/*
 * Speaks the game's protocol over real HTTP. call() builds on send(), which adds the session
 * fields, posts the form and parses the answer, and the record of the last login supplies the
 * session for later requests.
 */
#include "support/server/TestClient.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Url.h"
#include "server/core/Refusals.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>

namespace fc::test {

namespace {

httplib::Client clientFor(const std::string& hostUrl)
{
    httplib::Client client(hostUrl.substr(0, hostUrl.size() - 1));
    client.set_tcp_nodelay(true);
    client.set_read_timeout(120);
    return client;
}

} // namespace

TestClient::TestClient(std::string url, Record login) : hostUrl(std::move(url))
{
    login.set("firstConnection", true);
    record = call("POST /connect", std::move(login));
}

std::string TestClient::post(const std::string& path, const Record& fields) const
{
    Url::Fields form;
    // Absent values are left out of the form, as is `sid` in the first login, when there is no
    // record yet. Lists and records travel as JSON text.
    for (const auto& [name, value] : fields)
        if (!value.isNothing())
            form.emplace_back(name, value.isList() || value.isRecord() ? Json::stringify(value) : value.toText());
    const auto result = clientFor(hostUrl).Post(path, Url::encodeForm(form), "application/x-www-form-urlencoded");
    // A failed connection gives an empty body, which send() turns into an absent reply instead of
    // an exception.
    return result ? result->body : "";
}

std::string TestClient::get(const std::string& path) const
{
    const auto result = clientFor(hostUrl).Get(path);
    return !result ? "" : result->status == 200 ? result->body : std::to_string(result->status);
}

Value TestClient::send(const std::string& verbAndPath, Record fields)
{
    // "GET /polling" is posted to "/rest/polling" with the field `method` set to "GET"; the HTTP
    // verb itself is POST in each case.
    const std::size_t blank = verbAndPath.find(' ');
    fields.set("method", verbAndPath.substr(0, blank));
    fields.set("sid", record["sid"]);
    fields.set("qid", ++qid);
    Value reply = Json::tryParse(post("/rest" + verbAndPath.substr(blank + 1), fields)).value_or(Value());
    // The game knows what to do with each type of the server's list, and with no other.
    if (const std::string type = reply["error"]["message"].textOr(); !type.empty()) {
        EXPECT_NE(std::ranges::find(server::refusals::all, type), server::refusals::all.end())
            << verbAndPath << " was refused with " << type << ", which the server does not list";
    }
    return reply;
}

Value TestClient::call(const std::string& verbAndPath, Record fields)
{
    Value reply = send(verbAndPath, std::move(fields));
    if (!reply["data"].isRecord())
        throw std::runtime_error(verbAndPath + " gave " + Json::stringify(reply));
    return std::move(reply.slot("data"));
}

const Value& TestClient::login()
{
    // The record is replaced after call() has returned, so a login that throws leaves the old one
    // in place.
    return record = call("POST /connect", {{"c", record["c"]}, {"firstConnection", true}});
}

std::string TestClient::poll()
{
    Value types = Value::List();
    const Value reply = call("GET /polling", {{"pid", acknowledged_}});
    for (const Value& message : reply["polling"].list()) {
        types.push(message["type"]);
        // The last id goes out as `pid` with the next poll. An empty list leaves it as it was.
        acknowledged_ = message["id"].toInt();
    }
    return types.toText();
}

} // namespace fc::test
