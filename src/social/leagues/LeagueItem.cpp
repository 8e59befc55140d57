/*
 * Fills one row of the all-leagues list from the league's dictionary data and then makes it
 * visible. LeagueTexts turns the bonus and salary numbers into text, and unset widgets are
 * skipped.
 */
#include "src/social/leagues/LeagueItem.h"

#include "engine/core/GameObject.h"
#include "src/frame/QuorExt.h"
#include "src/social/leagues/LeagueTexts.h"

namespace mx {

void LeagueItem::Initialize(const Data::LeagueInfo& league, bool isMyPosition) {
    if (engine::Image* selector = _selector.Get()) {
        selector->gameObject()->SetActive(isMyPosition);
        QuorExt::SetAlpha(selector, isMyPosition ? 1.0f : 0.0f);
    }
    if (engine::Image* icon = _rankIcon.Get()) icon->set_sprite(league.Sprite);
    if (engine::Text* text = _rankText.Get()) text->set_text(league.RankText);
    if (engine::Text* bonus = _rankBonus.Get()) bonus->set_text(LeagueTexts::Bonus(league.Preferences.CaseСoefficient));
    if (engine::Text* salary = _rankSalary.Get()) salary->set_text(LeagueTexts::Salary(league.Preferences.RankSalary));
    // Only this league's description is written; for the others the text keeps what the mould
    // carried.
    if (league.Rank == Rank::Squid) {
        if (engine::Text* description = _bonusDescription.Get()) description->set_text("No bonuses");
    }
    // Needed because a copy may come from a mould that an earlier Show has hidden.
    gameObject()->SetActive(true);
}

}  // namespace mx
