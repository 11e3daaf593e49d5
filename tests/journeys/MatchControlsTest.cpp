#include "game/view/match/stadium/PitchPixels.h"
#include "game/view/match/ui/VStick.h"
#include "support/game/MatchDay.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

struct MatchControlsJourney : testing::Test, test::MatchDay {
    MatchControlsJourney()
    {
        arrange(600);
        steer();
        kickOff();
    }

    Input& input() { return *match->side(true).input; }
    MatchPlayer* holder()
    {
        MatchPlayer* player = match->ball.player;
        return player && player->team->dom && player->showCircle && !player->forceMove ? player : nullptr;
    }

    void hold(int key, bool down)
    {
        if (down != stage.isKeyDown(key))
            send(KeyInput{.keyCode = key, .pressed = down});
    }
    void runTowards(Point from, Point to)
    {
        hold(Key::right, to.x - from.x > 0.5);
        hold(Key::left, to.x - from.x < -0.5);
        hold(Key::down, to.y - from.y > 0.5);
        hold(Key::up, to.y - from.y < -0.5);
    }
    void releaseKeys()
    {
        for (const int key : {Key::left, Key::right, Key::up, Key::down})
            hold(key, false);
    }

    /// Plays on until the home side holds the ball far from the opponents.
    void playUntilAnUnmarkedHolder()
    {
        ASSERT_TRUE(playUntil([&] {
            const MatchPlayer* player = holder();
            return player && player->team->opponent().getClosestPlayer(player->point(), {.max = 10}) == nullptr;
        }));
    }
    /// Then gives the ball to that player of the home side, at that spot.
    void handTheBall(MatchPlayer& player, Point spot)
    {
        ASSERT_NO_FATAL_FAILURE(playUntilAnUnmarkedHolder());
        match->ball.player = &player;
        player.place(spot);
        match->ball.place(player.stop().point());
    }

    /// Away from the nearest opponent, and back towards the middle near a line.
    static Point awayFromTheOpponents(const MatchPlayer& player)
    {
        const MatchPlayer* nearest = player.team->opponent().getClosestPlayer(player.point());
        Point away = (player.point() - nearest->point()) * (1 / nearest->getDistance(player.point()));
        if (player.x < 15 || player.x > pitch::length - 15 || player.y < 15 || player.y > pitch::width - 15)
            away = away + (pitch::center - player.point()) * (2 / (pitch::center - player.point()).length());
        return away;
    }
};

TEST_F(MatchControlsJourney, TheKeysSteerTheCircledPlayer)
{
    EXPECT_FALSE(find("speed") || find("forward"));
    ASSERT_TRUE(playUntil([&] { return holder(); }));
    const MatchPlayer& player = *holder();
    const Point start = player.point();

    keyDown(Key::right);
    keyDown(Key::down);
    EXPECT_EQ(input().direction, (Point{0.7071067811865476, 0.7071067811865476}));
    frames(20);
    EXPECT_GT(player.x, start.x + 0.5);
    EXPECT_GT(player.y, start.y + 0.5);
    EXPECT_EQ(get("circle").position(), pitchPixels::of(player.point()));
    screenshot("match-live");

    keyDown(Key::left);
    keyUp(Key::down);
    EXPECT_EQ(input().direction, (Point{1, 0})) << "right wins over left";
}

TEST_F(MatchControlsJourney, EachPressOfSpaceAsksForOnePass)
{
    // With the rules held still, no request is served behind the test's back.
    frames();
    match->speed = 0;
    for (int press = 0; press < 2; ++press) {
        keyDown(Key::space);
        EXPECT_TRUE(std::exchange(input().pass, false));
        pressKey(Key::up);
        frames(30);
        EXPECT_FALSE(input().pass);
        keyUp(Key::space);
    }
}

