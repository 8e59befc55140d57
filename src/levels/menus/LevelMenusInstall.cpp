/*
 * Assembles the menu scene's level panels in code: divisions, practice tracks, special event,
 * password popup, tutorial list and main menu entries. BuildMenu finds the canvas and its
 * UIActionsHolder, adds the new panels to that holder's lists and stores the builders on a new
 * LevelMenus object. The helpers create objects and fill in component references, and the buttons
 * later act through those components or through LevelMenus. Order matters, since the tracks panel
 * copies the divisions builders and the special panel needs the password popup. RegisterTemplates
 * is independent of this and registers one popup factory.
 */
#include "src/levels/menus/LevelMenusInstall.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/UIBundleLoader.h"
#include "src/frame/ui/MenuPanels.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/PopupLayout.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/StandardPopupTemplates.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/frame/ui/UIChildMotion.h"
#include "src/levels/menus/CheckEarlyAccess.h"
#include "src/levels/menus/CheckSpecialPass.h"
#include "src/levels/menus/DivisionTabs.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/levels/menus/MenuController.h"
#include "src/levels/menus/PracticeLoader.h"
#include "src/levels/menus/PracticePanelBuilder.h"
#include "src/levels/menus/TutorialItemUI.h"
#include "src/levels/menus/TutorialsPanelBuilder.h"
#include "src/levels/menus/UIFmxPracticeSetup.h"
#include "src/levels/menus/UIDivisionBuilderSettings.h"
#include "src/levels/menus/UIDivisionTracksBuilder.h"
#include "src/levels/menus/UIDivisionsBuilder.h"
#include "src/levels/menus/UISetupDivisionObject.h"
#include "src/levels/menus/UISetupPracticeDivisionObject.h"
#include "src/levels/menus/UISetupPracticeTrackObject.h"
#include "src/levels/menus/UISetupSpecialVeskTrack.h"
#include "src/levels/menus/VeskDivisionSetup.h"

namespace mx {

namespace {

constexpr engine::Vector2 ScreenSize{1920.0f, 1080.0f};
// Shared by the cards and by Cover, so that a cover spans its card exactly; a cover smaller than
// the card would let taps through at the edges.
constexpr engine::Vector2 CardSize{420.0f, 760.0f};

using engine::Transform;

// Falls back to the panel itself when it has no "Content" child, so callers need no null test.
// Panels from MakePanel have that child; those found in the holder were built elsewhere.
Transform* Content(UIChildMotion* panel) {
    engine::Transform* content = panel->transform()->Find("Content");
    return content != nullptr ? content : panel->transform();
}

// A panel like the frame's menu panels: its content slides in from below and leaves upward.
UIChildMotion* MakePanel(const std::string& name, Transform* canvas) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, canvas);
    rect->set_sizeDelta(ScreenSize);
    engine::RectTransform* content = engine::RectTransform::Create("Content", rect);
    content->set_sizeDelta(ScreenSize);
    // The full-screen image ignores raycasts, so it does not catch taps meant for what lies behind
    // it.
    content->gameObject()->AddComponent<engine::Image>()->set_raycastTarget(false);
    auto* panel = rect->gameObject()->AddComponent<UIChildMotion>();
    UIAnimatedGroup group;
    group.ShowFrom = UIMotionType::Down;
    group.HideTo = UIMotionType::Up;
    // The content is what the group moves, not the panel root, so anything that should slide with
    // the panel has to be placed under Content.
    group.GroupTransforms.emplace_back(content);
    panel->UiAnimatedGroups.push_back(std::move(group));
    return panel;
}

// MenuState and the entry in ViewStates belong together: the holder's list gives access to the
// panel, and the state tells it from the others, as the searches in BuildTutorialList and
// BuildEntries show.
UIChildMotion* AddMenuPanel(UIActionsHolder& holder, ViewState state, Transform* canvas) {
    UIChildMotion* panel = MakePanel(std::string("Menu_") + ToString(state), canvas);
    panel->MenuState = state;
    holder.ViewStates.emplace_back(panel);
    return panel;
}

// A cover over the whole card that takes its taps.
engine::GameObject* Cover(const std::string& name, Transform* card, const std::string& text) {
    engine::Image* cover = PopupLayout::Picture(name, card, {0, 0}, CardSize);
    cover->set_raycastTarget(true);
    // Black at 0.7 opacity, so the card stays dimly visible under the cover.
    cover->set_color({0.0f, 0.0f, 0.0f, 0.7f});
    PopupLayout::Label("Label", cover->transform(), {0, 120}, text);
    return cover->gameObject();
}

