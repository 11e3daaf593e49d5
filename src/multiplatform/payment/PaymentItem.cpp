/*
 * Maps a shop item to and from JSON, manages its optional countdown, and reads or replaces the
 * number inside a localized price text. The countdown lives in a shared TimeListener that exists
 * only for timed items, with NaN standing for "no time" throughout. Both price methods find the
 * number with the same pattern, so they agree on which part of the text it is.
 */
#include "multiplatform/payment/PaymentItem.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeListener.h"
#include "platform/runtime/Numbers.h"

#include <fmt/format.h>

#include <regex>

namespace fc::multiplatform {

namespace {

/// Stores also group digits with the no-break spaces.
bool findNumber(const std::string& price, std::smatch& run)
{
    // A separator counts only when a digit follows, so the space before a currency sign stays
    // outside the run. The no-break spaces are alternatives of their own because they take several
    // bytes in UTF-8, and a bracket set matches one char at a time. A minus may stand on either
    // side.
    static const std::regex number("-?[0-9](?:(?:[.,' ]|\u00A0|\u202F)?[0-9])*-?");
    return std::regex_search(price, run, number);
}

} // namespace

const JsonTable<PaymentItem>& PaymentItem::jsonTable()
{
    using Item = PaymentItem;
    static const JsonTable<Item> table({{"loadedByStore", &Item::loadedByStore},
                                        {"id", &Item::id},
                                        {"price", &Item::price},
                                        {"quantity", &Item::quantity},
                                        {"bonus", &Item::bonus},
                                        {"bonusHH", &Item::bonusHH},
                                        {"uses", &Item::uses},
                                        {"special", &Item::special},
                                        {"tag", &Item::tag},
                                        {"discount", &Item::discount},
                                        {"image", &Item::image},
                                        {"placement", &Item::placement},
                                        {"hidden", &Item::hidden},
                                        {"startDate", &Item::startDate},
                                        {"endDate", &Item::endDate},
                                        {"packName", &Item::packName},
                                        {"packData", &Item::packData},
                                        {"priceInCurrency", &Item::priceInCurrency},
                                        {"priceCurrencyCode", &Item::priceCurrencyCode},
                                        {"trackingPrice", &Item::trackingPrice},
                                        {"trackingIsoCurrencyCode", &Item::trackingIsoCurrencyCode},
                                        {"unique", &Item::unique, &Item::setUnique},
                                        {"time", &Item::time, &Item::setTime}});
    return table;
}

std::shared_ptr<PaymentItem> PaymentItem::clone() const
{
    // The member-wise copy shares the original's countdown. It must be dropped before setTime(),
    // which would otherwise set the shared one. The time is read from the original, and for an
    // untimed item its NaN leaves the copy untimed.
    auto copy = std::make_shared<PaymentItem>(*this);
    copy->timeListener = nullptr;
    copy->setTime(time());
    return copy;
}

double PaymentItem::time() const
{
    return timeListener ? timeListener->milliseconds() : notANumber;
}

void PaymentItem::setTime(double milliseconds)
{
    // NaN leaves everything as it is: it creates no countdown and does not remove an existing one.
    if (std::isnan(milliseconds))
        return;
    if (!timeListener)
        timeListener = std::make_shared<TimeListener>();
    timeListener->setMilliseconds(milliseconds);
}

bool PaymentItem::isTimed() const
{
    return !std::isnan(time());
}

bool PaymentItem::isExpired() const
{
    // Comparisons with NaN are false, so an untimed item never expires.
    return time() <= 0;
}

double PaymentItem::getPriceValue() const
{
    std::smatch match;
    if (!findNumber(price, match))
        return notANumber;

    const std::string run = match.str();
    // For "1.234,56 €" the run is "1.234,56" and its last separator is the comma, which gives
    // "1234.56". Without a separator this is npos, which no index reaches, and the digits form a
    // whole number.
    const std::size_t decimalPoint = run.find_last_of(".,");
    std::string digits;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (i == decimalPoint)
            digits += '.';
        else if (run[i] >= '0' && run[i] <= '9')
            digits += run[i];
    }
    // The loop dropped the sign, so it is looked up in the run again: "5.00-" gives -5.
    return run.find('-') == run.npos ? parseFloat(digits) : -parseFloat(digits);
}

std::string PaymentItem::getPriceWithValue(const Value& value) const
{
    std::smatch match;
    if (!findNumber(price, match))
        return price;
    // A number is written with two decimals and a point, anything else as its own text. With the
    // price "9.99 €", the value 4.5 gives "4.50 €". The run includes any minus, so the old sign
    // goes with it.
    const std::string number =
        value.isNumber() ? fmt::format("{:.2f}", roundHalfUp(value.toNumber() * 100) / 100) : value.toText();
    return match.prefix().str() + number + match.suffix().str();
}

} // namespace fc::multiplatform
