/*
 * Checks what a request looks like on the wire and how each kind of reply becomes a value or an
 * error type, against a server started by the fixture. Requests through rest go below the host's
 * rest path, add the session field and unpack a JSON envelope, while Http::request works on a bare
 * address. A test sets its routes on host before sending, then usually reads the result through
 * outcome, which puts an exclamation mark before an error type so that one string comparison
 * covers success and failure.
 */
#include "foundation/communication/Http.h"
#include "foundation/communication/HttpServer.h"
#include "foundation/log/Log.h"
#include "support/http/TestHttpServer.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

struct HttpTest : testing::Test, TestLoop {
    // Must stay declared before rest, whose address is built from host.url() when the members are
    // initialised in order.
    TestHttpServer host;
    HttpServer rest{host.url() + "rest", Record{{"sid", "session"}}};

    /// The value as text, or the error type.
    std::string outcome(const Promise<Value>& promise)
    {
        // The loop must run first, since reason() is read for whatever has not resolved.
        settle();
        return promise.resolved() ? promise.value().toText() : "!" + promise.reason().message;
    }
};

TEST_F(HttpTest, EveryRequestIsAFormPostWithItsVerbInAField)
{
    host.onRest("/rest/teams", [](const auto&) { return Record{{"data", Record{{"name", "é"}}}}; });
    rest.amf = true;
    const auto reply =
        rest.request("get", "/teams", Record{{"name", "a&b=é"}, {"gone", nullptr}, {"more", Record{{"n", 1}}}});
    settle();
    EXPECT_EQ(reply.value()["name"], "é");
    const auto request = host.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    // The lower-case verb arrives as GET in the method field, the null field is left out, the
    // nested record travels as JSON text and the amf flag is sent as 1. The name with & and = must
    // come back as one field.
    EXPECT_EQ(request.fields,
              (Record{{"method", "GET"}, {"sid", "session"}, {"name", "a&b=é"}, {"more", R"({"n":1})"}, {"amf", "1"}}));
}

TEST_F(HttpTest, TheEnvelopeGivesItsDataOrItsError)
{
    // A null data is a valid answer, but text or a list in its place is refused. A body with
    // neither data nor error gets its own type, and one that is not JSON counts as invalid data.
    const std::string cases[][2] = {{R"({"data":null})", "null"},
                                    {R"({"data":"ok"})", "!request.invalidData"},
                                    {R"({"data":[1]})", "!request.invalidData"},
                                    {R"({"error":"cancelled"})", "!cancelled"},
                                    {"{}", "!request.nodata.noerror"},
                                    {"[1]", "!request.nodata.noerror"},
                                    {"<html>", "!request.invalidData"}};
    for (const auto& [body, expected] : cases) {
        host.serve("/rest/x", body);
        EXPECT_EQ(outcome(rest.request("POST", "/x")), expected);
    }
    // An error may also be an object: its message becomes the error type and its params stay
    // readable on the reason.
    host.serve("/rest/x", R"({"error":{"message":"money","params":{"missing":5}}})");
    const auto refused = rest.request("POST", "/x");
    EXPECT_EQ(outcome(refused), "!money");
    EXPECT_EQ(refused.reason().params()["missing"], 5);
    // A gateway's page in JSON, or in the envelope, is no word of the server's: the host failed.
    for (const char* page : {R"({"message":"Bad Gateway"})", R"({"data":{}})", R"({"error":"cancelled"})"}) {
        host.serve("/rest/x", page, 502);
        EXPECT_EQ(outcome(rest.request("POST", "/x")), "!request.failed") << page;
    }

    rest.amf = true;
    EXPECT_EQ(outcome(rest.request("POST", "/nowhere")), "!request.failed");
}

TEST_F(HttpTest, ATimeOutRejectsAndTheLateReplyChangesNothing)
{
    host.serve("/slow", "late");
    host.hold();
    waitsForAnswers = false;
    const auto reply = Http::request("GET", host.url() + "slow", {}, false, 5000);
    // Time moves only once the request has reached the server, so the time-out runs against a
    // request really under way.
    waitUntil([&] { return !host.requests().empty(); });
    // 4999 ms leave the promise open and the next one ends it, which pins the limit at exactly
    // 5000. The answer is released only after that and must not replace the rejection.
    advance(4999);
    EXPECT_FALSE(reply.completed());
    advance(1);
    host.release();
    waitsForAnswers = true;
    EXPECT_EQ(outcome(reply), "!timeout");
}

TEST_F(HttpTest, OnlyWebAddressesAreFollowed)
{
    // A redirect to a file address fails as ioError, while the same address asked for directly
    // fails as error.
    host.on("/away", [](const auto&) { return TestHttpServer::Reply{"", 302, "file:///etc/passwd"}; });
    EXPECT_EQ(outcome(Http::request("GET", host.url() + "away")), "!ioError");
    EXPECT_EQ(outcome(Http::request("GET", "file:///etc/passwd")), "!error");
}

TEST_F(HttpTest, ARefusedConnectionIsLoggedWithoutItsSecrets)
{
    host.stop();
    // The word "hush" stands in the query, a plain field, a nested field and JSON text with an
    // escaped quote and a comma, so a mask that ended too early would leave part of it behind.
    // "Ann" must survive, which shows that the fields were logged at all.
    const Record fields{{"c", "hush"},
                        {"pseudo", "Ann"},
                        {"deep", Record{{"deviceId", "hush"}, {"json", R"({"purchaseToken": "hu\"sh, hush"})"}}}};
    EXPECT_EQ(outcome(rest.request("POST", "/connect?a=1&access_token=hush", fields)), "!request.failed");
    // Secrets must also be masked inside a list in an error's params.
    Log::instance().error(Err("failed", Record{{"list", Value::List{Record{{"signature", "hush"}}}}}));

    EXPECT_NE(Log::traces().find("Ann"), std::string::npos);
    for (const char* secret : {"hush", "session"})
        EXPECT_EQ(Log::traces().find(secret), std::string::npos) << Log::traces();
}

} // namespace
} // namespace fc::test