// The download views of a card, off until a download is asked for.
void DownloadViews(Transform* card, engine::Ref<UIBundleLoader>& loader,
                   engine::Ref<BundleGroupDownloadHandler>& handler) {
    engine::GameObject* views = PopupLayout::Box("Download", card, {0, -330}, {400, 40})->gameObject();
    auto* progress = views->AddComponent<UIBundleLoader>();
    progress->_downloadsCountView = PopupLayout::Label("Count", views->transform(), {0, 0});
    // Both components start disabled; DivisionCardRules::ShowDownloadView enables them when the
    // card's division is downloading.
    progress->set_enabled(false);
    auto* watcher = views->AddComponent<BundleGroupDownloadHandler>();
    watcher->set_enabled(false);
    // The two parameters are references to the card's own fields, so these assignments are what
    // connect the views to the card.
    loader = progress;
    handler = watcher;
}

// Builds one race card with all its labels, buttons and covers and returns its root, which
// DivisionsPanel stores as the builder's _buttonMouldset. Child positions are relative to the
// card.
engine::GameObject* RaceCardMouldset(Transform* parent) {
    engine::RectTransform* card = PopupLayout::Box("DivisionCard", parent, {0, -40}, CardSize);
    card->gameObject()->AddComponent<engine::Image>()->set_color({0.15f, 0.15f, 0.2f, 1.0f});
    Transform* t = card->transform();
    auto* view = card->gameObject()->AddComponent<UISetupDivisionObject>();
    view->_divisionName = PopupLayout::Label("Name", t, {0, 330});
    view->_tropheyProgress = PopupLayout::Label("Trophies", t, {0, 270});
    view->_tropheyWin = PopupLayout::Label("TrophiesWin", t, {-100, 220});
    view->_tropheyLose = PopupLayout::Label("TrophiesLose", t, {100, 220});
    view->_prizeTextCoins = PopupLayout::Label("PrizeCoins", t, {-100, 160});
    view->_prizeTextGems = PopupLayout::Label("PrizeGems", t, {100, 160});
    view->_fuelCost = PopupLayout::Label("Fuel", t, {-100, 100});
    view->_entryFee = PopupLayout::Label("EntryFee", t, {100, 100});
    engine::Button* course = PopupLayout::Button("Track", t, {0, 10}, "TRACK");
    // This field takes the button's game object, while the entry and leaders fields below take the
    // buttons themselves.
    view->_courseMouldset = course->gameObject();
    view->_entryFeeButton = PopupLayout::Button("Entry", t, {0, -200}, "RACE");
    view->LeadersButton = PopupLayout::Button("Leaders", t, {0, -290}, "LEADERS");
    DownloadViews(t, view->_bundleLoader, view->_bundleDownloadHandler);
    // The covers lie over the buttons: a locked or incomplete division takes no tap.
    engine::GameObject* download = Cover("DownloadCover", t, "DOWNLOAD NEEDED");
    engine::Button* get = PopupLayout::Button("DownloadButton", download->transform(), {0, -200}, "DOWNLOAD");
    // The download button is a child of the cover, so it can be tapped only while the cover is
    // shown. It is wired here, unlike the card's other buttons, which are only handed to the view.
    get->onClick.Add(engine::Delegate<void()>::Lambda(view, [view] { view->OpenDownloadPanel(); }));
    download->SetActive(false);
    view->_lockPanel = download;
    engine::GameObject* lock = Cover("TrophyLock", t, "LOCKED");
    // The label sits under the lock cover and so appears and disappears with it.
    view->_costUnlock = PopupLayout::Label("CostUnlock", lock->transform(), {0, 0});
    lock->SetActive(false);
    view->_divisionLockPanel = lock;
    return card->gameObject();
}