TEST_F(MatchControlsJourney, AClickPassesToThatSpotOfThePitch)
{
    ASSERT_TRUE(playUntil([&] { return holder(); }));
    const Point spot = holder()->point() + Point{-9, -14};
    press(get("stadium").localToGlobal(pitchPixels::of(spot)));
    ASSERT_TRUE(advanceUntil([&] { return !match->ball.player; }, 500));
    EXPECT_LT((match->ball.target() - spot).length(), 1.5);
}

TEST_F(MatchControlsJourney, TheStickAndTheButtonWorkUnderTwoFingers)
{
    frames();
    match->speed = 0;
    const Point centre = centerOf(get("stick"));
    press(centre, 1);
    EXPECT_NEAR(input().direction.length(), 0, 1e-9);
    moveTo(centre + Point{300, -400}, 1);
    EXPECT_FALSE(input().pass) << "the stick's touch does not reach the pitch";

    press(centerOf(get("action")), 2);
    EXPECT_TRUE(input().pass);
    EXPECT_EQ(input().point, Point{});
    EXPECT_NEAR(input().direction.x, 0.6, 1e-9);
    EXPECT_NEAR(input().direction.y, -0.8, 1e-9);

    release(centre + Point{300, -400}, 1);
    EXPECT_TRUE(advanceUntil([&] { return input().direction.x < 0; }, 400)) << "it swings past its centre";
    advance(450);
    EXPECT_EQ(input().direction, Point{});
}

TEST_F(MatchControlsJourney, ABallRunAlongTheTouchlineLeavesAndRestartsLikeAnyOther)
{
    // The stick can hold a player on the touchline itself. There, by his own corner flag and far from the opponents,
    // he runs along it, so that the ball leaves over the goal line without ever crossing the touchline.
    ASSERT_NO_FATAL_FAILURE(playUntilAnUnmarkedHolder());
    MatchPlayer& player = *holder();
    keyDown(Key::left);
    ASSERT_EQ(match->ball.player, &player);
    player.place({8, 0});
    match->ball.place(player.stop().point());
    ASSERT_TRUE(playUntil([&] { return match->ball.player != &player || match->ball.x < 0; }));
    EXPECT_EQ(match->ball.lastY, 0);
    EXPECT_TRUE(match->ball.player && !match->ball.player->team->dom) << "a corner for the other side";
    keyUp(Key::left);
    frames(300);
    double sum = match->ball.x + match->ball.y + match->ball.z + match->time;
    for (const MatchPlayer& other : match->players)
        sum += other.x + other.y;
    EXPECT_TRUE(std::isfinite(sum));
}

TEST_F(MatchControlsJourney, NobodyWhomTheStickKeepsAwayFromTheOpponentsHoldsTheBallForGood)
{
    // Seconds: a keeper keeps the ball no longer than after his longest save, and anybody else no longer than the
    // automatic play takes to carry it from his own goal line into the nearest range of a shot.
    const struct {
        int index;
        Point spot;
        double longest;
    } holders[] = {{0, {20, 33.5}, 1.6}, {5, {35, 33.5}, 85 / 5.5}};
    for (const auto& [index, spot, longest] : holders) {
        SCOPED_TRACE(index);
        MatchPlayer& player = match->side(true).players[static_cast<std::size_t>(index)];
        ASSERT_NO_FATAL_FAILURE(handTheBall(player, spot));
        const double start = match->time;
        ASSERT_TRUE(playUntil([&] {
            runTowards(player.point(), player.point() + awayFromTheOpponents(player) * 10);
            return match->ball.player != &player || match->time > start + 60;
        }));
        EXPECT_LE(match->time - start, longest + 0.5);
        releaseKeys();
    }
}

