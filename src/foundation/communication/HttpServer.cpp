/*
 * Sends each call as a form POST through Http::request and turns the answer into a value or an
 * Err. A failed transport and a reply that is not JSON first take the shape of the server's own
 * error record, so that unwrapped() and toErr() treat them like a refusal.
 */
#include "foundation/communication/HttpServer.h"

#include "foundation/communication/Http.h"
#include "foundation/utils/ObjectUtils.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Utf8.h"

namespace fc::inline foundation {

namespace {

Value failure(const char* type)
{
    return Record{{"error", Record{{"message", type}}}};
}

// A reply that is no text has been decoded already, as with `amf`, and passes unchanged.
Value decoded(const Value& reply)
{
    return reply.isText() ? Json::tryParse(reply.text()).value_or(failure(Err::REQUEST_INVALID_DATA)) : reply;
}

Value unwrapped(const Value& reply)
{
    // Data of another shape is a reply spoilt on the way, which must not pass for an answer that says nothing.
    if (const Value& data = reply["data"]; data.isRecord() || data.isNull())
        return data;
    if (!reply["data"].isAbsent())
        throw Err(Err::REQUEST_INVALID_DATA);
    throw HttpServer::toErr((reply["error"].truthy() ? reply : failure(Err::REQUEST_NODATA_NOERROR))["error"]);
}

} // namespace

Promise<Value> HttpServer::request(const std::string& method, const std::string& uri, const Value& params,
                                   double timeout, bool root)
{
    // Parameters that hold nothing are left out before the merge, so they cannot displace a
    // default.
    Record given;
    for (const auto& [key, value] : params.record())
        if (!value.isNothing())
            given.set(key, value);
    const Value fields = ObjectUtils::merged({Record{{"method", Utf8::toUpper(method)}}, defaultParams, given});

    // With `root` nothing is unwrapped: even a failure record resolves the promise, and the caller
    // must look for `error` itself.
    return Http::request("POST", url + uri, fields, amf, timeout)
        .then(this, decoded, [] { return failure(Err::REQUEST_FAILED); })
        .then(this, [root](const Value& reply) { return root ? reply : unwrapped(reply); });
}

Err HttpServer::toErr(const Value& error)
{
    if (!error.isRecord())
        return error.toText();
    // The first key with a truthy value wins: {"text": "full", "error": "x"} gives "full".
    for (const char* key : {"message", "text", "error"})
        if (error[key].truthy())
            return {error[key].toText(), error["params"]};
    return {Json::stringify(error), {}};
}

} // namespace fc::inline foundation
