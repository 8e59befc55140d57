#pragma once

#include <vector>

namespace mx {

// Where the league views put their splitters and arrows.
struct LeagueLayout {
    LeagueLayout() = delete;

    enum class Line { Row, PromotedSplitter, DemotedSplitter };
    enum class Arrow { None, Up, Down };

    // A group board of `rows` rows in display order: after row i the promoted splitter when i is
    // floor(rows / 4) - 2, the demoted one when i is floor(rows x 3/4) - 2 (so 20 rows split after the
    // fourth and the fourteenth row).
    static std::vector<Line> GroupBoard(int rows);
    // The arrow after the all-leagues row of `league` in the results variant: up after last week's league
    // when the player went up; down after the league below last week's when the player went down (none
    // below the lowest league).
    static Arrow ArrowAfter(int league, int previousLeague, int currentLeague);
    // "YOU HAVE BEEN PROMOTED", "YOU HAVE BEEN DEMOTED", or empty when the league stayed.
    static const char* PromotionText(int previousLeague, int currentLeague);
};

}  // namespace mx
