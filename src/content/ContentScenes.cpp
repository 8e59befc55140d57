#include "src/content/ContentScenes.h"

#include <map>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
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
#include "src/frame/order/standin/StandinFirstRiderSetup.h"
#include "src/frame/order/standin/StandinMenuContentUpdate.h"

namespace mx {
namespace {

std::map<std::string, std::vector<ContentScenes::Part>>& Parts() {
    static std::map<std::string, std::vector<ContentScenes::Part>> parts;
    return parts;
}

engine::RectTransform* MakeCanvas(const std::string& name) {
    engine::RectTransform* root = engine::RectTransform::Create(name);
    root->gameObject()->AddComponent<engine::Canvas>();
    return root;
}

// A full-screen cover in front of the scene until it is set up.
void AddCover(float seconds, bool offAutoDisable) {
    engine::RectTransform* canvas = MakeCanvas("FakeLoadedScreenCanvas");
    engine::RectTransform* cover = engine::RectTransform::Create("FakeLoadedScreen", canvas);
    cover->set_anchorMin({0.0f, 0.0f});
    cover->set_anchorMax({1.0f, 1.0f});
    auto* group = cover->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* screen = cover->gameObject()->AddComponent<FakeLoadedScreen>();
    screen->_canvasGroup = group;
    screen->_fakeScreen = seconds;
    screen->_offAutoDisable = offAutoDisable;
}

// The splash hands over to the menu once the bundle catalogue is read.
void BuildSplash() {
    engine::GameObject::Create("Splash")->AddComponent<SplashController>();
}

// The start-game order with the stand-ins of the main bundle group's download and the first rider
// setup, until the download queue and the rider setup take their places.
void BuildMenu() {
    engine::GameObject::Create("MenuScene");
    engine::GameObject* order = engine::GameObject::Create("StartGameOrder");
    auto* content = order->AddComponent<standin::StandinMenuContentUpdate>();
    auto* riderSetup = order->AddComponent<standin::StandinFirstRiderSetup>();
    auto* actions = order->AddComponent<OrderActions>();
    actions->_updateMainBundleHandler = content;
    actions->_riderSetup = riderSetup;
    AddCover(1.0f, false);
}

// Track, tutorial and practice scenes: their own flow hides the cover once the level is built.
void BuildLevelScene(const std::string& rootName) {
    engine::GameObject::Create(rootName);
    AddCover(0.0f, true);
}

}  // namespace

const std::vector<std::string>& ContentScenes::SceneNames() {
    static const std::vector<std::string> names = {Loader::SplashScene, Loader::LoadingScene,  Loader::MenuScene,
                                                   Loader::LevelScene,  Loader::TutorialScene, Loader::PracticeScene};
    return names;
}

void ContentScenes::Register() {
    for (const std::string& name : SceneNames()) {
        engine::SceneManager::RegisterScene(name, [name](engine::Scene scene) { BuildScene(name, scene); });
    }
}

void ContentScenes::AddToScene(std::string sceneName, Part part) {
    if (!part) return;
    Parts()[std::move(sceneName)].push_back(std::move(part));
}

void ContentScenes::ClearAddedParts() {
    Parts().clear();
}

void ContentScenes::BuildScene(const std::string& name, engine::Scene scene) {
    if (name == Loader::SplashScene) {
        BuildSplash();
    } else if (name == Loader::LoadingScene) {
        BuildLoadingScreen();
    } else if (name == Loader::MenuScene) {
        BuildMenu();
    } else {
        BuildLevelScene(name);
    }
    const auto found = Parts().find(name);
    if (found == Parts().end()) return;
    // A copy: a part may add further parts for later loads.
    const std::vector<Part> parts = found->second;
    for (const Part& part : parts) part(scene);
}

void ContentScenes::BuildFirstScene() {
    engine::GameObject* loader = engine::GameObject::Create("Loader");
    loader->AddComponent<Loader>();
    loader->AddComponent<FirstLoadScript>();

    engine::GameObject* debug = engine::GameObject::Create("DebugConfigs");
    debug->AddComponent<DebugConfigs>()->_settingsPath = DebugConfigs::SettingsAssetPath;

    engine::GameObject::Create("GameDictionaryManager")->AddComponent<GameDictionaryManager>();
}

void ContentScenes::BuildLoadingScreen() {
    engine::RectTransform* canvas = MakeCanvas("LoadingCanvas");

    engine::RectTransform* slider = engine::RectTransform::Create(Loader::LoaderSliderName, canvas);
    slider->set_sizeDelta({800.0f, 40.0f});
    slider->gameObject()->AddComponent<engine::Slider>();

    engine::RectTransform* panel = engine::RectTransform::Create("LoadingTips", canvas);
    panel->set_sizeDelta({900.0f, 300.0f});
    panel->set_anchoredPosition({0.0f, -400.0f});  // slides up to its resting place
    engine::RectTransform* title = engine::RectTransform::Create("Title", panel);
    engine::RectTransform* body = engine::RectTransform::Create("Body", panel);
    auto* tips = panel->gameObject()->AddComponent<LoadingTips>();
    tips->thisRectTransform = panel;
    tips->ShowSpeed = 20.0f;
    tips->Title = title->gameObject()->AddComponent<engine::Text>();
    tips->Body = body->gameObject()->AddComponent<engine::Text>();
}

}  // namespace mx
