/*
 * Maps an account to and from JSON and keeps its record book short. The city goes through a reader
 * and a writer of its own, which add the production clocks as a list parallel to the buildings.
 */
#include "server/model/Member.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/city/Building.h"

namespace fc::server {

namespace {

constexpr std::size_t recordsKept = 50;

// The city's own written form lacks the production clocks, which the client starts afresh at each login.
Value writeCity(const Member& member)
{
    Value json = JSONUtils::toJSON(member.city);
    // The clocks are written in the order of the buildings and carry no building id, so readCity()
    // can match them by index alone.
    for (const auto& building : member.city.buildings)
        json.slot("productionTimes").push(building->productionTime);
    return json;
}

void readCity(Member& member, const Value& json, UniqueReference*)
{
    // The city has to be read first, because this creates the buildings that the loop below gives
    // their clocks.
    JSONUtils::fromJSON(member.city, json);
    for (std::size_t i = 0; i < member.city.buildings.size(); ++i)
        member.city.buildings[i]->productionTime = json["productionTimes"].at(i).toNumber();
}

} // namespace

void Member::addRecord(const std::string& type, int position, int level, double now)
{
    auto& book = records.slot(type).editList();
    book.push_back(Record{{"position", position}, {"level", level}, {"recordTime", now}});
    // The limit holds for one type of competition at a time. Entries are appended, so the first is
    // the oldest: with 50 in the book, the new one makes 51 and the first is dropped.
    if (book.size() > recordsKept)
        book.erase(book.begin());
}

const JsonTable<Member>& Member::jsonTable()
{
    static const auto table = JsonTable<Member>::whole({
        {"juniorId", &Member::juniorId},
        {"pseudo", &Member::pseudo},
        {"country", &Member::country},
        {"language", &Member::language},
        {"registrationTime", &Member::registrationTime},
        {"renames", &Member::renames},
        {"premium", &Member::premium},
        {"isPayer", &Member::isPayer},
        {"links", &Member::links},
        {"data", &Member::data},
        {"city", readCity, writeCity},
        {"ladderRank", &Member::ladderRank},
        {"challengesFullTime", &Member::challengesFullTime},
        {"ladderPaidTime", &Member::ladderPaidTime},
        {"ladderEarnings", &Member::ladderEarnings},
        {"records", &Member::records},
    });
    return table;
}

} // namespace fc::server
