/*
 * Builds the list of all leagues from the game dictionary, one row per league, and marks the
 * player's current one. In the results variant it also places a promotion or demotion arrow and
 * text, using LeagueLayout for the decision. Rows and arrows share one vector, which Show empties
 * before building again. Buttons are wired while the popup is enabled, and closing the results
 * variant leads on to the salary check.
 */
#include "src/social/leagues/AllRanksPopup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/UiTweens.h"
#include "src/content/GameDictionaryManager.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/social/leagues/LeagueLayout.h"
#include "src/social/leagues/RatingSystem.h"

namespace mx {

void AllRanksPopup::OnEnable() {
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &AllRanksPopup::OnClose);
    }
    if (engine::Button* back = _backButton.Get()) back->onClick.Add(this, &AllRanksPopup::OnBack);
    if (engine::Button* rules = _ruelsButton.Get()) rules->onClick.Add(this, &AllRanksPopup::ShowRules);
}

// Mirrors OnEnable listener by listener, so that enabling the popup again does not make one click
// run a handler twice.
void AllRanksPopup::OnDisable() {
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &AllRanksPopup::OnClose);
    }
    if (engine::Button* back = _backButton.Get()) back->onClick.Remove(this, &AllRanksPopup::OnBack);
    if (engine::Button* rules = _ruelsButton.Get()) rules->onClick.Remove(this, &AllRanksPopup::ShowRules);
}

void AllRanksPopup::OnBack() {
    if (RatingSystem* rating = RatingSystem::Instance()) rating->ShowRankingLeaderBoardPopup();
}

void AllRanksPopup::Show(const RankData& data) {
    AnimateShow();
    for (const auto& item : _added) {
        if (engine::GameObject* go = item.Get()) engine::Object::Destroy(go);
    }
    _added.clear();
    std::vector<Data::LeagueInfo> leagues;
    GameDictionaryManager* dictionary = GameDictionaryManager::Instance();
    // This copies the league list, so the sort below leaves the dictionary's own order alone.
    // Without a dictionary the list stays empty and no rows are built.
    if (dictionary != nullptr && dictionary->GameDictionary) leagues = dictionary->GameDictionary->RankInfo;
    // Highest rank first; leagues of equal rank keep their dictionary order.
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const Data::LeagueInfo& a, const Data::LeagueInfo& b) { return a.Rank > b.Rank; });
    LeagueItem* mould = _itemMouldset.Get();
    int count = 0;
    for (const Data::LeagueInfo& league : leagues) {
        if (mould == nullptr) break;
        LeagueItem* item = engine::Object::Instantiate(mould, _itemsRoot.Get());
        const int rank = static_cast<int>(league.Rank);
        item->Initialize(league, rank == data.currentLeague);
        _added.emplace_back(item->gameObject());
        ++count;
        if (!_isResult) continue;
        // The arrow is added right after its row under the same root, so creation order decides
        // where it appears. Going from league 3 to 4 puts an up arrow after the row of league 3.
        const LeagueLayout::Arrow arrow = LeagueLayout::ArrowAfter(rank, data.previousLeague, data.currentLeague);
        engine::GameObject* arrowMould = _promotedArrow.Get();
        if (arrow == LeagueLayout::Arrow::None || arrowMould == nullptr) continue;
        engine::GameObject* placed = engine::Object::Instantiate(arrowMould, _itemsRoot.Get());
        placed->SetActive(true);
        // The mould serves as the up arrow; a negative vertical scale mirrors it for a demotion.
        if (arrow == LeagueLayout::Arrow::Down) placed->transform()->set_localScale({1.0f, -1.0f, 1.0f});
        _added.emplace_back(placed);
    }
    // The mould is hidden only after the copies are made; each copy is activated by its own
    // Initialize.
    if (mould != nullptr) mould->gameObject()->SetActive(false);
    if (_isResult) {
        if (engine::Text* text = _promotedText.Get()) {
            const std::string promotion = LeagueLayout::PromotionText(data.previousLeague, data.currentLeague);
            text->gameObject()->SetActive(!promotion.empty());
            if (!promotion.empty()) text->set_text(promotion);
        }
    }
    if (engine::ScrollRect* scroll = _scrollRect.Get(); scroll != nullptr && count > 0) {
        // Scrolls to the share of the list given by last week's league: league 3 of 10 rows gives
        // 0.3. The count check above keeps the division away from zero.
        engine::DOVerticalNormalizedPos(scroll, static_cast<float>(data.previousLeague) / static_cast<float>(count),
                                        0.5f);
    }
}

void AllRanksPopup::Close() {
    const bool results = _isResult;
    BasePopup::Close();
    if (!results) return;
    if (RatingSystem* rating = RatingSystem::Instance()) rating->CheckToShowSalaryPopup();
}

void AllRanksPopup::ShowRules() {
    if (PopupController* popups = Singleton<PopupController>::Instance()) {
        popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::RatingRules), false),
                          StandardPopupData{});
    }
    // Runs even when no popup controller exists. In the results variant this Close also triggers
    // the salary check.
    Close();
}

}  // namespace mx
