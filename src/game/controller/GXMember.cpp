/*
 * Reads the member and the club from records, and ties the club to its owner. Reading does not
 * link: linkClub() is a separate call, which needs the city and both teams to be there, since it
 * uses them unchecked. The city points back at the member with a plain pointer, which the
 * destructor has to take away.
 */
#include "game/controller/GXMember.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/team/Team.h"

namespace fc::game {

const JsonTable<Message>& Message::jsonTable()
{
    static const JsonTable<Message> table(
        {{"text", &Message::text}, {"data", &Message::data}, {"date", &Message::date}});
    return table;
}

GXMember::~GXMember()
{
    // The city is shared and may outlive this member. Its pointer is cleared only while it still
    // leads here, as linkClub() of another member may have claimed the city since.
    if (city && city->member == this)
        city->member = nullptr;
    for (const auto& own : {team, juniorTeam})
        if (own)
            own->leaveCompetitions();
}

void GXMember::linkClub()
{
    city->member = this;
    team->city = city;
    juniorTeam->city = city;
}

void GXMember::readName(const Value& json)
{
    pseudo = json["pseudo"].textOr(pseudo);
    country = json["country"].textOr(country);
    premiumChangePseudo = toUint32(json["premiumChangePseudo"].numberOr(premiumChangePseudo));
}

void GXMember::fromJSON(const Value& json, UniqueReference* ids)
{
    static const JsonTable<GXMember> table({
        {"city", &GXMember::city},
        {"team", &GXMember::team},
        {"juniorTeam", &GXMember::juniorTeam},
        {"messages", &GXMember::messages},
        {"premiumChangePseudo", &GXMember::premiumChangePseudo},
        {"stats", &GXMember::stats},
        {"tutoLastMatch", &GXMember::tutoLastMatch},
        {"tutoNoMatch", &GXMember::tutoNoMatch},
        {"guildAskTime", &GXMember::guildAskTime},
    });
    Member::fromJSON(json, ids);
    table.read(*this, json, ids);
}

} // namespace fc::game
