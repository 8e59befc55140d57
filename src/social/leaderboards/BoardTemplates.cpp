/*
 * Builds the popups' object trees in code and registers them as templates under the names
 * PopupDictioary gives. Register passes a builder per popup to Add, which wraps it so that it gets
 * a fresh root and panel from PopupLayout. The builders attach the popup component and fill its
 * fields with the parts they create. Rows, splitters, track buttons and news items are made once
 * as hidden moulds, which the popup code copies into the mould's own parent, so where a mould is
 * placed decides where its copies appear.
 */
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
#include "src/frame/ui/PopupLayout.h"

namespace mx {
namespace {

// Builds the row mould that LeaderboardList::Fill copies. It is left inactive, so the mould itself
// does not show up in the list.
LeaderboardViewItem* Row(engine::Transform* parent, LeaderboardItemViewType type) {
    engine::RectTransform* row = PopupLayout::Box("Row", parent, {0, 0}, {700, 60});
    auto* item = row->gameObject()->AddComponent<LeaderboardViewItem>();
    item->ItemType = type;
    item->Selector = PopupLayout::Picture("Selector", row->transform(), {0, 0}, {700, 60});
    item->RealNumber = PopupLayout::Label("RealNumber", row->transform(), {-300, 0});
    item->Username = PopupLayout::Label("Username", row->transform(), {-100, 0});
    item->TimeScore = PopupLayout::Label("TimeScore", row->transform(), {150, 0});
    // This label sits on the same spot as TimeScore, so a row showing both would print one over
    // the other.
    item->Trophies = PopupLayout::Label("Trophies", row->transform(), {150, 0});
    item->ActiveInsta = PopupLayout::Picture("ActiveInsta", row->transform(), {300, 0}, {48, 48});
    // The picture gets a button component so that it can be clicked.
    item->ActiveInsta.Get()->gameObject()->AddComponent<engine::Button>();
    row->gameObject()->SetActive(false);
    return item;
}

// Carries a LeaderboardViewItem although none of its fields are set, because Fill takes both
// moulds as that type. Fill looks for a Text among the children to write the positions, so the
// label must stay below the row.
LeaderboardViewItem* Splitter(engine::Transform* parent) {
    engine::RectTransform* row = PopupLayout::Box("Splitter", parent, {0, 0}, {700, 40});
    auto* item = row->gameObject()->AddComponent<LeaderboardViewItem>();
    PopupLayout::Label("Text", row->transform(), {0, 0});
    row->gameObject()->SetActive(false);
    return item;
}

// Returns the content transform, which must be the parent of the moulds, and hands the scroll box
// back through view for a popup that needs it. The content is 800 high in a box of 420, which
// leaves 380 to scroll.
engine::Transform* List(engine::Transform& panel, engine::RectTransform*& view) {
    view = PopupLayout::Box("Scroll", &panel, {0, -40}, {700, 420});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = PopupLayout::Box("Content", view->transform(), {0, 0}, {700, 800});
    scroll->set_content(content);
    return content->transform();
}

template <class F>
void Add(const std::string& name, F build) {
    // A template already registered under this name is kept, so calling Register twice does no
    // harm to it.
    if (engine::Template::Find(name)) return;
    // The name and the builder are captured by value, since the arguments of Add are gone if the
    // template is built later.
    engine::Template::Register(name, [name, build] {
        engine::RectTransform* panel = nullptr;
        engine::RectTransform* root = PopupLayout::Root(name, panel);
        build(*root->gameObject(), *panel->transform());
        return root->gameObject();
    });
}

engine::Toggle* MakeToggle(const char* name, engine::Transform& panel, engine::Vector2 at, bool on) {
    auto* toggle = PopupLayout::Box(name, &panel, at, {120, 50})->gameObject()->AddComponent<engine::Toggle>();
    // The state is set while the toggle has no listener from the popup yet;
    // Leaderboard::InitializeToggles later reads it as the starting choice.
    toggle->set_isOn(on);
    return toggle;
}

}  // namespace

void BoardTemplates::Register() {
    Add(PopupDictioary::TemplateName(PopupType::Leaderboard), [](engine::GameObject& root, engine::Transform& panel) {
        auto* popup = root.AddComponent<Leaderboard>();
        // The row component and the button mould must share this box: the copies are added to the
        // mould's parent, and InitializeTracksButtons looks for buttons below its own object.
        engine::RectTransform* tracks = PopupLayout::Box("Tracks", &panel, {0, 250}, {700, 60});
        popup->ButtonsAnimation = tracks->gameObject()->AddComponent<LeaderboardTracksButtons>();
        engine::Button* track = PopupLayout::Button("TrackButton", tracks->transform(), {0, 0}, "");
        // Hidden as a mould; Leaderboard::Show switches on each copy it makes.
        track->gameObject()->SetActive(false);
        popup->TrackButtonMouldset = track;
        // The order counts, because a toggle's index is the value sent to the server: Overall is
        // board type 0 and Country is 1.
        popup->BoardTypeToggles = {MakeToggle("Overall", panel, {-300, 190}, true),
                                   MakeToggle("Country", panel, {-160, 190}, false)};
        // Here too the index is the value: AllTime is time range 0, Daily 1 and Weekly 2. A new
        // toggle put in between would shift those after it.
        popup->OverallDailyToggles = {MakeToggle("AllTime", panel, {100, 190}, true),
                                      MakeToggle("Daily", panel, {240, 190}, false),
                                      MakeToggle("Weekly", panel, {380, 190}, false)};
        engine::RectTransform* view = nullptr;
        engine::Transform* content = List(panel, view);
        popup->ViewItemMouldset = Row(content, LeaderboardItemViewType::Usual);
        popup->SplitterMouldset = Splitter(content);
        popup->_closeBUttons = {PopupLayout::Button("CloseButton", &panel, {340, 280}, "X")};
    });
    Add(PopupDictioary::TemplateName(PopupType::TrophiesLeaderboard),
        [](engine::GameObject& root, engine::Transform& panel) {
            auto* popup = root.AddComponent<TrophiesLeaderboard>();
            engine::RectTransform* view = nullptr;
            engine::Transform* content = List(panel, view);
            // This popup also keeps the scroll box itself, the part the track leaderboard leaves
            // unused.
            popup->_scrolView = view->gameObject();
            popup->ViewItemMouldset = Row(content, LeaderboardItemViewType::Trophies);
            popup->SplitterMouldset = Splitter(content);
            popup->_closeButtons = {PopupLayout::Button("CloseButton", &panel, {340, 280}, "X")};
        });
    Add(PopupDictioary::TemplateName(PopupType::NewsPopup), [](engine::GameObject& root, engine::Transform& panel) {
        auto* popup = root.AddComponent<NewsPopupView>();
        engine::RectTransform* view = PopupLayout::Box("Scroll", &panel, {0, 0}, {800, 500});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        engine::RectTransform* content = PopupLayout::Box("Content", view->transform(), {0, 0}, {800, 1000});
        scroll->set_content(content);
        popup->_scrollRect = scroll;
        popup->_contentRect = content;
        engine::RectTransform* itemRect = PopupLayout::Box("NewsItem", content->transform(), {0, 0}, {800, 200});
        auto* item = itemRect->gameObject()->AddComponent<NewsItemView>();
        item->_title = PopupLayout::Label("Title", itemRect->transform(), {0, 70});
        item->_subtitle = PopupLayout::Label("Subtitle", itemRect->transform(), {0, 30});
        item->_timeAgo = PopupLayout::Label("TimeAgo", itemRect->transform(), {250, 70});
        // The body box starts with a height of 0, and its text is a child of it, so moving the box
        // moves the text along.
        engine::RectTransform* body = PopupLayout::Box("Body", itemRect->transform(), {0, -40}, {800, 0});
        item->_bodyRect = body;
        item->_body = PopupLayout::Label("BodyText", body->transform(), {0, 0});
        item->_linkButton = PopupLayout::Button("LinkButton", itemRect->transform(), {250, -70}, "OPEN");
        item->_showBodyButton = PopupLayout::Button("ShowBodyButton", itemRect->transform(), {-250, -70}, "MORE");
        // The item is hidden before it is handed over as the mould for the news entries.
        itemRect->gameObject()->SetActive(false);
        popup->_newsItemViewMouldset = item;
        popup->_closeButtons = {PopupLayout::Button("CloseButton", &panel, {380, 280}, "X")};
    });
}

}  // namespace mx
