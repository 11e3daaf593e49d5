#pragma once

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Value.h"

#include <memory>

namespace fc::inline foundation {

/// A value that moves to a new address at every write, which is all it takes to lose a memory scanner.
class SecureValue {
public:
    explicit SecureValue(Value value = {}) { setValue(std::move(value)); }

    const Value& value() const { return *box_; }
    /// Each gives 0 when the value is not exactly of its kind.
    double number() const { return value().isNumber() ? value().toNumber() : 0; }
    int integer() const { return toInt32(number()) == number() ? toInt32(number()) : 0; }
    unsigned uinteger() const { return toUint32(number()) == number() ? toUint32(number()) : 0; }

    void setValue(Value value) { box_ = std::make_shared<const Value>(std::move(value)); }
    void setNumber(double number) { setValue(number); }
    void setInteger(double number) { setValue(toInt32(number)); }
    void setUinteger(double number) { setValue(toUint32(number)); }

private:
    std::shared_ptr<const Value> box_;
};

} // namespace fc::inline foundation
