#include "src/social/leagues/LeagueTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/social/leagues/AllRanksPopup.h"
#include "src/social/leagues/RatingPopup.h"
#include "src/social/ui/SocialLayout.h"

namespace mx {
namespace {

RatingLeaderboardItem* BoardRow(engine::Transform* parent) {
    engine::RectTransform* row = SocialLayout::Box("Row", parent, {0, 0}, {700, 60});
    auto* item = row->gameObject()->AddComponent<RatingLeaderboardItem>();
    item->_selector = SocialLayout::Picture("Selector", row->transform(), {0, 0}, {700, 60});
    item->_no = SocialLayout::Label("No", row->transform(), {-300, 0});
    item->_username = SocialLayout::Label("Username", row->transform(), {-100, 0});
    item->_rating = SocialLayout::Label("Rating", row->transform(), {200, 0});
    item->_flag = SocialLayout::Box("Flag", row->transform(), {-240, 0}, {48, 32})
                      ->gameObject()
                      ->AddComponent<engine::RawImage>();
    item->_activeInsta = SocialLayout::Picture("ActiveInsta", row->transform(), {300, 0}, {48, 48});
    item->_insta = SocialLayout::Button("Insta", item->_activeInsta.Get()->transform(), {0, 0}, "IG");
    row->gameObject()->SetActive(false);
    return item;
}

void RegisterBoard(PopupType id, bool results) {
    const std::string name = PopupDictioary::TemplateName(id);
    if (engine::Template::Find(name)) return;
    engine::Template::Register(name, [name, results] {
        engine::RectTransform* panel = nullptr;
        engine::RectTransform* root = SocialLayout::Root(name, panel);
        auto* popup = root->gameObject()->AddComponent<RatingPopup>();
        popup->_isResults = results;
        popup->_leagueIcon = SocialLayout::Picture("LeagueIcon", panel->transform(), {-300, 250}, {80, 80});
        popup->_leagueText = SocialLayout::Label("LeagueText", panel->transform(), {0, 250});
        popup->_endLeagueTime = SocialLayout::Label("EndLeagueTime", panel->transform(), {0, 200});
        engine::RectTransform* items = SocialLayout::Box("Items", panel->transform(), {0, 0}, {700, 360});
        popup->_itemsRoot = items->transform();
        popup->_itemMouldset = BoardRow(items->transform());
        for (const char* splitter : {"PromotedSplitter", "DemotedSplitter"}) {
            engine::RectTransform* line = SocialLayout::Box(splitter, items->transform(), {0, 0}, {700, 8});
            line->gameObject()->SetActive(false);
            (std::string(splitter) == "PromotedSplitter" ? popup->_PromotedSplitterMouldset
                                                         : popup->_DemotedSplitterMouldset) = line->gameObject();
        }
        popup->_closeButtons = {SocialLayout::Button("CloseButton", panel->transform(), {340, 260}, "X")};
        popup->_checkSalary = {SocialLayout::Button("SalaryButton", panel->transform(), {-200, -250}, "SALARY")};
        popup->_showAllRankings = SocialLayout::Button("AllRankingsButton", panel->transform(), {200, -250}, "LEAGUES");
        return root->gameObject();
    });
}

LeagueItem* LeagueRow(engine::Transform* parent) {
    engine::RectTransform* row = SocialLayout::Box("League", parent, {0, 0}, {700, 80});
    auto* item = row->gameObject()->AddComponent<LeagueItem>();
    item->_selector = SocialLayout::Picture("Selector", row->transform(), {0, 0}, {700, 80});
    item->_rankIcon = SocialLayout::Picture("RankIcon", row->transform(), {-300, 0}, {64, 64});
    item->_rankText = SocialLayout::Label("RankText", row->transform(), {-100, 0});
    item->_rankBonus = SocialLayout::Label("RankBonus", row->transform(), {120, 0});
    item->_rankSalary = SocialLayout::Label("RankSalary", row->transform(), {260, 0});
    item->_bonusDescription = SocialLayout::Label("BonusDescription", row->transform(), {120, -25});
    return item;
}

void RegisterAll(PopupType id, bool results) {
    const std::string name = PopupDictioary::TemplateName(id);
    if (engine::Template::Find(name)) return;
    engine::Template::Register(name, [name, results] {
        engine::RectTransform* panel = nullptr;
        engine::RectTransform* root = SocialLayout::Root(name, panel);
        auto* popup = root->gameObject()->AddComponent<AllRanksPopup>();
        popup->_isResult = results;
        engine::RectTransform* view = SocialLayout::Box("Scroll", panel->transform(), {0, 0}, {700, 400});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        engine::RectTransform* content = SocialLayout::Box("Content", view->transform(), {0, 0}, {700, 800});
        scroll->set_content(content);
        popup->_scrollRect = scroll;
        popup->_itemsRoot = content->transform();
        popup->_itemMouldset = LeagueRow(content->transform());
        engine::RectTransform* arrow = SocialLayout::Box("Arrow", content->transform(), {0, 0}, {60, 40});
        arrow->gameObject()->SetActive(false);
        popup->_promotedArrow = arrow->gameObject();
        popup->_promotedText = SocialLayout::Label("PromotedText", panel->transform(), {0, 250});
        popup->_closeButtons = {SocialLayout::Button("CloseButton", panel->transform(), {340, 260}, "X")};
        popup->_backButton = SocialLayout::Button("BackButton", panel->transform(), {-200, -250}, "BACK");
        popup->_ruelsButton = SocialLayout::Button("RulesButton", panel->transform(), {200, -250}, "RULES");
        return root->gameObject();
    });
}

}  // namespace

void LeagueTemplates::Register() {
    RegisterBoard(PopupType::RatingLeaderBoard, false);
    RegisterBoard(PopupType::RanksPromotion, true);
    RegisterAll(PopupType::RatingAllRankings, false);
    RegisterAll(PopupType::LeaguePromotion, true);
}

}  // namespace mx
