/*
 * Checks the difference of two JSON values, its application to the former one, and shallow and
 * deep merging. Values are written as JSON text, so lists, records and nulls can be compared in
 * short rows.
 */
#include "foundation/utils/ObjectUtils.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

TEST(ObjectUtilsTest, TheSaveDeltaHoldsOnlyWhatChangedAndRebuildsTheLatterValue)
{
    // Rows hold before, after and delta. From [1,2,3] to [1,5], index 1 is set, index 2 is deleted
    // and "--l" marks a list; a record with a length key gets that mark too.
    const std::string_view cases[][3] = {
        {R"({"t":{"a":1},"n":"x"})", R"({"t":{"a":1,"b":1},"n":"x"})", R"({"t":{"b":1}})"},
        {R"({"l":[1,2,3]})", R"({"l":[1,5]})", R"({"l":{"1":5,"2":"--delete","--l":1}})"},
        {R"([{"v":1}])", R"([{"v":2},0])", R"({"0":{"v":2},"1":0,"--l":1})"},
        {R"({"a":1,"b":1,"c":null})", R"({"a":null,"c":3})", R"({"a":"--delete","b":"--delete","c":3})"},
        {R"({"a":[1]})", R"({"a":{"0":1}})", R"({"a":{"0":1}})"},
        {R"({"length":1})", R"({"length":2})", R"({"length":2,"--l":1})"},
        {R"({"a":"5","b":true,"c":[]})", R"({"a":5,"b":1,"c":[]})", "null"}};
    for (const auto& [before, after, delta] : cases) {
        EXPECT_EQ(Json::stringify(ObjectUtils::diff(Json::parse(before), Json::parse(after))), delta);
        // Made to the former value, the delta gives the latter.
        Value applied = Json::parse(before);
        ObjectUtils::applyDiff(applied, Json::parse(delta));
        // Compared through diff, since the last row keeps "5" and true, which diff takes as equal
        // to 5 and 1.
        EXPECT_TRUE(ObjectUtils::diff(applied, Json::parse(after)).isNothing()) << before << " " << delta;
    }
}

TEST(ObjectUtilsTest, ADeepMergeGoesIntoRecordsAndLists)
{
    Value target = Json::parse(R"({"l":[1,2,3],"r":{"a":1,"b":1},"s":0})");
    const Value source = Json::parse(R"({"l":[9],"r":{"b":null},"s":{"x":1}})");
    // The null source is skipped, yet a null inside a record overwrites. The shorter list replaces
    // index 0 alone.
    EXPECT_EQ(Json::stringify(ObjectUtils::merged({target, nullptr, source})),
              R"({"l":[9,2,3],"r":{"a":1,"b":null},"s":{"x":1}})");
    EXPECT_EQ(ObjectUtils::extend(false, target, source), source);
}

} // namespace
} // namespace fc::test
