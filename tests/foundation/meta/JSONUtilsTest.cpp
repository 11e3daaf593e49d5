/*
 * Tests the conversion between JSON and objects through tables of member pointers. A table's first
 * list names the keys that are read, its second the keys that are written and their order.
 * fromJSON changes only the fields whose keys are present, so a record that stands for the whole
 * object needs resetAbsent before it, to put the missing fields back to a new object's values. A
 * UniqueReference passed along makes records with the same id share one object.
 */
#include "foundation/meta/JsonTable.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

struct Club {
    std::string clubId;
    int level = 1;
    unsigned fans = 0;
    bool junior = false;
    std::optional<double> endTime;
    Record data;

    // Six keys are read but only level and clubId are written, in that order. The table is built
    // once, on first use.
    static const JsonTable<Club>& jsonTable()
    {
        static const JsonTable<Club> table({{"clubId", &Club::clubId},
                                            {"level", &Club::level},
                                            {"fans", &Club::fans},
                                            {"junior", &Club::junior},
                                            {"endTime", &Club::endTime},
                                            {"data", &Club::data}},
                                           {"level", "clubId"});
        return table;
    }
};

// The clubs are held by shared pointer, so the holder and an entry of the list can be one and the
// same object.
struct Cup {
    std::shared_ptr<Club> holder;
    std::vector<std::shared_ptr<Club>> clubs;

    static const JsonTable<Cup>& jsonTable()
    {
        static const JsonTable<Cup> table({{"holder", &Cup::holder}, {"clubs", &Cup::clubs}}, {"holder", "clubs"});
        return table;
    }
};

TEST(JSONUtilsTest, ReadsOnlyTheKeysPresentByTheirFieldsTypes)
{
    Club club{.clubId = "kept", .junior = true, .endTime = 5, .data = {{"old", 1}}};
    JSONUtils::fromJSON(club,
                        Json::parse(R"({"level":"12th","fans":-1,"junior":1,"endTime":null,"data":{"new":2},"x":0})"));
    // The -1 wraps round to the largest unsigned value. In the same record "12th" reads as 12, the
    // number 1 does not count as true, null empties the optional, data is replaced and not merged,
    // and the unknown key x is ignored.
    EXPECT_EQ(club.fans, 4294967295U);
    EXPECT_FALSE(club.junior);
    EXPECT_FALSE(club.endTime);
    EXPECT_EQ(club.data, (Record{{"new", 2}}));
    EXPECT_EQ(Json::stringify(JSONUtils::toJSON(club)), R"({"level":12,"clubId":"kept"})");
}

TEST(JSONUtilsTest, NestedObjectsAreFilledInPlaceAndListsRefilled)
{
    Cup cup{std::make_shared<Club>(), {std::make_shared<Club>()}};
    const auto holder = cup.holder;
    // A list may come as an object with numbered keys. Only the club at 0 comes out of this one:
    // the null at 1 and the entry at 3, beyond the gap at 2, give none. The level 3.7 is cut to 3.
    JSONUtils::fromJSON(cup, Json::parse(R"({"holder":{"level":3.7},"clubs":{"0":{"level":8},"1":null,"3":{}}})"));
    // A null does not let go of a nested object, and the absent clubs stay as they were.
    JSONUtils::fromJSON(cup, Json::parse(R"({"holder":null})"));
    EXPECT_EQ(cup.holder, holder);
    EXPECT_EQ(Json::stringify(JSONUtils::toJSON(cup)),
              R"({"holder":{"level":3,"clubId":""},"clubs":[{"level":8,"clubId":""}]})");
}

