#pragma once

#include "platform/runtime/Value.h"

#include <functional>
#include <map>

namespace fc::inline foundation {

/// Every text shown to the player, in one language.
///
/// A text may hold placeholders: "{name}" takes a parameter, "{name:Number}" passes it through a filter, and
/// "{some.key:Lang}" takes another text of the table.
class Lang {
public:
    using Filters = std::map<std::string, std::function<std::string(const Value&)>>;

    explicit Lang(std::string language = "none", const Value& texts = {});
    Lang(const Lang&) = delete;
    Lang& operator=(const Lang&) = delete;
    virtual ~Lang() = default;

    /// The two letters of the system's language.
    static std::string deviceLanguage();
    const std::string& language() const { return language_; }

    /// Replaces the whole table. The filters stay.
    virtual void change(std::string language, const Value& texts);
    /// Adds or replaces filters. "Number", "NumberShort" and "Time" are there from the start.
    void setFilters(const Filters& filters);

    bool has(std::string_view key) const { return texts_.contains(key); }
    /// A key that is missing or empty gives "!{key}".
    virtual std::string t(std::string_view key, const Value& params = {}) const;
    /// The fallback stands in for a missing key.
    std::string st(std::string_view fallback, std::string_view key, const Value& params = {}) const;

    std::string number(double value) const;
    virtual std::string numberShort(double value) const;

    /// Hears of every key that t() did not find, so that tests can insist on there being none.
    static inline std::function<void(std::string_view key)> missingListener;

protected:
    /// Fills the placeholders of a text.
    std::string filter(const std::string& text, const Value& params) const;

private:
    std::string fill(const std::string& name, const std::string& filterName, const Value& params) const;
    std::string_view textOr(std::string_view key, std::string_view fallback) const;

    std::string language_;
    std::map<std::string, std::string, std::less<>> texts_;
    Filters filters_;
    /// How deep texts are looking up other texts just now.
    mutable int nesting_ = 0;
    /// How many other texts the text being filled has taken so far.
    mutable int textsTaken_ = 0;
};

} // namespace fc::inline foundation
