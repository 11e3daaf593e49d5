/*
 * Checks the text helpers: number and duration formats, BBCode, addresses, player names, joined
 * sentences and the placeholders of localized texts. Most tests hand pairs of actual and expected
 * text to one comparing helper. Many cases use letters of several bytes or invisible characters,
 * because lengths and trimming must work on characters and not on bytes.
 */
#include "foundation/localization/Lang.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/DecodeError.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// A mismatch does not stop the loop, so one run reports all wrong pairs of a list.
void expectAll(Cases cases)
{
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(StringUtilsTest, FormatsNumbersAndFitsTexts)
{
    using namespace StringUtils;
    // The short form cuts and does not round up, so 999999 stays 999.99K, and M is its largest
    // unit here. The double nearest to 1.005 lies just below it and rounds to 1, while 0.125 is
    // exact and goes up. Padding counts the sign, and truncation counts its three dots: 3 letters
    // + 3 dots = 6.
    expectAll({{numberFormat(-1234567), "-1,234,567"},
               {numberFormat(1234.5, ",", "."), "1.234,5"},
               {numberFormat(999), "999"},
               {numberFormatShort(12.5), "12.50"},
               {numberFormatShort(12.005), "12"},
               {numberFormatShort(1050), "1.05K"},
               {numberFormatShort(999999), "999.99K"},
               {numberFormatShort(-2.5e9), "-2500M"},
               {roundNumber(0.125), "0.13"},
               {roundNumber(1.005), "1"},
               {padNumber(-5, 3), "-05"},
               {truncate("ééééééé", 6), "ééé..."},
               {normalize("é", 3, "."), "é.."},
               {ucfirst("école"), "École"}});
}

TEST(StringUtilsTest, BBCodeKeepsTheSchemeAndCannotLeaveAnAttribute)
{
    using StringUtils::BBCodeToHTML;
    // The colour tag is turned into HTML for the hex value, while the one with a name stays as
    // typed. Quotes in a link are escaped, so the text after them remains part of the address.
    expectAll({{BBCodeToHTML("[B]a[/b]<\n[color=#00ff00]b[/color][color=red]c[/color]"),
                R"(<b>a</b>&lt;<br/><font color="#00ff00">b</font>[color=red]c[/color])"},
               {BBCodeToHTML(R"([url=https://a/" onclick="x]go[/url])"),
                R"(<a href="https://a/&quot; onclick=&quot;x" target="_blank">go</a>)"},
               {BBCodeToHTML("[img]javascript:x[/img]"), "[img]javascript:x[/img]"}});
}

TEST(StringUtilsTest, TakesAddressesApart)
{
    // In x=1=2 the part after the second equals sign is dropped, and the empty piece between the
    // two ampersands makes no parameter.
    const auto link = StringUtils::parseUrl("app://open/city?x=1=2&&y=a%20b");
    EXPECT_EQ(link.scheme + " " + link.path, "app open/city");
    EXPECT_EQ(link.params, (Record{{"x", "1"}, {"y", "a b"}}));
    // An escape that is not hexadecimal throws; it is not passed through as text.
    EXPECT_THROW(StringUtils::parseUrl("a?x=%zz"), DecodeError);
    EXPECT_EQ(StringUtils::addParametersToUrl("a", {{"x", 1}, {"y", "b"}}), "a?x=1&y=b");
}

TEST(StringUtilsTest, KeepsANameWithoutTheBlanksAroundIt)
{
    const auto kept = [](std::string_view typed) { return StringUtils::keptName(typed, 3, 5).value_or("refused"); };
    // Length is taken after trimming, from 3 to 5 characters: "ééééé" passes with its ten bytes, "
    // ab  " counts as 2. The no-break spaces do not count either, or that name would have 4. The
    // literal with \x7F is split because the c after it would be read as another hex digit.
    expectAll({{kept(" Köln\t"), "Köln"},
               {kept("a b"), "a b"},
               {kept("ééééé"), "ééééé"},
               {kept("  ab  "), "refused"},
               {kept("\u00A0ab\u00A0"), "refused"},
               {kept("abcdef"), "refused"},
               {kept("   "), "refused"},
               {kept("a\nbc"), "refused"},
               {kept("ab\x7F"
                     "c"),
                "refused"}});
}

TEST(StringUtilsTest, JoinsALeadAndItsTextAsSentences)
{
    using StringUtils::joinSentences;
    // A lead that ends its own sentence, also with the Arabic question mark, takes a space; one
    // without an end mark takes a colon, which is not doubled after "Note:".
    expectAll({{joinSentences("The purchase did not go through.", "Something went wrong."),
                "The purchase did not go through. Something went wrong."},
               {joinSentences("Accepting requests failed", "Something went wrong."),
                "Accepting requests failed: Something went wrong."},
               {joinSentences("Warum? ", "Etwas."), "Warum? Etwas."},
               {joinSentences("\u0686\u0631\u0627\u061F", "\u0645."), "\u0686\u0631\u0627\u061F \u0645."},
               {joinSentences("Note:", "a"), "Note: a"},
               {joinSentences("", "Something went wrong."), "Something went wrong."}});
}

TEST(StringUtilsTest, RefusesANameThatShowsNothingOrReordersTheTextAroundIt)
{
    const auto kept = [](std::string_view typed) { return StringUtils::keptName(typed, 3, 5).value_or("refused"); };
    // Persian joins or parts its letters with zero-width characters, and accents or emoji may follow a letter.
    expectAll({{kept("\u0645\u06CC\u200C\u0631\u0648"), "\u0645\u06CC\u200C\u0631\u0648"},
               {kept("ab\u200Bc"), "ab\u200Bc"},
               {kept("a\u200F\u05D0b"), "a\u200F\u05D0b"}});
    // Each of these has three or four characters, so the length as typed is not the reason for the
    // refusal. They are invisible throughout, or hold a direction control, a control character or
    // a line separator.
    for (const char* refused :
         {"\u200B\u200B\u200B", "\u00AD\u2060\uFEFF", "\u3164\u3164\u3164", "\u2800\u2800\u2800", "ab\u202Ec",
          "\u202Aabc", "ab\u2067c", "ab\u2069c", "a\u0085bc", "ab\u009Bc", "ab\u2028c"})
        EXPECT_EQ(kept(refused), "refused") << Value(refused);
}

TEST(TimeFormatTest, WritesDurations)
{
    using namespace TimeUtils;
    // Hours run past 24 in time, while clock splits off days. The unknown {x} vanishes, and {ms is
    // filled though its brace is never closed. The clock cuts fractions: 59999 ms is still 00:59.
    expectAll({{TimeUtils::time(125 * HOUR), "125:00:00"},
               {TimeUtils::time(-65000, "{m}:{s}{x}"), "-01:05"},
               {TimeUtils::time(125430, "{M}:{s}.{cs} {ms"), "02:05.43 430"},
               {TimeUtils::clock(59999), "00:59"},
               {TimeUtils::clock(DAY + 61000), "1d 00:01:01"},
               {TimeUtils::clock(1234, true), "00:01.234"},
               {TimeUtils::clock(65000, false, false), "01"}});
}

TEST(LangTest, FillsPlaceholdersThroughFilters)
{
    Lang lang("fr", Record{{"hello", "Salut {name} !"},
                           {"rich", "{n:Number} {n:NumberShort} {n:Odd} {a b} {} {hello:Lang}"},
                           {"empty", ""},
                           {"self", "{self:Lang}"},
                           {"failing", "{n} {n:Fail}"},
                           {"lib.number.separator", " "}});
    // One throwing filter returns the whole text unfilled, including the {n} before it.
    lang.setFilters({{"Fail", [](const Value&) -> std::string { throw Value(); }}});
    const Record params{{"name", "{n}"}, {"n", 1234}};
    // A filled value is not filled again, so the name "{n}" appears as it is. An unknown filter
    // leaves the plain value, and the fallback of st serves a missing key but not an empty text.
    expectAll({{lang.t("hello"), "Salut \u00A0!"},
               {lang.t("rich", params), "1\u00A0234 1.23k 1234 {a b} {} Salut {n}\u00A0!"},
               {lang.t("missing"), "!{missing}"},
               {lang.st("?", "missing"), "?"},
               {lang.st("?", "empty"), "!{empty}"},
               {lang.t("failing", params), "{n} {n:Fail}"},
               {lang.t("self"), "{self:Lang}"}});
}

// Depth alone bounds a chain of texts, not a text that takes itself several times: ten copies of itself, eight deep,
// would be a hundred million texts.
TEST(LangTest, FillsATextThatTakesItselfManyTimesInBoundedTime)
{
    std::string wide;
    for (int i = 0; i < 10; ++i)
        wide += "{wide:Lang}";
    const Lang lang("en", Record{{"wide", wide}, {"pair", "<{one:Lang}{one:Lang}>"}, {"one", "1"}});
    const std::string filled = lang.t("wide");
    // The text is 10 copies of 11 characters, so the result must stay below 100 * 110 = 11000.
    EXPECT_LT(filled.size(), 100 * wide.size());
    EXPECT_TRUE(filled.starts_with("{wide:Lang}"));
    // The count starts again with each text.
    EXPECT_EQ(lang.t("pair"), "<11>");
}

} // namespace
} // namespace fc::test
