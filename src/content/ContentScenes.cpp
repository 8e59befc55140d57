/*
 * Builds the content code's objects for each scene by creating game objects, adding components and
 * filling in their public fields. The builders keep no pointers to what they create, so the
 * objects live on in the scene alone. Menu and level scenes share the cover helper, and the cover
 * and the loading screen each get a canvas of their own. The order of creation matters where one
 * component reads another.
 */
#include "src/content/ContentScenes.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/content/DebugConfigs.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/FirstLoadScript.h"
#include "src/content/GameDictionaryManager.h"
#include "src/content/Loader.h"
#include "src/content/LoadingTips.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/SplashController.h"

namespace mx {
namespace {

// Returns the canvas object's transform, which callers pass as the parent of the interface
// elements they create.
engine::RectTransform* MakeCanvas(const std::string& name) {
    engine::RectTransform* root = engine::RectTransform::Create(name);
    root->gameObject()->AddComponent<engine::Canvas>();
    return root;
}

// A full-screen cover in front of the scene until it is set up.
void AddCover(float seconds, bool offAutoDisable) {
    engine::RectTransform* canvas = MakeCanvas("FakeLoadedScreenCanvas");
    engine::RectTransform* cover = engine::RectTransform::Create("FakeLoadedScreen", canvas);
    // Anchors at (0, 0) and (1, 1) tie the cover's corners to those of the canvas, so it follows
    // the canvas at whatever size the screen gives.
    cover->set_anchorMin({0.0f, 0.0f});
    cover->set_anchorMax({1.0f, 1.0f});
    auto* group = cover->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* screen = cover->gameObject()->AddComponent<FakeLoadedScreen>();
    screen->_canvasGroup = group;
    screen->_fakeScreen = seconds;
    screen->_offAutoDisable = offAutoDisable;
}

}  // namespace

const std::vector<std::string>& ContentScenes::SceneNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const std::vector<std::string> names = {Loader::SplashScene, Loader::LoadingScene,  Loader::MenuScene,
                                                   Loader::LevelScene,  Loader::TutorialScene, Loader::PracticeScene,
                                                   Loader::LessonsScene};
    return names;
}

void ContentScenes::BuildSplash() {
    engine::GameObject::Create("Splash")->AddComponent<SplashController>();
}

void ContentScenes::BuildMenu(const MenuOrderParts& parts) {
    engine::GameObject::Create("MenuScene");
    engine::GameObject* order = engine::GameObject::Create("StartGameOrder");
    // The parts go on first: the order reads them when it wakes.
    engine::MonoBehaviour* content = parts.updateMainBundleHandler ? parts.updateMainBundleHandler(*order) : nullptr;
    // Either builder may be left empty. An empty one is not called, since calling an empty
    // std::function throws, and its field in OrderActions is then set to null.
    engine::MonoBehaviour* riderSetup = parts.riderSetup ? parts.riderSetup(*order) : nullptr;
    auto* actions = order->AddComponent<OrderActions>();
    actions->_updateMainBundleHandler = content;
    actions->_riderSetup = riderSetup;
    // The menu cover gets 1 second and keeps its automatic disabling, unlike the level cover,
    // which passes 0 and turns that off because the scene's own flow hides it.
    AddCover(1.0f, false);
}

void ContentScenes::BuildLevelScene(const std::string& rootName) {
    engine::GameObject::Create(rootName);
    AddCover(0.0f, true);
}

void ContentScenes::BuildFirstScene() {
    engine::GameObject* loader = engine::GameObject::Create("Loader");
    loader->AddComponent<Loader>();
    loader->AddComponent<FirstLoadScript>();

    engine::GameObject* debug = engine::GameObject::Create("DebugConfigs");
    // The path is assigned after the component is added, and DebugConfigs::Awake reads it, so
    // waking has to come after this statement. If the path were still empty at wake, no file would
    // be read and the switches would be cleared.
    debug->AddComponent<DebugConfigs>()->_settingsPath = DebugConfigs::SettingsAssetPath;

    engine::GameObject::Create("GameDictionaryManager")->AddComponent<GameDictionaryManager>();
}

void ContentScenes::BuildLoadingScreen() {
    engine::RectTransform* canvas = MakeCanvas("LoadingCanvas");

    // The slider is created under the name constant that Loader publishes; keep using the constant
    // so that the object and any lookup by that name agree.
    engine::RectTransform* slider = engine::RectTransform::Create(Loader::LoaderSliderName, canvas);
    slider->set_sizeDelta({800.0f, 40.0f});
    slider->gameObject()->AddComponent<engine::Slider>();

    engine::RectTransform* panel = engine::RectTransform::Create("LoadingTips", canvas);
    panel->set_sizeDelta({900.0f, 300.0f});
    panel->set_anchoredPosition({0.0f, -400.0f});  // slides up to its resting place
    engine::RectTransform* title = engine::RectTransform::Create("Title", panel);
    engine::RectTransform* body = engine::RectTransform::Create("Body", panel);
    auto* tips = panel->gameObject()->AddComponent<LoadingTips>();
    // The tips component sits on the panel and receives the panel's own transform. The title and
    // body are children of the panel, so moving it carries both texts along.
    tips->thisRectTransform = panel;
    tips->ShowSpeed = 20.0f;
    tips->Title = title->gameObject()->AddComponent<engine::Text>();
    tips->Body = body->gameObject()->AddComponent<engine::Text>();
}

}  // namespace mx