TEST(JSONUtilsTest, ARecordOfTheWholeObjectGivesWhatANewObjectWouldReadAndKeepsTheObject)
{
    Club club{.clubId = "kept", .level = 4, .fans = 9, .junior = true, .endTime = 5, .data = {{"old", 1}}};
    const Value record = Json::parse(R"({"clubId":"c1","fans":null})");
    const std::string_view kept[] = {"data"};
    // Must come with the same record that is read next. The missing level falls from 4 to the
    // default 1 and the null fans to 0, while data survives because it is named in kept.
    Club::jsonTable().resetAbsent(club, record, kept);
    JSONUtils::fromJSON(club, record);
    EXPECT_EQ(club.clubId, "c1");
    EXPECT_EQ(club.level, 1);
    EXPECT_EQ(club.fans, 0U);
    EXPECT_FALSE(club.junior);
    EXPECT_FALSE(club.endTime);
    EXPECT_EQ(club.data, (Record{{"old", 1}}));

    // A part that has gone is let go, one that is there is still filled in place.
    Cup cup{std::make_shared<Club>(), {std::make_shared<Club>()}};
    const auto holder = cup.holder;
    // The record has a holder, so that object stays, but it has no clubs, so the list is emptied.
    // Unlike fromJSON, a null holder counts as absent here and is released.
    Cup::jsonTable().resetAbsent(cup, Json::parse(R"({"holder":{"level":2}})"));
    EXPECT_EQ(cup.holder, holder);
    EXPECT_TRUE(cup.clubs.empty());
    Cup::jsonTable().resetAbsent(cup, Json::parse(R"({"holder":null})"));
    EXPECT_FALSE(cup.holder);
}

TEST(JSONUtilsTest, IdentityMapsShareObjectsByIdExceptNegativeOnes)
{
    UniqueReference ids;
    ids.enrol<Club>("clubId");
    Cup cup{std::make_shared<Club>()};
    const auto first = cup.holder;
    // The holder takes the id 12 in place, and the list's "12" then finds the same object, so ids
    // match as number or text. The two clubs with -1 must stay separate, since negative ids are
    // not shared.
    JSONUtils::fromJSON(
        cup, Json::parse(R"({"holder":{"clubId":12},"clubs":[{"clubId":"12","level":4},{"clubId":-1},{"clubId":-1}]})"),
        &ids);
    EXPECT_EQ(cup.clubs[0], first);
    EXPECT_EQ(first->level, 4);
    EXPECT_NE(cup.clubs[1], cup.clubs[2]);

    // The shared club keeps its identity when the cup changes hands.
    JSONUtils::fromJSON(cup, Json::parse(R"({"holder":{"clubId":13}})"), &ids);
    EXPECT_EQ(first->clubId, "12");
    EXPECT_EQ(cup.holder, ids.find<Club>("13"));
}

TEST(JSONUtilsTest, TheLatestIdentityMapIsAtHandWithoutBeingHeld)
{
    UniqueReference former;
    former.enrol<Club>("clubId");
    former.get<Club>("12");
    {
        UniqueReference ids;
        ids.enrol<Club>("clubId");
        // The inner map is now the latest, so the club 12 of the former one is not seen.
        EXPECT_EQ(UniqueReference::lookup<Club>("12"), nullptr);
        // A negative id is answered with a new object at each lookup, never a shared one.
        const auto bot = UniqueReference::lookup<Club>("-4");
        ASSERT_NE(bot, nullptr);
        EXPECT_NE(UniqueReference::lookup<Club>("-4"), bot);
        EXPECT_NE(UniqueReference::lookup<Club>(""), nullptr);

        JSONUtils::fromJSON(*ids.get<Club>("12"), Json::parse(R"({"level":5})"));
        EXPECT_EQ(UniqueReference::lookup<Club>("12")->level, 5);
        // The flag makes the missing club and enters it in the map, so a later find returns the
        // same object.
        const auto made = UniqueReference::lookup<Club>("13", true);
        EXPECT_EQ(made, ids.find<Club>("13"));
    }
    // Once the latest map is gone there is no return to the former, though it still lives and
    // holds a club 12, and the flag has nowhere to make one.
    EXPECT_EQ(UniqueReference::lookup<Club>("12", true), nullptr);
}

} // namespace
} // namespace fc::test
