/*
 * Turns ratings, salaries, bonuses and time spans into the short texts of the league views.
 */
#include "src/social/leagues/LeagueTexts.h"

#include <cmath>
#include <cstdio>

namespace mx {
namespace {

std::string Span(std::int64_t milliseconds, const char* format) {
    // Seconds are dropped: 93784000 ms is 1563 minutes, shown as 1 day, 2 hours and 3 minutes. The
    // format must take exactly three long long values.
    const std::int64_t minutes = milliseconds > 0 ? milliseconds / 60000 : 0;
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<long long>(minutes / (24 * 60)),
                  static_cast<long long>(minutes / 60 % 24), static_cast<long long>(minutes % 60));
    return text;
}

}  // namespace

std::string LeagueTexts::Rating(int rating) {
    if (rating <= 1000) return std::to_string(rating);
    // The shortest text that reads back as the same number, as a default number format writes it.
    char text[32];
    // Trailing zeros are not printed, so 2000 becomes "2K" and 1500 becomes "1.5K", while 1000
    // never gets here.
    std::snprintf(text, sizeof text, "%.15g", rating / 1000.0);
    return std::string(text) + "K";
}

std::string LeagueTexts::Salary(int salary) {
    // Integer division drops the rest: 1999 gives "1K", while exactly 1000 stays "1000".
    if (salary > 1000) return std::to_string(salary / 1000) + "K";
    if (salary >= 1) return std::to_string(salary);
    return "-";
}

std::string LeagueTexts::Bonus(float coefficient) {
    const double percent = std::trunc(static_cast<double>(coefficient) * 100.0 - 100.0);
    // Written as a negation so that a NaN coefficient also ends in "-". A coefficient of 1.25
    // gives "+25%".
    if (!(percent >= 1.0)) return "-";
    return "+" + std::to_string(static_cast<long long>(percent)) + "%";
}

std::string LeagueTexts::Countdown(std::int64_t milliseconds) {
    return Span(milliseconds, "%02lld:%02lld:%02lld");
}

std::string LeagueTexts::WeekEnd(std::int64_t milliseconds) {
    return Span(milliseconds, "%02lld  %02lld  %02lld");
}

}  // namespace mx
