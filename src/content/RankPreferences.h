#pragma once

namespace mx::Data {

// The rewards of one league. The coefficient's name is written with a Cyrillic capital Es (U+0421)
// after "Case", as in the stored dictionary.
struct RankPreferences {
    float CaseСoefficient = 1.0f;  // factor on the coins and gems of lootbox rewards
    int RankSalary = 0;            // weekly salary in coins
};

}  // namespace mx::Data
