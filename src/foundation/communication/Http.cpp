#include "foundation/communication/Http.h"

#include "foundation/log/Log.h"
#include "platform/runtime/Amf.h"
#include "platform/runtime/DecodeError.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Url.h"

namespace fc::inline foundation::Http {

namespace {

Log& logger = Log::named("communication.Http");

std::string encodeFields(const Value& data, bool amf)
{
    if (data.isNothing() || data.isText())
        return data.text();
    Url::Fields fields;
    for (const auto& [key, value] : data.record())
        fields.emplace_back(key, value.isRecord() || value.isList() ? Json::stringify(value) : value.toText());
    if (amf)
        fields.emplace_back("amf", "1");
    return Url::encodeForm(fields);
}

/// A request on its way, with all that the log says about it.
struct Exchange {
    std::string method;
    std::string url;
    Value data;
    bool amf;
    Deferred<Value> reply;

    void warn(const char* line, const char* type) const
    {
        logger.warn(line, method, url, data);
        reply.reject(type);
    }

    void operator()(HttpResponse response) const
    {
        if (response.failure == HttpResponse::Failure::timeout)
            return warn("request: timeout", Err::TIMEOUT);
        if (response.failure == HttpResponse::Failure::network) {
            logger.error("request: IOErrorEvent", method, url, data, response.error);
            return reply.reject({"ioError", response.error});
        }
        // A gateway or a proxy answers for a host that it could not reach, in a page of its own, and that page may well
        // be JSON: read as the server's answer, it would pass for one that says nothing went wrong.
        if (response.status < 200 || response.status >= 300) {
            logger.warn("request: status", method, url, data, response.status);
            return reply.reject({Err::HTTP_STATUS, Record{{"status", response.status}}});
        }
        if (!amf)
            return reply.resolve(std::move(response.body));
        try {
            Value decoded = Amf::decode(response.body);
            decoded.truthy() ? reply.resolve(std::move(decoded)) : warn("request: amf data null", "data_null");
        } catch (const DecodeError&) {
            warn("request: bad amf", "bad_amf");
        }
    }
};

} // namespace

Promise<Value> request(const std::string& method, const std::string& url, const Value& data, bool amf, double timeout)
{
    if (DEBUG_LOG_REQUESTS)
        logger.debug("request:", method, url, data, timeout);
    if ((method != "GET" && method != "POST") || !Url::isWeb(url)) {
        logger.error("request: load failed", method, url, data);
        return rejectedWith({"error", "Only GET and POST, to http and https addresses, can be sent"});
    }

    HttpRequest request{.url = url, .timeout = timeout};
    if (std::string fields = encodeFields(data, amf); method == "POST")
        request.form = std::move(fields);
    else if (!fields.empty())
        request.url = Url::withQuery(url, fields);

    const Exchange exchange{method, url, data, amf};
    HttpClient::current().send(Owner::forever(), request, exchange);
    return exchange.reply.promise();
}

} // namespace fc::inline foundation::Http