// Serves the practice panel, the early-access panel and the special card; the name only sets the
// root object's name. The caller sets a setup strategy afterwards if the card needs one, as
// BuildSpecialPanel does.
engine::GameObject* PracticeCardMouldset(Transform* parent, const std::string& name) {
    engine::RectTransform* card = PopupLayout::Box(name, parent, {0, -40}, CardSize);
    card->gameObject()->AddComponent<engine::Image>()->set_color({0.15f, 0.2f, 0.15f, 1.0f});
    Transform* t = card->transform();
    auto* view = card->gameObject()->AddComponent<UISetupPracticeDivisionObject>();
    view->_divisionName = PopupLayout::Label("Name", t, {0, 330});
    view->_fuelCost = PopupLayout::Label("Fuel", t, {0, 260});
    view->_divisionButton = PopupLayout::Button("Open", t, {0, -100}, "PRACTICE");
    DownloadViews(t, view->_bundleLoader, view->_bundleDownloadHandler);
    engine::GameObject* lock = Cover("Lock", t, "LOCKED");
    view->_costPracticeUnlock = PopupLayout::Label("CostUnlock", lock->transform(), {0, 0});
    // The price and the buy button share one box inside the lock cover. The box can be switched
    // off alone, leaving a lock with its cost, and hiding the lock hides the box too.
    engine::GameObject* buy = PopupLayout::Box("Buy", lock->transform(), {0, -200}, {300, 200})->gameObject();
    view->_buyPrice = PopupLayout::Label("Price", buy->transform(), {0, 70});
    view->_buyPracticeButton = PopupLayout::Button("BuyButton", buy->transform(), {0, -30}, "BUY");
    view->_buyPractice = buy;
    lock->SetActive(false);
    view->_divisionLockPanel = lock;
    // Lies at the same place as the Open button and starts inactive, so a fresh card shows
    // PRACTICE there.
    engine::Button* download = PopupLayout::Button("DownloadButton", t, {0, -100}, "DOWNLOAD");
    download->gameObject()->SetActive(false);
    view->_downloadButton = download;
    return card->gameObject();
}

// The FMX foam-pit practice, shown on the FMX practice panel only: two tabs, the quick start and the
// list of practice scenes; both start through the entry's fuel check.
engine::GameObject* FoamPitEntry(Transform* parent) {
    engine::GameObject* foamPit =
        PopupLayout::Box(LevelMenusInstall::FoamPitName, parent, {0, 460}, {1200, 110})->gameObject();
    Transform* t = foamPit->transform();
    // One loader serves both tabs: the quick start button calls it directly and the scene list
    // gets it as _practiceLoader.
    auto* loader = foamPit->AddComponent<PracticeLoader>();
    foamPit->AddComponent<UIFmxPracticeSetup>()->_fuelCost = PopupLayout::Label("Fuel", t, {520, 0});

    engine::GameObject* quick = PopupLayout::Box("QuickStart", t, {150, 0}, {600, 110})->gameObject();
    // The quick start asks for index 0, and the list below holds a single item, so both tabs offer
    // the same foam pit.
    PopupLayout::Button("Start", quick->transform(), {0, 0}, "FOAM PIT")
        ->onClick.Add(engine::Delegate<void()>::Lambda(loader, [loader] { loader->LoadPractice(0); }));

    engine::GameObject* scenes = PopupLayout::Box("Scenes", t, {150, 0}, {600, 110})->gameObject();
    auto* list = scenes->AddComponent<PracticePanelBuilder>();
    engine::RectTransform* item = PopupLayout::Box("PracticeItem", scenes->transform(), {0, 0}, {600, 100});
    auto* view = item->gameObject()->AddComponent<TutorialItemUI>();
    view->_tuorialName = PopupLayout::Label("Name", item->transform(), {-180, 20});
    view->_additionalInfo = PopupLayout::Label("Info", item->transform(), {-180, -25});
    view->StartTutorialButton = PopupLayout::Button("Start", item->transform(), {200, 0}, "START");
    list->_tutorItemUIMouldset = view;
    list->_tutorialItems = {{"FOAM PIT", "Tricks into the foam, no crash", nullptr, nullptr}};
    list->_practiceLoader = loader;
    // Matches the tabs below, where the toggle of the quick panel alone starts on.
    scenes->SetActive(false);

    auto* group = foamPit->AddComponent<engine::ToggleGroup>();
    auto* tabs = foamPit->AddComponent<DivisionTabs>();
    // The tabs start at -450 and step by 150, so quick start lies at -450 and scenes at -300, left
    // of the panels, which are centred at 150.
    float x = -450;
    for (engine::GameObject* panel : {quick, scenes}) {
        engine::RectTransform* rect = PopupLayout::Box(panel->name() + "Tab", t, {x, 0}, {140, 90});
        rect->gameObject()->AddComponent<engine::Image>();
        auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
        // The toggle joins the group before its state is set, so the group already knows it when
        // the first one is switched on.
        toggle->set_group(group);
        toggle->set_isOn(panel == quick);
        PopupLayout::Label("Label", rect->transform(), {0, 0}, panel == quick ? "START" : "SCENES");
        // Toggle and panel are appended in the same pass, because DivisionTabs matches them by
        // index; adding one without the other would shift the tabs after it.
        tabs->TabsToggles.emplace_back(toggle);
        tabs->Panels.emplace_back(panel);
        x += 150;
    }
    // The entry is handed over inactive; DivisionsPanel gives it to the builder as
    // _fmxPracticeMouldset.
    foamPit->SetActive(false);
    return foamPit;
}

