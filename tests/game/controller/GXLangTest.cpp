/*
 * Checks how the game writes durations and fills its own placeholders, using a small table of
 * texts. The same table supplies the unit letters and the building's name, so a missing entry
 * would show up in the results.
 */
#include "game/controller/GXLang.h"
#include "foundation/utils/TimeUtils.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace TimeUtils;

namespace {

const Record texts{{"lib.time.d", "d"},
                   {"lib.time.h", "h"},
                   {"lib.time.m", "m"},
                   {"lib.time.s", "s"},
                   {"buildings.types.bank.name", "Bank"},
                   {"line", "{who:Player}, {what:Building}, {cost:Money}, {wait:Time}"}};

} // namespace

TEST(GXLang, WritesDurations)
{
    const game::GXLang lang("en", texts);
    // The long form keeps two units at most and leaves out a zero one; the Up columns round up.
    // There 59.5 s carries over to 1m, while the short form stays at 60s. Five seconds over the
    // hour make 61m in the short form, but vanish from the long one.
    const struct {
        double duration;
        const char* time;
        const char* timeUp;
        const char* brief;
        const char* briefUp;
    } cases[] = {
        {-5000, "0s", "0s", "0s", "0s"},
        {1500, "1s", "2s", "0s", "0s"},
        {59500, "59s", "1m", "59s", "60s"},
        {90 * SECOND, "1m 30s", "1m 30s", "90s", "90s"},
        {HOUR + 5 * SECOND, "1h", "1h", "60m", "61m"},
        {3.2 * HOUR, "3h 12m", "3h 12m", "3h", "4h"},
        {47 * HOUR, "1d 23h", "1d 23h", "47h", "47h"},
        {2 * DAY, "2d", "2d", "2d", "2d"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(lang.time(each.duration), each.time);
        EXPECT_EQ(lang.time(each.duration, true), each.timeUp);
        EXPECT_EQ(lang.timeShort(each.duration), each.brief);
        EXPECT_EQ(lang.timeShort(each.duration, true), each.briefUp);
    }
}

TEST(GXLang, FillsTheGamesPlaceholders)
{
    game::GXLang lang;
    lang.setFilters(lang.gameFilters());
    lang.change("en", texts);
    // The player is a record read by its name, the building a type whose name is looked up in the
    // texts, and 65000 ms reads as 1m 5s.
    const Record params{{"who", Record{{"name", "Bart"}}}, {"what", "bank"}, {"cost", 1234}, {"wait", 65000}};
    EXPECT_EQ(lang.t("line", params), "Bart, Bank, 1.23K$, 1m 5s");
}

} // namespace fc::test
