#pragma once

#include <functional>
#include <string>

/// The game's clock, and durations and dates as text. All times are milliseconds.
namespace fc::inline foundation::TimeUtils {

inline constexpr double SECOND = 1000;
inline constexpr double MINUTE = 60 * SECOND;
inline constexpr double HOUR = 60 * MINUTE;
inline constexpr double DAY = 24 * HOUR;
inline constexpr double WEEK = 7 * DAY;

/// The game's clock: the wall clock as the current loop first read it, moved on by the run time since. A date that the
/// player sets while the game runs changes nothing on it, so each time that the server gives keeps its distance.
double now();
/// The same clock, under the name that the game's models use.
double now2();

/// Codes in braces: d, h, m and s are days and the rest in each smaller unit, H and M all hours and all minutes, cs and
/// ms the fraction of the second.
std::string time(double duration, std::string_view format = "{H}:{m}:{s}");
std::function<std::string(double duration)> createTimeFormatter(std::string format = "{H}:{m}:{s}");

/// Local time. The first of each of the letters d j m n Y y a A h H i s u is replaced.
std::string date(double timestamp, std::string format = "d/m/Y H:i");

/// "01:05", or "1d 01:01:01".
std::string clock(double duration, bool millisecondsOn = false, bool secondsOn = true, bool minutesOn = true,
                  bool hoursOn = true, bool daysOn = true);

/// How many calendar days the timestamp lies after today.
int getDeltaDays(double timestamp);

} // namespace fc::inline foundation::TimeUtils