// The builder goes on the same object as the UIChildMotion, not on the content. BuildMenu relies
// on this when it gets the motion component back from the practice builder.
UIDivisionsBuilder* DivisionsPanel(UIChildMotion* panel, bool practice) {
    Transform* content = Content(panel);
    auto* builder = panel->gameObject()->AddComponent<UIDivisionsBuilder>();
    engine::GameObject* row = PopupLayout::Box("Cards", content, {0, 0}, {1800, 800})->gameObject();
    // The early-access panel also passes practice as true, so it gets practice cards and a
    // foam-pit entry of its own.
    builder->_buttonMouldset =
        practice ? PracticeCardMouldset(row->transform(), "PracticeCard") : RaceCardMouldset(row->transform());
    builder->_backButton = PopupLayout::Button("Back", content, {-800, 460}, "BACK");
    if (practice) builder->_fmxPracticeMouldset = FoamPitEntry(content);
    return builder;
}

// PracticeDivisions and EarlyAccessDivisions have to be set on menus before this call, since their
// current values are copied into the builder; called earlier, it would copy empty references.
void BuildTracksPanel(UIChildMotion* panel, LevelMenus& menus) {
    auto* builder = panel->gameObject()->AddComponent<UIDivisionTracksBuilder>();
    Transform* content = Content(panel);
    engine::RectTransform* track = PopupLayout::Box("TrackButton", content, {0, 0}, {400, 300});
    track->gameObject()->AddComponent<engine::Image>();
    auto* view = track->gameObject()->AddComponent<UISetupPracticeTrackObject>();
    view->_trackName = PopupLayout::Label("Name", track->transform(), {0, 100});
    engine::Button* start = PopupLayout::Button("Start", track->transform(), {0, -60}, "PLAY");
    view->_startButton = start;
    // The view changes the button's own caption, so the text is looked up among the button's
    // children instead of being created a second time.
    view->_playText = start->gameObject()->GetComponentInChildren<engine::Text>(true);
    builder->_buttonMouldset = track->gameObject();
    builder->_backButton = PopupLayout::Button("Back", content, {-800, 460}, "BACK");
    builder->_practiceBuilder = menus.PracticeDivisions;
    builder->_earlyAccessBuilder = menus.EarlyAccessDivisions;
    menus.TracksBuilder = builder;
}

// Builds the popup and enters it in the holder's Popups under VeskPassword, the type
// CheckSpecialPass::Show asks for. The returned component is shared by both entries of the special
// panel.
CheckSpecialPass* BuildPasswordPopup(UIActionsHolder& holder, Transform* canvas) {
    UIChildMotion* panel = MakePanel(std::string("Popup_") + ToString(PopupType::VeskPassword), canvas);
    panel->PopupType = PopupType::VeskPassword;
    holder.Popups.emplace_back(panel);
    Transform* content = Content(panel);
    auto* check = panel->gameObject()->AddComponent<CheckSpecialPass>();
    // Lets the check hide its own panel once a password passes.
    check->_childMotion = panel;
    PopupLayout::Label("Title", content, {0, 200}, "PASSWORD");
    engine::RectTransform* field = PopupLayout::Box("Input", content, {0, 60}, {600, 90});
    field->gameObject()->AddComponent<engine::Image>();
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    input->set_textComponent(PopupLayout::Label("Text", field->transform(), {0, 0}));
    check->_inputField = input;
    // The error mark is switched by activity, so it starts inactive, whereas the wait label below
    // stays active and is cleared by writing an empty text.
    engine::GameObject* error = PopupLayout::Label("Error", content, {0, -40}, "WRONG PASSWORD")->gameObject();
    error->SetActive(false);
    check->_error = error;
    check->_waitText = PopupLayout::Label("Wait", content, {0, -100});
    check->_okButton = PopupLayout::Button("Ok", content, {0, -200}, "OK");
    return check;
}

