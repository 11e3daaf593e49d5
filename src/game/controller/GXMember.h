#pragma once

#include "game/model/city/City.h"
#include "minigames/member/Member.h"

namespace fc::game {

class Team;

/// A message from the server to the member.
struct Message {
    std::string text;
    Value data;
    double date = 0;

    static const JsonTable<Message>& jsonTable();
};

/// The member together with the club. Nothing that is added here goes into the local copy.
class GXMember final : public minigames::Member, public CityOwner {
public:
    ~GXMember() override;

    std::shared_ptr<City> city;
    std::shared_ptr<Team> team;
    std::shared_ptr<Team> juniorTeam;
    std::vector<Message> messages;
    /// The price of the next change of name and country.
    unsigned premiumChangePseudo = 0;
    Value stats;
    /// Variants of the tutorial: it starts with the welcome instead of a match; it leaves out the league.
    bool tutoLastMatch = false;
    bool tutoNoMatch = false;
    /// When the member may next ask the guild for money.
    double guildAskTime = 0;

    unsigned premium() const override { return Member::premium(); }
    void setPremium(unsigned premium) override { Member::setPremium(premium); }

    /// Makes the city and both teams the player's own.
    void linkClub();

    /// The name, the country and the price of the next change, from a record that may leave any of them out.
    void readName(const Value& json);

    void fromJSON(const Value& json, UniqueReference* ids) override;
};

} // namespace fc::game
