/*
 * Turns a board reply into list objects by copying one mould per line that LeaderboardRows::Layout
 * returns, and records the copies in the caller's vector so that Clear can remove them later.
 */
#include "src/social/leaderboards/LeaderboardList.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "src/social/leaderboards/LeaderboardRows.h"

namespace mx {

// Objects already destroyed elsewhere are skipped, and the vector ends up empty either way.
void LeaderboardList::Clear(std::vector<engine::Ref<engine::GameObject>>& added) {
    for (const auto& item : added) {
        if (engine::GameObject* go = item.Get()) engine::Object::Destroy(go);
    }
    added.clear();
}

void LeaderboardList::Fill(const std::vector<LeaderboardEntry>& board, std::optional<int> position, int sequenceType,
                           LeaderboardViewItem* rowMould, LeaderboardViewItem* splitterMould,
                           std::vector<engine::Ref<engine::GameObject>>& added) {
    const bool interrupted = sequenceType == 1;
    const std::vector<LeaderboardRows::Line> lines = LeaderboardRows::Layout(board, position, interrupted);
    for (const LeaderboardRows::Line& line : lines) {
        LeaderboardViewItem* mould = line.splitter ? splitterMould : rowMould;
        // Without its mould a line is left out, but the other lines still appear.
        if (mould == nullptr) continue;
        LeaderboardViewItem* item = engine::Object::Instantiate(mould, mould->transform()->parent());
        added.emplace_back(item->gameObject());
        if (line.splitter) {
            item->gameObject()->SetActive(true);
            if (auto* text = item->gameObject()->GetComponentInChildren<engine::Text>(true)) {
                text->set_text(line.splitterText);
            }
            continue;
        }
        item->Initialize(board[line.entry], position, interrupted, line.entry);
    }
    // Counts the entries laid out. If the fifth of 12 has no nickname, the last line has entry 3,
    // so shown is 4 and the error is logged. A trailing splitter means the row after it was
    // refused, and 0 reports that too.
    const std::size_t shown = lines.empty() || lines.back().splitter ? 0 : lines.back().entry + 1;
    if (shown < board.size()) {
        engine::Debug::LogError("Leaderboard: a row without a nickname; the rows after it are not shown");
    }
}

}  // namespace mx
