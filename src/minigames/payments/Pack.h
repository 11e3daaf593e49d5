#pragma once

#include "foundation/meta/JsonFwd.h"
#include "foundation/utils/TimeListener.h"
#include "platform/runtime/Signal.h"
#include "platform/runtime/Value.h"

namespace fc::multiplatform {
struct PaymentItem;
}

namespace fc::minigames {

/// Goods that are offered for real money, for a limited time.
class Pack {
public:
    /// The store item is found by its product id, or else by this price.
    std::string productId;
    std::string price;
    std::string name;
    std::string title;
    std::string theme;
    /// Records of the goods.
    std::vector<Value> content;
    /// The player has not seen it in the bank yet.
    bool isNew = true;
    /// Null until the packs are loaded, and when the store has none for it.
    std::shared_ptr<multiplatform::PaymentItem> item;
    TimeListener startTimeListener;
    TimeListener endTimeListener;
    Signal<> signalPurchased;

    /// Milliseconds from now, or NaN when never given: such a pack never starts, or never ends.
    double startTime() const { return startTimeListener.milliseconds(); }
    double endTime() const { return endTimeListener.milliseconds(); }
    void setStartTime(double milliseconds) { startTimeListener.setMilliseconds(milliseconds); }
    void setEndTime(double milliseconds) { endTimeListener.setMilliseconds(milliseconds); }

    bool isStarted() const { return startTime() <= 0; }
    bool isEnded() const { return endTime() <= 0; }
    bool isAvailable() const { return isStarted() && !isEnded(); }

    static const JsonTable<Pack>& jsonTable();
};

} // namespace fc::minigames
