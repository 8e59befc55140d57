#pragma once

#include <cstdint>
#include <string>

namespace mx {

// The number texts of the league views.
struct LeagueTexts {
    LeagueTexts() = delete;

    // A board row's rating: up to 1000 as it is, above as thousands with their fraction ("1.5K", "1.234K").
    static std::string Rating(int rating);
    // A league's weekly salary: above 1000 in whole thousands ("1K"), 1..1000 as it is, else "-".
    static std::string Salary(int salary);
    // A league's lootbox bonus as the percentage trunc(coefficient x 100 - 100): "+25%", or "-" below 1.
    static std::string Bonus(float coefficient);
    // Days, hours and minutes of a span, "dd:hh:mm" (a negative span shows zeros).
    static std::string Countdown(std::int64_t milliseconds);
    // The same with two blanks between the fields, as the board's end-of-week text.
    static std::string WeekEnd(std::int64_t milliseconds);
};

}  // namespace mx
