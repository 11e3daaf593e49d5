#pragma once

#include "foundation/localization/Lang.h"
#include "game/model/city/Currency.h"

#include <array>

namespace fc::game {

/// The game's texts, with its ways of writing durations, dates and large numbers. Times are milliseconds.
class GXLang : public Lang {
public:
    explicit GXLang(std::string language = "none", const Value& texts = {});

    void change(std::string language, const Value& texts) override;
    /// Warns of a missing text.
    std::string t(std::string_view key, const Value& params = {}) const override;

    /// In one or two units: "1m 5s".
    std::string time(double duration, bool ceil = false) const;
    /// In the largest unit of which there are at least two: "47h".
    std::string timeShort(double duration, bool ceil = false) const;
    std::string date(double timestamp) const;
    /// "1.23K", in every language.
    std::string numberShort(double value) const override;
    /// A production: "+1.20K/h".
    std::string perHour(double amount) const { return "+" + numberShort(amount) + "/" + t("lib.time.h"); }
    /// Premium in full, and the other currencies short.
    std::string amount(Currency::Kind kind, double value) const
    {
        return kind == Currency::PREMIUM ? number(value) : numberShort(value);
    }

    /// The game's filters for placeholders. "Time" takes a duration and "Money" an amount; "Player" takes a player's
    /// name and "Building" a building's type, each bare or in the model's record.
    Filters gameFilters() const;

private:
    void readSuffixes();

    /// From days to seconds.
    std::array<std::string, 4> suffixes_;
};

} // namespace fc::game
