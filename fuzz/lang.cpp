// The language's placeholders and filters. Each line of the input is a text of the table, under the keys "a", "b",
// ... in turn; every text is then filled with parameters of each kind.

#include "foundation/localization/Lang.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fc;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    Record texts;
    std::vector<std::string> keys;
    for (char key = 'a'; !input.empty() && key <= 'z'; ++key) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        keys.emplace_back(1, key);
        texts.set(keys.back(), std::string(input.substr(0, end)));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    // The second, third and fourth texts also stand for the marks of numbers.
    const std::array marks{"lib.number.decimal", "lib.number.separator", "lib.number.k"};
    for (std::size_t i = 0; i < marks.size() && i + 1 < keys.size(); ++i)
        texts.set(marks[i], texts[keys[i + 1]]);

    const Lang lang("en", texts);
    const Value params = Record{{"n", 1234567.891},
                                {"big", 1e300},
                                {"tiny", -4.9e-324},
                                {"nan", std::numeric_limits<double>::quiet_NaN()},
                                {"inf", -std::numeric_limits<double>::infinity()},
                                {"int", std::numeric_limits<int>::min()},
                                {"s", keys.empty() ? std::string() : texts[keys[0]].text()},
                                {"l", Value::List{1, "two", Record{{"three", 3}}}},
                                {"a", Value()}};
    for (const std::string& key : keys) {
        const std::string filled = lang.t(key, params);
        // A text may take others, and they others again, but only so far.
        if (filled.size() > (size + 64) * 4096)
            std::abort();
    }
    lang.number(texts["a"].toNumber());
    lang.numberShort(texts["a"].toNumber());
    return 0;
}
