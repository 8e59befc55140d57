/*
 * Assembles the social part of the menu in code: it creates objects, adds components and stores
 * the created widgets in the fields of the component that uses them. RegisterTemplates only passes
 * on to the three template sets. BuildMenu asks for the sign-in wrappers and the league keeper,
 * then builds the login views and the top bar as two separate roots.
 */
#include "src/social/SocialInstall.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "src/social/leaderboards/BoardTemplates.h"
#include "src/social/leagues/LeagueTemplates.h"
#include "src/social/leagues/RatingSystem.h"
#include "src/social/login/AwaitLoginPopup.h"
#include "src/social/login/FBButtonsAndViews.h"
#include "src/social/login/LoginTemplates.h"
#include "src/social/signin/AppleInit.h"
#include "src/social/signin/FBInit.h"
#include "src/social/signin/GoogleInit.h"
#include "src/social/topbar/NewsButton.h"
#include "src/social/topbar/TopUserInfo.h"
#include "src/frame/ui/PopupLayout.h"

namespace mx {
namespace {

// The fill is a child created as large as the bar itself, 200 by 40, and the returned component
// already refers to it.
SliderWithValue* Bar(const char* name, engine::Transform* parent, engine::Vector2 at) {
    engine::RectTransform* rect = PopupLayout::Box(name, parent, at, {200, 40});
    auto* bar = rect->gameObject()->AddComponent<SliderWithValue>();
    bar->FilledRect = PopupLayout::Box("Filled", rect->transform(), {0, 0}, {200, 40});
    return bar;
}

CounterTextView* Counter(const char* name, engine::Transform* parent, engine::Vector2 at) {
    engine::RectTransform* rect = PopupLayout::Box(name, parent, at, {140, 60});
    auto* text = rect->gameObject()->AddComponent<engine::SdfText>();
    // The number takes no raycasts, so it does not block clicks meant for something behind it.
    text->set_raycastTarget(false);
    auto* counter = rect->gameObject()->AddComponent<CounterTextView>();
    // The text sits on the same object as its counter, so the two are moved, hidden and destroyed
    // together.
    counter->_text = text;
    return counter;
}

void BuildTopBar() {
    engine::RectTransform* root = engine::RectTransform::Create("TopUserInfo");
    // The links below are assigned after AddComponent returns, so code that runs during the add
    // does not see them yet.
    auto* top = root->gameObject()->AddComponent<TopUserInfo>();
    top->avatarImage = PopupLayout::Box("Avatar", root->transform(), {-500, 0}, {96, 96})
                           ->gameObject()
                           ->AddComponent<engine::RawImage>();
    top->playerTrophies = PopupLayout::Label("Trophies", root->transform(), {-380, 0});
    // Counters are 140 wide and stand 160 apart, which leaves a gap of 20; the bars further on are
    // 200 wide and 240 apart, which leaves 40.
    top->_coinsText = Counter("Coins", root->transform(), {-200, 0});
    top->_gemsText = Counter("Gems", root->transform(), {-40, 0});
    top->_energySlider = Bar("EnergyBar", root->transform(), {160, 0});
    top->_fuelSider = Bar("FuelBar", root->transform(), {400, 0});
    engine::Button* news = PopupLayout::Button("NewsButton", root->transform(), {560, 0}, "NEWS");
    news->gameObject()->AddComponent<NewsButton>();
}

void BuildLoginViews() {
    engine::RectTransform* root = engine::RectTransform::Create("FBButtonsAndViews");
    auto* views = root->gameObject()->AddComponent<FBButtonsAndViews>();
    views->_callLoginButtonInMainMenu = PopupLayout::Button("LoginButton", root->transform(), {0, -300}, "FACEBOOK");
    // Shares the position of the login button, so both occupy the same spot in the menu.
    views->awaitAuthAndSyncOnServerInMainMenu =
        PopupLayout::Box("AwaitInMenu", root->transform(), {0, -300}, {300, 90})->gameObject();
    views->awaitAuthAndSyncOnServerInPlayPanel =
        PopupLayout::Box("AwaitInPlay", root->transform(), {0, 0}, {300, 90})->gameObject();
    views->sharedLockPanelWhileSyncProcess =
        PopupLayout::Box("LockPanel", root->transform(), {0, 0}, {0, 0})->gameObject();
    views->_callLoginPopupButton =
        PopupLayout::Button("LoginPopupButton", root->transform(), {300, -300}, "LOG IN")->gameObject();
    // Placed on the same root as the login views, so it lives exactly as long as they do.
    root->gameObject()->AddComponent<AwaitLoginPopup>();
}

}  // namespace

void SocialInstall::RegisterTemplates() {
    LeagueTemplates::Register();
    LoginTemplates::Register();
    BoardTemplates::Register();
}

void SocialInstall::BuildMenu() {
    // A new object on each call, whereas Apple, Google and the rating keeper are reached through a
    // shared instance.
    engine::GameObject::Create("FBInit")->AddComponent<FBInit>();
    // Once per run: the wrapper is kept across the menu's reloads.
    if (AppleInit* apple = AppleInit::Instance(); !apple->IsInitialize()) apple->Initialize();
    GoogleInit::Instance();
    // The result is dropped on purpose: asking for the instance is enough to have a keeper that
    // raises league events.
    RatingSystem::Instance();
    BuildLoginViews();
    BuildTopBar();
}

}  // namespace mx
