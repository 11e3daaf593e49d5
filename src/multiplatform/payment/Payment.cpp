/*
 * Fills in a purchase that was credited on the device and maps payments to JSON, which is also the
 * form used for tracking.
 */
#include "multiplatform/payment/Payment.h"

#include "foundation/meta/JsonTable.h"

namespace fc::multiplatform {

namespace {
/// What is left of a price after taxes and the store's share, roughly.
constexpr double netShare = 0.5;
} // namespace

// The net amount is worked out from the parameter, not from the member of the same name, which is
// declared later and isn't set yet at that point. A price of 9.99 gives eurosNET 4.995, hence
// 499.5 from eurosNETCents(). The date, txn, pack, abtest and rawData keep their defaults.
Payment::Payment(std::string memberId, std::string serverId, double amount, double eurosTTC, std::string type)
    : memberId(std::move(memberId)),
      serverId(std::move(serverId)),
      amount(amount),
      eurosNET(eurosTTC * netShare),
      eurosTTC(eurosTTC),
      type(std::move(type))
{}

const JsonTable<Payment>& Payment::jsonTable()
{
    // Built once, on the first call. The strings are the keys in the JSON, so renaming one changes
    // the format.
    static const JsonTable<Payment> table({{"memberId", &Payment::memberId},
                                           {"serverId", &Payment::serverId},
                                           {"date", &Payment::date},
                                           {"amount", &Payment::amount},
                                           {"eurosNET", &Payment::eurosNET},
                                           {"eurosTTC", &Payment::eurosTTC},
                                           {"type", &Payment::type},
                                           {"txn", &Payment::txn},
                                           {"pack", &Payment::pack},
                                           {"abtest", &Payment::abtest},
                                           {"rawData", &Payment::rawData}},
                                          {"amount", "type", "pack", "abtest", "rawData"});
    return table;
}

// Uses the same table as any other reading or writing, so a field added there is open to tracking
// too.
Value Payment::trackingData() const
{
    return jsonTable().write(*this);
}

} // namespace fc::multiplatform
