// The texts the score displays show of the jump in progress.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "src/race/scoring/GeneralFloat.h"
#include "src/race/scoring/ScoreController.h"

namespace mx {

namespace {

// One character but two bytes in UTF-8, hence a string that is appended whole.
const std::string kNoBreakSpace = "\xC2\xA0";

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// "DoubleBackflip" reads "Double Backflip" with a no-break space, so a name never wraps inside.
std::string SplitWords(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        // Only a lower-case letter followed by an upper-case one makes a break, so "180Oppo" stays
        // in one piece: a digit stands before its capital.
        if (i + 1 < text.size() && IsLower(text[i]) && IsUpper(text[i + 1])) out += kNoBreakSpace;
    }
    return out;
}

// A plain spin name is its angle; the opposite spins ("180Oppo") are not numbers.
bool ReadAngle(const std::string& name, int& angle) {
    // Parsing stops at the first character that is no digit without reporting an error. "180Oppo"
    // therefore stores 180 in angle, and only the test that the end was reached makes the result
    // false.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), angle);
    return !name.empty() && error == std::errc() && end == name.data() + name.size();
}

std::string Counted(int count, const std::string& shown) {
    return count < 2 ? shown : std::to_string(count) + "x" + shown;
}

}  // namespace

std::string ScoreController::GetCompletedJumpScore() const {
    if (TotalJumpScores <= 0) return {};
    std::string text = std::to_string(TotalJumpScores);
    const float factor = BonusFactor();
    if (factor > 1.0f) text += " x" + GeneralFloat(factor);
    return text;
}

std::string ScoreController::GetCompletedJumpDuration() const {
    if (TotalJumpDuration <= 0.0f) return {};
    char buffer[32];
    // The decimal sign follows the C locale, so a comma is turned into a point below.
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(TotalJumpDuration));
    std::string digits(buffer);
    std::replace(digits.begin(), digits.end(), ',', '.');
    return "TrickTime: " + digits;
}

// Sorts the entries into spins, flips and the rest, then joins them as spins, last backflip, last
// frontflip, others. Flips are collected by name alone, so no count is shown for them.
std::string ScoreController::GetStatsCompletedTricks() const {
    std::vector<std::string> front;
    std::vector<std::string> back;
    std::string spins;
    std::string text;
    for (const auto& entry : _completedTricks) {
        const std::string& name = entry.FigureName;
        const int count = entry.JumpResults.counter;
        if (Contains(_ignoreTricks, name) || Contains(_ignoreViewTricks, name) || Contains(_straightJump, name)) {
            continue;
        }
        if (Contains(_wheelieStoppieTricks, name) && !_isWheelieBox) continue;
        if (count == 0) continue;
        const std::string view = ReplaceAll(name, " ", kNoBreakSpace);
        // Only the shown text changes here; the list look-ups below still use the raw name.
        const std::string shown = view == "360_" ? std::string("360") : view;

        if (Contains(spinTypes, name) || Contains(spinOppoTypes, name)) {
            int angle = 0;
            if (ReadAngle(name, angle)) {
                // A spin such as 540 (540 % 180 is 0) goes to the front group and skips the rest
                // of the loop, or it would be listed twice. An opposite spin whose name is no
                // number is logged and falls through to the general branch, so it is still listed.
                if (angle != 0 && angle % 180 == 0) {
                    spins += Counted(count, shown) + " ";
                    continue;
                }
            } else {
                engine::Debug::Log("'" + name + "' is not a whole number. Exception caught.");
            }
        }
        if (Contains(frontflipTypes, name)) {
            front.push_back(name);
        } else if (Contains(backflipTypes, name)) {
            back.push_back(name);
        } else {
            text += " " + Counted(count, shown);
        }
    }
    // Only the last flip of each direction is listed, ahead of the other tricks.
    if (!front.empty()) text = front.back() + " " + text;
    if (!back.empty()) text = back.back() + " " + text;
    return ReplaceAll(SplitWords(spins + text), "_S", "");
}

}  // namespace mx
