/*
 * Reads and writes target goals as text, tests results against them and words them for display.
 * The two base classes parse and print through Goal(), a reference into the shared TargetResults,
 * so a new goal lands directly in the numbers CheckEqual compares with. Each concrete kind picks
 * one field of JumpResults or RaceResults. A goal is met once the result reaches or passes it:
 * with a goal of 3, results of 3 and 4 both pass.
 */
#include "src/race/scoring/targets/TargetKinds.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "src/race/scoring/GeneralFloat.h"

namespace mx {

namespace {

// isspace is undefined for negative char values, hence the casts. Text made only of blanks comes
// back empty.
std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

std::string IntegerTargetCore::GetTargetValue() const {
    return std::to_string(Goal());
}

void IntegerTargetCore::SetTargetValue(const std::string& text) {
    std::string s = Trimmed(text);
    // from_chars takes a leading minus but not a plus, so "+50" must lose its sign to read as 50.
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Stopping short of the end is a refusal too, so "12a", "1.5" and a number too big for int all
    // leave the goal untouched.
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return;
    Goal() = value;
}

std::string DurationTargetCore::GetTargetValue() const {
    return GeneralFloat(Goal());
}

void DurationTargetCore::SetTargetValue(const std::string& text) {
    // Any number style, invariant culture: spaces around, a sign, group commas, an exponent.
    std::string s;
    // Commas go wherever they stand: "1,250.5" reads as 1250.5, and "2,5" as 25.
    for (char c : Trimmed(text)) {
        if (c != ',') s.push_back(c);
    }
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars also accepts "inf" and "nan"; isfinite turns both away, so they end as 0.
    const bool number = !s.empty() && error == std::errc() && end == s.data() + s.size() && std::isfinite(value);
    Goal() = number ? static_cast<float>(value) : 0.0f;
}

bool SimpleTarget::CheckEqual(const TargetTrickResults& r) const {
    return r.JumpResults.counter >= TargetResults->JumpResults.counter;
}
std::string SimpleTarget::GetViewText() const {
    return ViewFigureName();
}

bool ScoresByTrick::CheckEqual(const TargetTrickResults& r) const {
    return r.JumpResults.scores >= TargetResults->JumpResults.scores;
}
std::string ScoresByTrick::GetViewText() const {
    return "Get " + GetTargetValue() + " scores with " + ViewFigureName();
}

bool ScoresWholeLevel::CheckEqual(const TargetTrickResults& r) const {
    return r.RaceResults.scores >= TargetResults->RaceResults.scores;
}
std::string ScoresWholeLevel::GetViewText() const {
    return "Get " + GetTargetValue() + " scores for the entire race with " + ViewFigureName();
}

bool TimesDuringRace::CheckEqual(const TargetTrickResults& r) const {
    return r.RaceResults.counter >= TargetResults->RaceResults.counter;
}
std::string TimesDuringRace::GetViewText() const {
    return "Make a  " + ViewFigureName() + " " + GetTargetValue() + " times during race";
}

bool DurationByTrick::CheckEqual(const TargetTrickResults& r) const {
    return r.JumpResults.duration >= TargetResults->JumpResults.duration;
}
std::string DurationByTrick::GetViewText() const {
    return "Hold the  " + ViewFigureName() + " for " + GetTargetValue() + " seconds";
}

bool DurationWholeLevel::CheckEqual(const TargetTrickResults& r) const {
    return r.RaceResults.duration >= TargetResults->RaceResults.duration;
}
std::string DurationWholeLevel::GetViewText() const {
    return "Total  " + ViewFigureName() + " hold time " + GetTargetValue() + " seconds during race";
}

}  // namespace mx
