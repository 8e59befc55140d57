/*
 * Builds the widget trees of the league popups in code and registers them as named templates.
 * Register calls one helper for the group board and one for the all-leagues list, each once plain
 * and once as the results variant. The helpers only store a builder; the objects are created when
 * that builder runs. Each builder fills the popup's references, including the row, splitter and
 * arrow moulds that Show copies later.
 */
#include "src/social/leagues/LeagueTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/social/leagues/AllRanksPopup.h"
#include "src/social/leagues/RatingPopup.h"
#include "src/frame/ui/PopupLayout.h"

namespace mx {
namespace {

// Builds the mould of a board row. RatingPopup copies it for each entry, and RatingLeaderboardItem
// fills the widgets referenced here.
RatingLeaderboardItem* BoardRow(engine::Transform* parent) {
    engine::RectTransform* row = PopupLayout::Box("Row", parent, {0, 0}, {700, 60});
    auto* item = row->gameObject()->AddComponent<RatingLeaderboardItem>();
    item->_selector = PopupLayout::Picture("Selector", row->transform(), {0, 0}, {700, 60});
    item->_no = PopupLayout::Label("No", row->transform(), {-300, 0});
    item->_username = PopupLayout::Label("Username", row->transform(), {-100, 0});
    item->_rating = PopupLayout::Label("Rating", row->transform(), {200, 0});
    item->_flag =
        PopupLayout::Box("Flag", row->transform(), {-240, 0}, {48, 32})->gameObject()->AddComponent<engine::RawImage>();
    item->_activeInsta = PopupLayout::Picture("ActiveInsta", row->transform(), {300, 0}, {48, 48});
    // The button is a child of the picture, so hiding the picture for a player without a link
    // hides the button as well.
    item->_insta = PopupLayout::Button("Insta", item->_activeInsta.Get()->transform(), {0, 0}, "IG");
    // The mould itself stays hidden; Initialize activates each copy.
    row->gameObject()->SetActive(false);
    return item;
}

void RegisterBoard(PopupType id, bool results) {
    const std::string name = PopupDictioary::TemplateName(id);
    // A template already registered under this name wins, which also makes a repeated Register
    // call harmless.
    if (engine::Template::Find(name)) return;
    // Name and flag are captured by value, because the builder can run after this function has
    // returned.
    engine::Template::Register(name, [name, results] {
        engine::RectTransform* panel = nullptr;
        // Root also sets panel, which is the parent for the widgets below.
        engine::RectTransform* root = PopupLayout::Root(name, panel);
        auto* popup = root->gameObject()->AddComponent<RatingPopup>();
        // Apart from the name, this flag is all that separates the two board variants built here.
        // RatingPopup reads it to choose last week's or this week's data and to decide whether the
        // salary button is wired.
        popup->_isResults = results;
        popup->_leagueIcon = PopupLayout::Picture("LeagueIcon", panel->transform(), {-300, 250}, {80, 80});
        popup->_leagueText = PopupLayout::Label("LeagueText", panel->transform(), {0, 250});
        popup->_endLeagueTime = PopupLayout::Label("EndLeagueTime", panel->transform(), {0, 200});
        engine::RectTransform* items = PopupLayout::Box("Items", panel->transform(), {0, 0}, {700, 360});
        popup->_itemsRoot = items->transform();
        // The mould sits under the same root that later receives its copies.
        popup->_itemMouldset = BoardRow(items->transform());
        // Both splitters are identical hidden lines; the name decides which mould reference
        // receives the object. RatingPopup activates the copies it makes.
        for (const char* splitter : {"PromotedSplitter", "DemotedSplitter"}) {
            engine::RectTransform* line = PopupLayout::Box(splitter, items->transform(), {0, 0}, {700, 8});
            line->gameObject()->SetActive(false);
            (std::string(splitter) == "PromotedSplitter" ? popup->_PromotedSplitterMouldset
                                                         : popup->_DemotedSplitterMouldset) = line->gameObject();
        }
        popup->_closeButtons = {PopupLayout::Button("CloseButton", panel->transform(), {340, 260}, "X")};
        // Built for both variants, but RatingPopup attaches a click handler only in the results
        // one.
        popup->_checkSalary = {PopupLayout::Button("SalaryButton", panel->transform(), {-200, -250}, "SALARY")};
        popup->_showAllRankings = PopupLayout::Button("AllRankingsButton", panel->transform(), {200, -250}, "LEAGUES");
        return root->gameObject();
    });
}

// Builds the mould of an all-leagues row. Unlike the board row it is left active here, and
// AllRanksPopup::Show hides it after copying.
LeagueItem* LeagueRow(engine::Transform* parent) {
    engine::RectTransform* row = PopupLayout::Box("League", parent, {0, 0}, {700, 80});
    auto* item = row->gameObject()->AddComponent<LeagueItem>();
    item->_selector = PopupLayout::Picture("Selector", row->transform(), {0, 0}, {700, 80});
    item->_rankIcon = PopupLayout::Picture("RankIcon", row->transform(), {-300, 0}, {64, 64});
    item->_rankText = PopupLayout::Label("RankText", row->transform(), {-100, 0});
    item->_rankBonus = PopupLayout::Label("RankBonus", row->transform(), {120, 0});
    item->_rankSalary = PopupLayout::Label("RankSalary", row->transform(), {260, 0});
    item->_bonusDescription = PopupLayout::Label("BonusDescription", row->transform(), {120, -25});
    return item;
}

void RegisterAll(PopupType id, bool results) {
    const std::string name = PopupDictioary::TemplateName(id);
    if (engine::Template::Find(name)) return;
    engine::Template::Register(name, [name, results] {
        engine::RectTransform* panel = nullptr;
        engine::RectTransform* root = PopupLayout::Root(name, panel);
        auto* popup = root->gameObject()->AddComponent<AllRanksPopup>();
        // Turns on the arrow, the promotion text and the salary check on closing in AllRanksPopup.
        popup->_isResult = results;
        engine::RectTransform* view = PopupLayout::Box("Scroll", panel->transform(), {0, 0}, {700, 400});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        engine::RectTransform* content = PopupLayout::Box("Content", view->transform(), {0, 0}, {700, 800});
        scroll->set_content(content);
        popup->_scrollRect = scroll;
        // The scroll content is also the parent of the rows, so the copies made in Show move with
        // the scroll view.
        popup->_itemsRoot = content->transform();
        popup->_itemMouldset = LeagueRow(content->transform());
        engine::RectTransform* arrow = PopupLayout::Box("Arrow", content->transform(), {0, 0}, {60, 40});
        arrow->gameObject()->SetActive(false);
        // Hidden mould for both directions; Show activates the copy and flips it for a demotion.
        popup->_promotedArrow = arrow->gameObject();
        popup->_promotedText = PopupLayout::Label("PromotedText", panel->transform(), {0, 250});
        popup->_closeButtons = {PopupLayout::Button("CloseButton", panel->transform(), {340, 260}, "X")};
        popup->_backButton = PopupLayout::Button("BackButton", panel->transform(), {-200, -250}, "BACK");
        popup->_ruelsButton = PopupLayout::Button("RulesButton", panel->transform(), {200, -250}, "RULES");
        return root->gameObject();
    });
}

}  // namespace

// Each popup type needs its own entry, since the template name is derived from the type.
void LeagueTemplates::Register() {
    RegisterBoard(PopupType::RatingLeaderBoard, false);
    RegisterBoard(PopupType::RanksPromotion, true);
    RegisterAll(PopupType::RatingAllRankings, false);
    RegisterAll(PopupType::LeaguePromotion, true);
}

}  // namespace mx
