#pragma once

#include "foundation/promise/Promise.h"

/// One HTTP request with form fields.
namespace fc::inline foundation::Http {

inline bool DEBUG_LOG_REQUESTS = true;
inline bool DEBUG_LOG_RESPONSES = true;

/// `data` is a record of fields, a text that is sent as it is, or nothing. The promise gives the reply's text, or with
/// `amf` the decoded value. It rejects with "timeout", "ioError", "httpStatus" (a status other than success, with
/// `status`), "data_null", "bad_amf" or "error". A time-out of 0 milliseconds is none.
Promise<Value> request(const std::string& method, const std::string& url, const Value& data = {}, bool amf = false,
                       double timeout = 0);

} // namespace fc::inline foundation::Http