TEST_F(MatchControlsJourney, PlayingTheBallToHimselfGivesASteeredHolderNoMoreTime)
{
    // A short click ahead of the holder, well within his time, sends the ball a few metres on, where he takes it again
    // before anyone else can. The time runs from the last touch of another player all the same.
    const struct {
        int index;
        Point spot;
        double longest;
        double everySeconds;
        double ahead;
    } holders[] = {{5, {35, 33.5}, 85 / 5.5, 12, 4}, {0, {20, 33.5}, 1.6, 1, 1.5}};
    for (const auto& [index, spot, longest, everySeconds, ahead] : holders) {
        SCOPED_TRACE(index);
        MatchPlayer& player = match->side(true).players[static_cast<std::size_t>(index)];
        ASSERT_NO_FATAL_FAILURE(handTheBall(player, spot));
        const double start = match->time;
        double lastHeld = start;
        double lastClick = start;
        int clicks = 0;
        ASSERT_TRUE(playUntil([&] {
            // The opponents are kept out of reach, so that only the time can take the ball from him.
            for (MatchPlayer& opponent : player.team->opponent().players)
                if (const double distance = opponent.getDistance(player.point()); distance > 0 && distance < 12)
                    opponent.place(player.point() + (opponent.point() - player.point()) * (12 / distance));
            const Point away = awayFromTheOpponents(player);
            if (match->ball.player == &player) {
                lastHeld = match->time;
                if (match->time - lastClick >= everySeconds && !player.forceMove) {
                    const Point click =
                        get("stadium").localToGlobal(pitchPixels::of(player.point() + away * (ahead / away.length())));
                    press(click);
                    release(click);
                    lastClick = match->time;
                    ++clicks;
                }
            }
            runTowards(player.point(), match->ball.player ? player.point() + away * 10 : match->ball.point());
            return (match->ball.player && match->ball.player != &player) || match->time > start + 60;
        }));
        EXPECT_GT(clicks, 0);
        EXPECT_LE(lastHeld - start, longest + 0.5);
        releaseKeys();
    }
}

TEST_F(MatchControlsJourney, APlayerWhoRunsPassesAndShootsCanScoreOnEvenTerms)
{
    for (const auto attribute : {Player::Attribute::attack, Player::Attribute::defense, Player::Attribute::quality})
        ASSERT_EQ(match->dom()->getAttribute(attribute), match->ext()->getAttribute(attribute));
    const auto unmarked = [](const MatchPlayer& player, double room) {
        const MatchPlayer* marker = player.team->opponent().getClosestPlayer(player.point());
        return !marker || marker->getDistance(player.point()) > room;
    };
    // The nearest free team-mate to the goal, when the holder is pressed and a pass would gain ground.
    const auto outlet = [&](const MatchPlayer& holder) -> const MatchPlayer* {
        const MatchPlayer* best = nullptr;
        if (unmarked(holder, 4))
            return best;
        for (const MatchPlayer& mate : holder.team->players)
            if (&mate != &holder && unmarked(mate, 6) && mate.getDistance(holder.point()) < 30 &&
                mate.getDistanceToGoal() < holder.getDistanceToGoal() - 5 &&
                (!best || mate.getDistanceToGoal() < best->getDistanceToGoal()))
                best = &mate;
        return best;
    };
    std::shared_ptr<Player> shooter;
    int clicks = 0;
    const auto playAFrame = [&] {
        const MatchPlayer* player = holder();
        const bool inRange = player && player->getDistanceToGoal() < player->team->strategy.getKickDistance();
        if (player && !inRange)
            if (const MatchPlayer* mate = outlet(*player)) {
                const Point spot = get("stadium").localToGlobal(pitchPixels::of(mate->point()));
                press(spot);
                release(spot);
                ++clicks;
            }
        if (player)
            runTowards(player->point(), player->team->attackedGoal());
        else if (input().defender)
            runTowards(input().defender->point(), match->ball.point());
        if (inRange && !stage.isKeyDown(Key::space))
            shooter = player->player;
        hold(Key::space, inRange);
        return match->scores[0] > 0;
    };
    ASSERT_TRUE(playUntil(playAFrame));
    EXPECT_GT(clicks, 0);
    EXPECT_TRUE(shooter);
    EXPECT_EQ(match->events.back().player, shooter) << "the goal is the steered shooter's";
    advance(200);
    EXPECT_TRUE(shows("1 - "));
}

} // namespace
} // namespace fc::game
