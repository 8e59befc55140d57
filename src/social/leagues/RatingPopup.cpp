/*
 * Shows a league group board with its league, the end of the week, the rows and the splitters. One
 * flag selects between the running week and last week's results, and it also changes what the
 * buttons do. Show clears the objects of the previous call, then walks the line order from
 * LeagueLayout and copies a mould for each line. RatingSystem opens the popups that follow.
 */
#include "src/social/leagues/RatingPopup.h"

#include "engine/core/Object.h"
#include "src/content/GameDictionaryManager.h"
#include "src/social/leagues/LeagueLayout.h"
#include "src/social/leagues/LeagueTexts.h"
#include "src/social/leagues/RatingSystem.h"

namespace mx {

void RatingPopup::OnEnable() {
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &RatingPopup::OnClose);
    }
    // On the plain board the salary button gets no handler.
    if (_isResults) {
        for (const auto& button : _checkSalary) {
            if (engine::Button* b = button.Get()) b->onClick.Add(this, &RatingPopup::OnCheckSalary);
        }
    }
    if (engine::Button* all = _showAllRankings.Get()) all->onClick.Add(this, &RatingPopup::OnShowAllRankings);
}

void RatingPopup::OnDisable() {
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &RatingPopup::OnClose);
    }
    // The salary handler is removed without looking at the flag, so it comes off whatever the flag
    // says by then.
    for (const auto& button : _checkSalary) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &RatingPopup::OnCheckSalary);
    }
    if (engine::Button* all = _showAllRankings.Get()) all->onClick.Remove(this, &RatingPopup::OnShowAllRankings);
}

void RatingPopup::OnCheckSalary() {
    if (RatingSystem* rating = RatingSystem::Instance()) rating->CheckToShowSalaryPopup();
}

void RatingPopup::OnShowAllRankings() {
    RatingSystem* rating = RatingSystem::Instance();
    if (rating == nullptr) return;
    // From the results the player goes on to the promotion view; from the running week, to the
    // plain league list.
    if (_isResults) {
        rating->ShowWeeklyLeaguePromotion();
    } else {
        rating->ShowAllRankingsPopup();
    }
}

void RatingPopup::Show(const RankData& data) {
    // Without a board from last week there is nothing to show, so the popup closes before it
    // animates or builds rows.
    if (_isResults && data.previousBoard.empty()) {
        Close();
        return;
    }
    AnimateShow();
    // Last week's board belongs to the league the player was in then, so the heading must use the
    // previous league.
    const int league = _isResults ? data.previousLeague : data.currentLeague;
    GameDictionaryManager* dictionary = GameDictionaryManager::Instance();
    const Data::LeagueInfo* info = dictionary != nullptr && dictionary->GameDictionary
                                       ? dictionary->GameDictionary->GetLeagueInfo(static_cast<Rank>(league))
                                       : nullptr;
    // When the league is not found, icon and title keep their earlier content and the board is
    // still built.
    if (info != nullptr) {
        if (engine::Image* icon = _leagueIcon.Get()) icon->set_sprite(info->Sprite);
        if (engine::Text* text = _leagueText.Get()) text->set_text(info->RankText);
    }
    if (engine::Text* end = _endLeagueTime.Get()) end->set_text(LeagueTexts::WeekEnd(data.endsIn));

    for (const auto& item : _added) {
        if (engine::GameObject* go = item.Get()) engine::Object::Destroy(go);
    }
    _added.clear();
    const std::vector<WeeklyRankingEntry>& board = _isResults ? data.previousBoard : data.currentBoard;
    const int position = _isResults ? data.previousPosition : data.currentPosition;
    std::size_t row = 0;
    // GroupBoard returns exactly one Row line per entry, which keeps the index into board in
    // range. For 20 entries it yields 22 lines, two of them splitters.
    for (LeagueLayout::Line line : LeagueLayout::GroupBoard(static_cast<int>(board.size()))) {
        if (line == LeagueLayout::Line::Row) {
            RatingLeaderboardItem* mould = _itemMouldset.Get();
            if (mould == nullptr) break;
            RatingLeaderboardItem* item = engine::Object::Instantiate(mould, _itemsRoot.Get());
            // Positions count from 1 and rows from 0, so position 3 highlights row index 2. A
            // position outside the board highlights nothing.
            item->Initialize(board[row], static_cast<int>(row) + 1 == position);
            _added.emplace_back(item->gameObject());
            ++row;
            continue;
        }
        engine::GameObject* mould = line == LeagueLayout::Line::PromotedSplitter ? _PromotedSplitterMouldset.Get()
                                                                                 : _DemotedSplitterMouldset.Get();
        // A missing splitter mould only leaves out that line, while a missing row mould above ends
        // the whole list.
        if (mould == nullptr) continue;
        engine::GameObject* splitter = engine::Object::Instantiate(mould, _itemsRoot.Get());
        splitter->SetActive(true);
        // Splitters are recorded with the rows, so the next Show destroys both.
        _added.emplace_back(splitter);
    }
}

}  // namespace mx