// Puts two entries side by side, a practice card on the left and an event button on the right.
// Both use the same password check, so wrong inputs on one also count towards the wait on the
// other.
void BuildSpecialPanel(UIChildMotion* panel, CheckSpecialPass* password) {
    Transform* content = Content(panel);
    engine::GameObject* card = PracticeCardMouldset(content, "SpecialCard");
    auto* strategy = card->AddComponent<VeskDivisionSetup>();
    // PracticeCardMouldset returns just the root object, so the view is fetched back from it.
    auto* view = card->GetComponent<UISetupPracticeDivisionObject>();
    // Card and strategy refer to each other: the card sends its clicks to the strategy, and the
    // strategy can reach the card.
    view->_divisionSetupStrategy = strategy;
    strategy->_divisionSetup = view;
    strategy->_checkSpecialPass = password;
    // Moves the card from the centre, where PracticeCardMouldset places it, to make room for the
    // button at 400.
    card->transform()->set_localPosition({-400, -40, 0});
    engine::RectTransform* special = PopupLayout::Box("SpecialButton", content, {400, 0}, {400, 300});
    auto* button = special->gameObject()->AddComponent<UISetupSpecialVeskTrack>();
    button->_veskButton = PopupLayout::Button("Play", special->transform(), {0, 0}, "EVENT");
    button->_checkSpecialPass = password;
    DownloadViews(special->transform(), button->_bundleLoader, button->_bundleDownloadHandler);
    engine::Button* back = PopupLayout::Button("Back", content, {-800, 460}, "BACK");
    // The listener captures nothing and calls a static function, so it needs no owning object,
    // unlike the delegates made with Lambda.
    back->onClick.Add([] { LevelMenus::SwitchMenu(ViewState::MainMenu); });
}

// Adds the list to a tutorials panel already in the holder instead of making a new one. The first
// match is used and the search ends; without a match nothing is built.
void BuildTutorialList(UIActionsHolder& holder) {
    for (const auto& ref : holder.ViewStates) {
        UIChildMotion* panel = ref.Get();
        // Empty references in the holder's list are skipped before the state is read.
        if (panel == nullptr || panel->MenuState != ViewState::TutorialsMenu) continue;
        auto* list = panel->gameObject()->AddComponent<TutorialsPanelBuilder>();
        engine::RectTransform* item = PopupLayout::Box("TutorialItem", Content(panel), {0, 0}, {600, 300});
        auto* view = item->gameObject()->AddComponent<TutorialItemUI>();
        view->_tuorialName = PopupLayout::Label("Name", item->transform(), {0, 100});
        view->_additionalInfo = PopupLayout::Label("Info", item->transform(), {0, 40});
        view->_tutorialPreview = PopupLayout::Box("Preview", item->transform(), {0, -40}, {200, 100})
                                     ->gameObject()
                                     ->AddComponent<engine::RawImage>();
        view->StartTutorialButton = PopupLayout::Button("Start", item->transform(), {0, -110}, "START");
        list->_tutorItemUIMouldset = view;
        // The items come from ItemsFromLoader, whereas the foam-pit list writes its single item by
        // hand.
        list->_tutorialItems = TutorialsPanelBuilder::ItemsFromLoader();
        return;
    }
}

