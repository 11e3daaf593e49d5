#include "multiplatform/push/PushAPI.h"
#include "multiplatform/ServicesFixture.h"

namespace fc::test {

namespace {

struct PushTest : ServicesFixture {
    PushAPI& push() const { return *external->push(); }
};

TEST_F(PushTest, RegistrationFailsByTypeOrKeepsItsToken)
{
    standIns().push.enrolOutcome = Outcome::fail;
    EXPECT_EQ(outcome(push().enrol()), "push.registration.rejected");
    standIns().push.enrolOutcome = Outcome::cancel;
    EXPECT_EQ(outcome(push().enrol()), "push.registration.notoken");
    standIns().push.available = false;
    EXPECT_EQ(outcome(push().enrol()), "push.unsupported");

    restart();
    EXPECT_EQ(push().token(), std::nullopt);
    const std::string token = result(push().enrol());
    restart();
    EXPECT_EQ(push().token(), token);
    EXPECT_EQ(logged(token), 0);
}

TEST_F(PushTest, TheLastNotificationOfAnIdShowsOnceWhenDueEvenAfterARestart)
{
    push().sendLocalNotification(1, "Club", "Replaced", 1000);
    push().sendLocalNotification(1, "Club", "The stadium is ready", 90000);
    push().sendLocalNotification(2, "Club", "Cancelled", 1000);
    push().cancelLocalNotification(2);
    // By 1500 ms both first due times have passed, but id 1 was rescheduled and id 2 cancelled.
    advance(1500);
    EXPECT_EQ(find("banner"), nullptr);

    restart();
    // 1500 + 88000 = 89500 ms, just short of the 90000 asked for; the next 1000 pass it.
    jump(88000);
    EXPECT_EQ(find("banner"), nullptr);
    advance(1000);
    EXPECT_TRUE(shows("The stadium is ready"));
    restart();
    advance(1000);
    EXPECT_EQ(find("banner"), nullptr);
}

TEST_F(PushTest, APayloadReachesOnlyTheCurrentBootAndAFailingListenerIsContained)
{
    reboot();
    std::vector<Value> heard;
    push().signalPush.add(this, [&](const Value& payload) {
        // Recorded before the throw, so the comparison below still counts every delivery.
        heard.push_back(payload);
        throw Err("broken");
    });
    standIns().push.signalForegroundNotification.dispatch(Record{{"type", "offer"}});
    settle();
    EXPECT_EQ(heard, std::vector<Value>{Record({{"type", "offer"}})});
}

} // namespace

} // namespace fc::test
