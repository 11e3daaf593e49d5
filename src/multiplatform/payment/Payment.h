#pragma once

#include "foundation/meta/JsonFwd.h"
#include "platform/runtime/Value.h"

namespace fc::multiplatform {

/// One purchase that the game server has verified.
struct Payment {
    Payment() = default;
    /// For a purchase credited on the device, whose net revenue can only be estimated.
    Payment(std::string memberId, std::string serverId, double amount, double eurosTTC, std::string type);
    static const JsonTable<Payment>& jsonTable();

    std::string memberId;
    std::string serverId;
    double date = 0;
    /// Premium currency credited.
    double amount = 0;
    double eurosNET = 0;
    /// The price, taxes included.
    double eurosTTC = 0;
    /// The payment channel.
    std::string type;
    std::string txn;
    std::string pack;
    std::string abtest;
    /// The store's purchase record. It holds the signature, so it is masked wherever it is logged.
    Value rawData;

    double eurosNETCents() const { return eurosNET * 100; }
    Value trackingData() const;
};

} // namespace fc::multiplatform