// Adds the entry row to the first main menu panel in the holder and fills DisciplineButtons on the
// way. Without such a panel, neither the row nor the buttons exist.
void BuildEntries(UIActionsHolder& holder, LevelMenus& menus) {
    for (const auto& ref : holder.ViewStates) {
        UIChildMotion* panel = ref.Get();
        if (panel == nullptr || panel->MenuState != ViewState::MainMenu) continue;
        Transform* entries =
            PopupLayout::Box(LevelMenusInstall::EntriesName, Content(panel), {0, -300}, {1800, 100})->transform();
        // The name is used both as the object's name and as the caption. The button is returned so
        // that the discipline loop can store it.
        const auto add = [&](const char* name, float x, std::function<void()> click) {
            engine::Button* button = PopupLayout::Button(name, entries, {x, 0}, name);
            button->onClick.Add(engine::Delegate<void()>::Lambda(&menus, std::move(click)));
            return button;
        };
        // The slots are rebuilt from nothing, so no button from an earlier build stays in the
        // list.
        menus.DisciplineButtons.clear();
        for (auto [discipline, x] :
             {std::pair{LevelDisciplineMode::MX, -600.0f}, std::pair{LevelDisciplineMode::FMX, -300.0f},
              std::pair{LevelDisciplineMode::SX, 0.0f}}) {
            const auto index = static_cast<std::size_t>(discipline);
            // Grows the list to fit the discipline's number, whatever order the loop takes: number
            // 2 arriving at an empty list makes three slots, and slots 0 and 1 stay empty unless
            // their own discipline comes up.
            if (menus.DisciplineButtons.size() <= index) menus.DisciplineButtons.resize(index + 1);
            // The discipline is captured by value because the loop variable changes on each pass;
            // captured by reference, the click would read a variable that no longer exists.
            menus.DisciplineButtons[index] =
                add(ToString(discipline), x, [&menus, discipline] { menus.OpenDivisions(discipline); });
        }
        // Practice leads to the menu where a discipline is picked first, while the three buttons
        // above open their divisions directly.
        add("PRACTICE", 300, [] { LevelMenus::SwitchMenu(ViewState::TrackPracticeMenu); });
        add("EVENT", 600, [] { LevelMenus::SwitchMenu(ViewState::SpecialMenu); });
        return;
    }
}

// The practice menu: a button per discipline, each with its early-access badge.
void BuildPracticeMenu(UIChildMotion* panel, LevelMenus& menus) {
    Transform* content = Content(panel);
    // Three buttons at -300, 0 and 300, stepped by 300 at the end of each pass.
    float x = -300;
    for (LevelDisciplineMode discipline :
         {LevelDisciplineMode::MX, LevelDisciplineMode::FMX, LevelDisciplineMode::SX}) {
        engine::Button* button = PopupLayout::Button(ToString(discipline), content, {x, 0}, ToString(discipline));
        // The handler goes through LevelMenus, so the divisions panel is built anew for this
        // discipline on each click and not prepared here.
        button->onClick.Add(engine::Delegate<void()>::Lambda(
            &menus, [&menus, discipline] { menus.OpenPracticeDivisions(discipline); }));
        if (discipline == LevelDisciplineMode::FMX) menus.FmxPracticeButton = button;
        auto* badge = button->gameObject()->AddComponent<CheckEarlyAccess>();
        // The badge's fields are filled in after the component is added.
        // CheckEarlyAccess::OnEnable returns early while _badge is empty, so being enabled before
        // this point does no harm.
        badge->_discipline = discipline;
        badge->_badge = PopupLayout::Picture("EarlyAccessBadge", button->transform(), {110, 35}, {40, 40});
        x += 300;
    }
    PopupLayout::Button("Back", content, {-800, 460}, "BACK")->onClick.Add([] {
        LevelMenus::SwitchMenu(ViewState::MainMenu);
    });
}

void BuildDebugMenu(Transform* canvas) {
    engine::RectTransform* box = PopupLayout::Box(LevelMenusInstall::DebugMenuName, canvas, {0, 480}, {1800, 100});
    auto* controller = box->gameObject()->AddComponent<MenuController>();
    // The first button lies at -750 and each further one 270 to the right: -750, -480, -210 and so
    // on.
    float x = -750;
    for (const char* scene : MenuController::TestScenes) {
        // A string copy, so the click handler owns its scene name instead of sharing the loop's
        // pointer.
        const std::string name = scene;
        PopupLayout::Button(name, box->transform(), {x, 0}, name)
            ->onClick.Add(
                engine::Delegate<void()>::Lambda(controller, [controller, name] { controller->LoadTestScene(name); }));
        x += 270;
    }
}

}  // namespace

