#pragma once

#include "foundation/meta/JsonFwd.h"

#include <string>

namespace fc::game {

/// An entry of the club's record book: a trophy, or the final rank of a past season.
struct ClubRecord {
    /// Also the name of its picture.
    std::string type;
    int position = 0;
    /// Of the league.
    int level = 0;
    double recordTime = 0;

    static const JsonTable<ClubRecord>& jsonTable();
};

} // namespace fc::game
