#include "src/social/leaderboards/BoardTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/social/leaderboards/Leaderboard.h"
#include "src/social/leaderboards/TrophiesLeaderboard.h"
#include "src/social/topbar/NewsPopupView.h"
#include "src/social/ui/SocialLayout.h"

namespace mx {
namespace {

LeaderboardViewItem* Row(engine::Transform* parent, LeaderboardItemViewType type) {
    engine::RectTransform* row = SocialLayout::Box("Row", parent, {0, 0}, {700, 60});
    auto* item = row->gameObject()->AddComponent<LeaderboardViewItem>();
    item->ItemType = type;
    item->Selector = SocialLayout::Picture("Selector", row->transform(), {0, 0}, {700, 60});
    item->RealNumber = SocialLayout::Label("RealNumber", row->transform(), {-300, 0});
    item->Username = SocialLayout::Label("Username", row->transform(), {-100, 0});
    item->TimeScore = SocialLayout::Label("TimeScore", row->transform(), {150, 0});
    item->Trophies = SocialLayout::Label("Trophies", row->transform(), {150, 0});
    item->ActiveInsta = SocialLayout::Picture("ActiveInsta", row->transform(), {300, 0}, {48, 48});
    item->ActiveInsta.Get()->gameObject()->AddComponent<engine::Button>();
    row->gameObject()->SetActive(false);
    return item;
}

LeaderboardViewItem* Splitter(engine::Transform* parent) {
    engine::RectTransform* row = SocialLayout::Box("Splitter", parent, {0, 0}, {700, 40});
    auto* item = row->gameObject()->AddComponent<LeaderboardViewItem>();
    SocialLayout::Label("Text", row->transform(), {0, 0});
    row->gameObject()->SetActive(false);
    return item;
}

engine::Transform* List(engine::Transform& panel, engine::RectTransform*& view) {
    view = SocialLayout::Box("Scroll", &panel, {0, -40}, {700, 420});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = SocialLayout::Box("Content", view->transform(), {0, 0}, {700, 800});
    scroll->set_content(content);
    return content->transform();
}

template <class F>
void Add(const std::string& name, F build) {
    if (engine::Template::Find(name)) return;
    engine::Template::Register(name, [name, build] {
        engine::RectTransform* panel = nullptr;
        engine::RectTransform* root = SocialLayout::Root(name, panel);
        build(*root->gameObject(), *panel->transform());
        return root->gameObject();
    });
}

engine::Toggle* MakeToggle(const char* name, engine::Transform& panel, engine::Vector2 at, bool on) {
    auto* toggle = SocialLayout::Box(name, &panel, at, {120, 50})->gameObject()->AddComponent<engine::Toggle>();
    toggle->set_isOn(on);
    return toggle;
}

}  // namespace

void BoardTemplates::Register() {
    Add(PopupDictioary::TemplateName(PopupType::Leaderboard), [](engine::GameObject& root, engine::Transform& panel) {
        auto* popup = root.AddComponent<Leaderboard>();
        engine::RectTransform* tracks = SocialLayout::Box("Tracks", &panel, {0, 250}, {700, 60});
        popup->ButtonsAnimation = tracks->gameObject()->AddComponent<LeaderboardTracksButtons>();
        engine::Button* track = SocialLayout::Button("TrackButton", tracks->transform(), {0, 0}, "");
        track->gameObject()->SetActive(false);
        popup->TrackButtonMouldset = track;
        popup->BoardTypeToggles = {MakeToggle("Overall", panel, {-300, 190}, true),
                                   MakeToggle("Country", panel, {-160, 190}, false)};
        popup->OverallDailyToggles = {MakeToggle("AllTime", panel, {100, 190}, true),
                                      MakeToggle("Daily", panel, {240, 190}, false),
                                      MakeToggle("Weekly", panel, {380, 190}, false)};
        engine::RectTransform* view = nullptr;
        engine::Transform* content = List(panel, view);
        popup->ViewItemMouldset = Row(content, LeaderboardItemViewType::Usual);
        popup->SplitterMouldset = Splitter(content);
        popup->_closeBUttons = {SocialLayout::Button("CloseButton", &panel, {340, 280}, "X")};
    });
    Add(PopupDictioary::TemplateName(PopupType::TrophiesLeaderboard),
        [](engine::GameObject& root, engine::Transform& panel) {
            auto* popup = root.AddComponent<TrophiesLeaderboard>();
            engine::RectTransform* view = nullptr;
            engine::Transform* content = List(panel, view);
            popup->_scrolView = view->gameObject();
            popup->ViewItemMouldset = Row(content, LeaderboardItemViewType::Trophies);
            popup->SplitterMouldset = Splitter(content);
            popup->_closeButtons = {SocialLayout::Button("CloseButton", &panel, {340, 280}, "X")};
        });
    Add(PopupDictioary::TemplateName(PopupType::NewsPopup), [](engine::GameObject& root, engine::Transform& panel) {
        auto* popup = root.AddComponent<NewsPopupView>();
        engine::RectTransform* view = SocialLayout::Box("Scroll", &panel, {0, 0}, {800, 500});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        engine::RectTransform* content = SocialLayout::Box("Content", view->transform(), {0, 0}, {800, 1000});
        scroll->set_content(content);
        popup->_scrollRect = scroll;
        popup->_contentRect = content;
        engine::RectTransform* itemRect = SocialLayout::Box("NewsItem", content->transform(), {0, 0}, {800, 200});
        auto* item = itemRect->gameObject()->AddComponent<NewsItemView>();
        item->_title = SocialLayout::Label("Title", itemRect->transform(), {0, 70});
        item->_subtitle = SocialLayout::Label("Subtitle", itemRect->transform(), {0, 30});
        item->_timeAgo = SocialLayout::Label("TimeAgo", itemRect->transform(), {250, 70});
        engine::RectTransform* body = SocialLayout::Box("Body", itemRect->transform(), {0, -40}, {800, 0});
        item->_bodyRect = body;
        item->_body = SocialLayout::Label("BodyText", body->transform(), {0, 0});
        item->_linkButton = SocialLayout::Button("LinkButton", itemRect->transform(), {250, -70}, "OPEN");
        item->_showBodyButton = SocialLayout::Button("ShowBodyButton", itemRect->transform(), {-250, -70}, "MORE");
        itemRect->gameObject()->SetActive(false);
        popup->_newsItemViewMouldset = item;
        popup->_closeButtons = {SocialLayout::Button("CloseButton", &panel, {380, 280}, "X")};
    });
}

}  // namespace mx
