/*
 * Pins down how numbers become text and back, how they are cut to integers, and how the loosely
 * typed value converts, compares and stores records. The number tests are tables of inputs and
 * exact results, many of them at the edge where a simpler method would differ. The value tests go
 * through construction, lookup and comparison alone.
 */
#include "platform/runtime/Value.h"
#include "platform/runtime/Numbers.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

TEST(NumbersTest, WritesTheShortestText)
{
    // Plain digits are used from 1e-6 up to below 1e21, an exponent outside that range.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal itself is already
    // the even neighbour.
    const std::pair<double, std::string> cases[] = {{-0.0, "0"},
                                                    {120, "120"},
                                                    {-1.5, "-1.5"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {1e-6, "0.000001"},
                                                    {1.5e-7, "1.5e-7"},
                                                    {9007199254740991.0, "9007199254740991"},
                                                    {9007199254740993.0, "9007199254740992"},
                                                    {1e20, "100000000000000000000"},
                                                    {1e21, "1e+21"},
                                                    {-infinity, "-Infinity"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), text);
}

TEST(NumbersTest, ParsesPrefixesAndWholeTexts)
{
    // The text, then what parseInt, parseFloat and parseNumber make of it.
    const std::string cases[][4] = {{" 12px", "12", "12", "NaN"}, {"-3.7e1 ", "-3", "-37", "-37"},
                                    {"0x1F", "31", "0", "31"},    {"010", "10", "10", "10"},
                                    {".5", "NaN", "0.5", "0.5"},  {"", "NaN", "NaN", "0"},
                                    {"nan", "NaN", "NaN", "NaN"}, {"1e999", "1", "Infinity", "Infinity"},
                                    {"--1", "NaN", "NaN", "NaN"}};
    for (const auto& [text, asInt, asFloat, whole] : cases) {
        // Results are compared as text because NaN is not equal to itself.
        EXPECT_EQ(numberText(parseInt(text)), asInt) << text;
        EXPECT_EQ(numberText(parseFloat(text)), asFloat) << text;
        EXPECT_EQ(numberText(parseNumber(text)), whole) << text;
    }
}

TEST(NumbersTest, CutsWrapsAndRounds)
{
    EXPECT_EQ(toInt32(-3.9), -3);
    // 2^32 + 5 wraps around to 5.
    EXPECT_EQ(toInt32(4294967301.0), 5);
    EXPECT_EQ(toInt32(notANumber), 0);
    EXPECT_EQ(toUint32(-1), 4294967295U);
    // Halving rounds down, not towards zero, which would give -1.
    EXPECT_EQ(half(-3), -2);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // The largest double below one half: adding 0.5 and rounding down would give 1, as the sum
    // itself rounds up to 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(ValueTest, ConvertsLoosely)
{
    for (const Value& value : {Value(), Value(nullptr), Value(0), Value(notANumber), Value(""), Value(false)})
        EXPECT_FALSE(value.truthy()) << value;
    for (const Value& value : {Value("0"), Value(Record{}), Value(Value::List{}), Value(-1)})
        EXPECT_TRUE(value.truthy()) << value;
    EXPECT_TRUE(Value("1").looselyEquals(true));
    EXPECT_TRUE(Value().looselyEquals(nullptr));
    // Null is loosely equal to an absent value but not to zero, although both are falsy.
    EXPECT_FALSE(Value(nullptr).looselyEquals(0));
    EXPECT_EQ(Value(Value::List{1, nullptr, "a"}).toText(), "1,,a");
    EXPECT_TRUE(Value(3)["missing"].at(7)["deep"].isAbsent());
}

TEST(ValueTest, ALongRecordKeepsItsOrderAndFindsItsKeys)
{
    Value value;
    for (int i = 100; i > 0; --i)
        value.set(std::to_string(i), Record{{"n", i}});
    // Removing the first of a hundred entries moves the start of the order, so the lookups below
    // check that each remaining key still leads to its own record.
    value.erase("100");
    EXPECT_EQ(value.record().begin()->key, "99");
    EXPECT_FALSE(value.has("100"));
    for (int i = 1; i < 100; ++i)
        EXPECT_EQ(value[std::to_string(i)]["n"], i);

    // The new content is part of the value it replaces, so the assignment must not free the old
    // record before it has taken the entry out.
    value = value["7"];
    EXPECT_EQ(value, Value(Record{{"n", 7}}));
}

} // namespace
} // namespace fc::test
