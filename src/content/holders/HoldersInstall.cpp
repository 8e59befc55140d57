/*
 * Sets up the content side of the menu: it builds the update panel object by object, builds the
 * wait on the main content groups, and creates the holders that survive scene loads. The handler
 * and the panel's loader take their group names from one shared list. Nothing here polls: the
 * handler's events show and hide the panel, and the view's freeze event reveals the try-again
 * button. The handler has to be built first and handed to the panel builder, since they are hooked
 * together inside that call.
 */
#include "src/content/holders/HoldersInstall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/ClearAssetBundlesCache.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedContentJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/content/holders/LoadedTextJson.h"
#include "src/content/holders/UIBundleLoader.h"
#include "src/content/holders/UIGameUpdate.h"
#include "src/frame/settings/SliderParameters.h"
#include "src/frame/ui/PopupLayout.h"

namespace mx {

// The order matters to BuildUpdatePanel, which takes the last entry as the bundle group, so a name
// added at the end would change what the progress part loads.
const std::vector<std::string>& HoldersInstall::MainGroups() {
    static const std::vector<std::string> groups = {"main1", "main2", "main3"};
    return groups;
}

BundleGroupDownloadHandler* HoldersInstall::BuildMainGroupHandler(engine::GameObject& host) {
    auto* handler = host.AddComponent<BundleGroupDownloadHandler>();
    handler->SetLoadGroups(MainGroups());
    return handler;
}

namespace {

engine::Text* Label(const char* name, engine::RectTransform* parent, engine::Vector2 position, const char* text) {
    auto* label = PopupLayout::Box(name, parent, position, {800, 60})->gameObject()->AddComponent<engine::Text>();
    label->set_text(text);
    // Raycasts are off so that a label lying over a button does not take the press meant for it.
    label->set_raycastTarget(false);
    return label;
}

engine::Button* MakeButton(const char* name, engine::RectTransform* parent, engine::Vector2 position,
                           const char* text) {
    engine::RectTransform* rect = PopupLayout::Box(name, parent, position, {300, 90});
    // The label ignores raycasts, so this image is the part of the button that can take a press.
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label("Label", rect, {0, 0}, text);
    return button;
}

}  // namespace

UIGameUpdate* HoldersInstall::BuildUpdatePanel(BundleGroupDownloadHandler* mainGroups) {
    engine::RectTransform* canvas = engine::RectTransform::Create("ContentUpdateCanvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* root = PopupLayout::Box("ContentUpdate", canvas, {0, -700}, {900, 300});
    // Woken once its panels are in place, so it picks its panel from a complete view.
    root->gameObject()->SetActive(false);

    engine::RectTransform* check = PopupLayout::Box("CheckPanel", root, {0, 0}, {900, 300});
    Label("Text", check, {0, 0}, "CHECKING FOR UPDATES");

    engine::RectTransform* question = PopupLayout::Box("QuestionPanel", root, {0, 0}, {900, 300});
    engine::Text* questionText = Label("QuestionText", question, {0, 60}, "");
    engine::Button* yes = MakeButton("YesDownload", question, {0, -80}, "DOWNLOAD");

    engine::RectTransform* progress = PopupLayout::Box("BundleProgress", root, {0, 0}, {900, 300});
    engine::RectTransform* barRect = PopupLayout::Box("ProgressBar", progress, {0, 40}, {800, 40});
    barRect->gameObject()->AddComponent<engine::Slider>();
    auto* bar = barRect->gameObject()->AddComponent<SliderParameters>();
    auto* loader = progress->gameObject()->AddComponent<UIBundleLoader>();
    loader->_progressSlider = bar;
    loader->_downloadsCountView = Label("Count", progress, {-250, -40}, "");
    loader->_downloadSpeedView = Label("Speed", progress, {250, -40}, "");
    loader->_loadGroups = {MainGroups().back()};

    engine::RectTransform* tryAgain = PopupLayout::Box("TryAgainWrap", root, {0, -200}, {900, 120});
    // Hidden until the view reports a freeze, and hidden again by its own button.
    tryAgain->gameObject()->SetActive(false);
    engine::Button* reload = MakeButton("TryAgain", tryAgain, {0, 0}, "TRY AGAIN");
    // The handlers below may run after the panel is gone, so they hold a Ref and test it on each
    // call instead of keeping a raw pointer.
    engine::Ref<engine::GameObject> tryAgainRef(tryAgain->gameObject());
    reload->onClick.Add([tryAgainRef] {
        if (LoadersQueue* queue = LoadersQueue::Instance()) queue->KillDropAsync();
        if (engine::GameObject* wrap = tryAgainRef.Get()) wrap->SetActive(false);
    });

    auto* view = root->gameObject()->AddComponent<UIGameUpdate>();
    view->CheckPanel = check->gameObject();
    view->QuestionPanel = question->gameObject();
    view->BundleProgress = progress->gameObject();
    view->TryAgainWrap = tryAgain->gameObject();
    view->YesDownload = yes;
    view->QuestionTMP = questionText;
    view->OnProgressFreeze.Add([tryAgainRef] {
        if (engine::GameObject* wrap = tryAgainRef.Get()) wrap->SetActive(true);
    });
    // Comes after the last view field is set and before the handler is hooked up, so the panel
    // starts out active; with a null mainGroups no handler here hides it later.
    root->gameObject()->SetActive(true);
    if (mainGroups != nullptr) {
        engine::Ref<engine::GameObject> viewRef(root->gameObject());
        mainGroups->OnAdd.Add([viewRef] {
            if (engine::GameObject* go = viewRef.Get()) go->SetActive(true);
        });
        mainGroups->OnRealCompleted().Add([viewRef] {
            if (engine::GameObject* go = viewRef.Get()) go->SetActive(false);
        });
    }
    return view;
}

// Order counts: the bundle holder's Awake reaches for the content holder, which starts its local
// read only once the bundle and levels holders are both registered and ready.
void HoldersInstall::EnsureHolders() {
    if (engine::Runtime::Current() == nullptr) return;
    LoadedMainJson::Instance();
    LoadedContentJson::Instance();
    LoadedBundlesJson::Instance();
    LoadedLevelsJson::Instance();
    LoadedTextJson::Instance();
    ClearAssetBundlesCache::Instance();
}

}  // namespace mx
