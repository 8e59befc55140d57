/*
 * Holds the pure layout rules of the league views: where splitters go, where the arrow goes and
 * which result text applies.
 */
#include "src/social/leagues/LeagueLayout.h"

namespace mx {

std::vector<LeagueLayout::Line> LeagueLayout::GroupBoard(int rows) {
    std::vector<Line> lines;
    // Integer division rounds down: 10 rows give 2 and 7, so splitters follow row indexes 0 and 5.
    // Below 8 rows the promoted splitter is left out, and below 3 rows the demoted one too.
    const int promoted = rows / 4;
    const int demoted = rows * 3 / 4;
    for (int i = 0; i < rows; ++i) {
        lines.push_back(Line::Row);
        if (i == promoted - 2) lines.push_back(Line::PromotedSplitter);
        if (i == demoted - 2) lines.push_back(Line::DemotedSplitter);
    }
    return lines;
}

LeagueLayout::Arrow LeagueLayout::ArrowAfter(int league, int previousLeague, int currentLeague) {
    // A drop from 5 to 3 still marks league 4, one below the old league. A drop from 1 to 0 gets
    // no arrow.
    if (league != 0 && league == previousLeague - 1 && currentLeague < previousLeague) return Arrow::Down;
    if (league == previousLeague && previousLeague < currentLeague) return Arrow::Up;
    return Arrow::None;
}

const char* LeagueLayout::PromotionText(int previousLeague, int currentLeague) {
    if (previousLeague < currentLeague) return "YOU HAVE BEEN PROMOTED";
    if (previousLeague > currentLeague) return "YOU HAVE BEEN DEMOTED";
    return "";
}

}  // namespace mx