void LevelMenusInstall::RegisterTemplates() {
    // The practice mode question: optional objects 0 and 1 start without a ghost and with the best run's
    // ghost, 2 is the title that shows the track.
    const std::string name = PopupDictioary::TemplateName(TwinablePopup::PracticeModePopup);
    // The factory keeps its own copy of the name, since it can run long after this function has
    // returned. Each run builds a fresh popup and returns its root.
    engine::Template::Register(name, [name] {
        engine::GameObject* root = StandardPopupTemplates::Build(
            name, "PRACTICE", "", false, "Popups/" + ToString(TwinablePopup::PracticeModePopup));
        auto* popup = root->GetComponent<StandardPopup>();
        Transform* panel = root->transform()->Find("Panel");
        engine::Button* noGhost = PopupLayout::Button("NoGhost", panel, {-180, -40}, "ALONE");
        engine::Button* bestBike = PopupLayout::Button("BestBike", panel, {180, -40}, "BEST RUN");
        // The standard popup's close buttons are copied, extended and written back, so the
        // existing ones keep working and either choice also closes the popup.
        std::vector<engine::Ref<engine::Button>> close = popup->closeButtons();
        close.emplace_back(noGhost);
        close.emplace_back(bestBike);
        popup->set_closeButtons(std::move(close));
        // The order is a contract with whoever fills the popup by index: changing it would swap
        // the two starts or write the title onto a button.
        std::vector<engine::Ref<engine::Object>> optional{noGhost->gameObject(), bestBike->gameObject()};
        // Slot 2 takes the standard popup's first optional object. If there is none, an empty
        // reference is added so that the list still has three entries.
        optional.push_back(popup->optionalObjects().empty() ? engine::Ref<engine::Object>()
                                                            : popup->optionalObjects().front());
        popup->set_optionalObjects(std::move(optional));
        return root;
    });
}

// Call this once the canvas and its holder exist; without either it returns before creating
// anything. A second call would add a second set of panels to the holder.
void LevelMenusInstall::BuildMenu() {
    engine::GameObject* canvas = engine::GameObject::Find(MenuPanels::CanvasName);
    UIActionsHolder* holder = canvas != nullptr ? canvas->GetComponent<UIActionsHolder>() : nullptr;
    if (holder == nullptr) return;
    engine::GameObject* root = engine::GameObject::Create(RootName);
    auto* menus = root->AddComponent<LevelMenus>();
    Transform* t = canvas->transform();
    // AddMenuPanel registers the panel first, and DivisionsPanel then puts the cards and the
    // builder on it.
    menus->RaceDivisions = DivisionsPanel(AddMenuPanel(*holder, ViewState::Divisions, t), false);
    UIDivisionsBuilder* practice = DivisionsPanel(AddMenuPanel(*holder, ViewState::DivisionsPractice, t), true);
    UIDivisionsBuilder* early = DivisionsPanel(AddMenuPanel(*holder, ViewState::DivisionsEarlyAccess, t), true);
    early->_builderParent = practice;
    // This component marks the panel's content as practice and early access. The practice builder
    // gets the same object below, so both sides read one set of settings.
    auto* earlySettings = early->gameObject()->AddComponent<UIDivisionBuilderSettings>();
    earlySettings->IsPractice = true;
    earlySettings->IsEarlyAccess = true;
    // The button that leads to early access belongs to the practice panel's content and so moves
    // with that panel.
    practice->_earlyAccess = PopupLayout::Button("EarlyAccess", Content(practice->GetComponent<UIChildMotion>()),
                                                 {800, 460}, "EARLY ACCESS");
    practice->_earlyAccessSettings = earlySettings;
    practice->_earlyAccessBuilder = early;
    // Set before BuildTracksPanel runs, which copies both references.
    menus->PracticeDivisions = practice;
    menus->EarlyAccessDivisions = early;
    BuildPracticeMenu(AddMenuPanel(*holder, ViewState::TrackPracticeMenu, t), *menus);
    BuildTracksPanel(AddMenuPanel(*holder, ViewState::TracksPractice, t), *menus);
    // Built before the special panel, whose two entries need the returned check.
    CheckSpecialPass* password = BuildPasswordPopup(*holder, t);
    BuildSpecialPanel(AddMenuPanel(*holder, ViewState::SpecialMenu, t), password);
    BuildTutorialList(*holder);
    BuildEntries(*holder, *menus);
    // The test scene buttons are created only when MenuController allows them; otherwise the
    // object does not exist at all, rather than being hidden.
    if (MenuController::Allowed()) BuildDebugMenu(t);
}

}  // namespace mx
