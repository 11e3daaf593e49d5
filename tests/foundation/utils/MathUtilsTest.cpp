/*
 * Checks plane geometry, angles and powers, random draws under a loop whose generator is replaced
 * by a constant, and typed reads of secured values.
 */
#include "foundation/utils/MathUtils.h"
#include "foundation/anticheat/SecureValue.h"
#include "foundation/utils/ArrayUtils.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

TEST(MathUtilsTest, GeometryAndPowers)
{
    using namespace MathUtils;
    // The point lies 3 past the end (10, 0) and 4 above it, which makes 5; the endless line below
    // gives only 4.
    EXPECT_EQ(distanceToSegment(13, 4, 0, 0, 10, 0), 5);
    EXPECT_EQ(distanceToSegment(3, 4, 0, 0, 0, 0), 5);
    EXPECT_EQ(distanceToLine(13, 4, 0, 0, 10, 0), 4);
    EXPECT_DOUBLE_EQ(normalizeAngle(3 * PI_2), -PI_2);
    EXPECT_NEAR(angularDistance(0.1, 2 * PI - 0.1), 0.2, 1e-12);
    EXPECT_EQ(MathUtils::pow(2, 11), 2048);
}

TEST(MathUtilsTest, DrawsCoverTheirRangeAndNoMore)
{
    TestLoop test;
    test.loop.setRandom([] { return 0.999999; });
    EXPECT_EQ(MathUtils::randomInt(1, 6), 6);
    test.loop.setRandom([] { return 0.0; });
    EXPECT_EQ(MathUtils::randomInt(1, 6), 1);
    std::vector list{1, 2, 3, 4};
    // Draws of 0 fit swapping the last open place with the first: 4231, 3241, 2341.
    EXPECT_EQ(ArrayUtils::shuffle(list, MathUtils::random), (std::vector{2, 3, 4, 1}));
}

TEST(SecureValueTest, ReadsOnlyAsItsOwnKind)
{
    // A read of another kind gives 0 and does not convert.
    EXPECT_EQ(SecureValue(2.5).integer(), 0);
    EXPECT_EQ(SecureValue(-1).integer(), -1);
    EXPECT_EQ(SecureValue(-1).uinteger(), 0U);
    EXPECT_EQ(SecureValue("3").number(), 0);
}

} // namespace
} // namespace fc::test
