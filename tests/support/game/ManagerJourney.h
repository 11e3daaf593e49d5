#pragma once

#include "game/view/shell/VLateralMenu.h"
#include "server/model/Squad.h"
#include "support/game/Journey.h"

namespace fc::game {
class Match;
class Team;
} // namespace fc::game

namespace fc::test {

class TestClient;

/// A journey through the competitions, for a member who has a name.
class ManagerJourney : public Journey {
public:
    using Entry = game::VLateralMenu::Entry;
    using Texts = std::vector<std::string>;
    struct Change {
        const char* name;
        std::function<void()> make;
    };

    /// `prepare` changes the first team on the server before the game opens.
    void startManager(const Start& options, const std::function<void(server::World&, server::Squad&)>& prepare);
    /// Follows a menu's entry, and waits for the page of that name.
    void openPage(Entry entry, std::string_view page);
    /// Waits for something of that name to show, and for it to come to rest.
    bool reaches(std::string_view name);
    void goBack();
    /// Trophies of the league and the cup, in turn, one a thousand hours before the next.
    void addRecords(int count);
    /// Plays the league page's next fixture, finished at once, and gives whether the page came back after it.
    bool playNextFixture();

    /// Makes every player of the squad that good at everything.
    static void rate(server::Squad& squad, int rating);
    /// Gives every player other ratings, so that where each plays tells on the score.
    static void rateApart(server::Squad& squad);

    /// What a squad plays with: its tactics and, by player, his place and ratings.
    static std::string lineUp(const game::Team& team);
    /// The club's own squad as the server keeps it now.
    std::string storedLineUp();
    /// The club's own squad as the server keeps it for the fixture's replay.
    std::string storedLineUp(const game::Match& match);
    /// What the member's other device, logged in as `other`, may change of the squad while the score of a fixture
    /// waits in its batch: a training of the last player in `rating` ("a" or "d", whichever the team's cap leaves room
    /// for), a swap of the first and the last, and other tactics.
    std::vector<Change> changesOnOtherDevice(TestClient& other, std::string_view rating);
    /// The sale on the member's other device of the starter at the second place, as this device has him.
    Change starterSoldOnOtherDevice(TestClient& other);
};

} // namespace fc::test
