#include "app/root/scenes/SceneBuilders.h"

#include "app/root/RootComposition.h"
#include "app/root/FirstSceneStarter.h"
#include "engine/core/GameObject.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/EconomyInstall.h"
#include "src/content/ContentScenes.h"
#include "src/content/DebugConfigs.h"
#include "src/content/Loader.h"
#include "src/content/download/CDNService.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/HoldersInstall.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/content/tuning/TuningInstall.h"
#include "src/customization/CustomizationInstall.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/dev/DevInstall.h"
#include "src/frame/panels/GameLanguage.h"
#include "src/frame/popups/PopupsInstall.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/setup/SetupInstall.h"
#include "src/frame/ui/MenuPanels.h"
#include "src/levels/menus/LevelMenusInstall.h"
#include "src/rewards/RewardsInstall.h"
#include "src/rewards/sponsors/LoadedSponsorBanners.h"
#include "src/levels/track/TrackSceneObjects.h"
#include "src/levels/training/TrainingScenarioManager1.h"
#include "src/levels/training/TrainingScene.h"
#include "src/levels/tutorial/TutorialScene.h"
#include "src/levels/tutorial/first/TutorialLessonsScene.h"
#include "src/presentation/audio/AudioManager.h"
#include "src/presentation/audio/GlobalAudioManager.h"
#include "src/presentation/audio/MusicSets.h"
#include "src/presentation/camera/CameraPositionsController.h"
#include "src/presentation/camera/MenuMainCamera.h"
#include "src/presentation/camera/RaceCameras.h"
#include "src/presentation/camera/RampCameras.h"
#include "src/presentation/camera/TutorialCameras.h"
#include "src/presentation/decorations/TrackDecorations.h"
#include "src/presentation/effects/BikeShadow.h"
#include "src/presentation/effects/LootboxRevealSparks.h"
#include "src/presentation/lighting/TrackLighting.h"
#include "src/presentation/sound/BikeEngineSounds.h"
#include "src/race/results/RaceResultsInstall.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/race/scoring/CatalogueTrickAvailability.h"
#include "src/race/scoring/TrickJoystikMXSetup.h"
#include "src/replays/DistanceToOpponentArrow.h"
#include "src/replays/GhostsSpawner.h"
#include "src/replays/ReplayRecorder.h"
#include "src/replays/ReplaysInstall.h"
#include "src/replays/fmx/FmxTurnPanels.h"
#include "src/replays/fmx/PathSelector.h"
#include "src/riding/TrickJoystik.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/controls/RaceControls.h"
#include "src/social/SocialInstall.h"
#include "src/social/avatars/AvatarService.h"

namespace mx::root {
namespace {

// The menu's main-group handler while the menu is being built, for the update view that follows it.
BundleGroupDownloadHandler* menuMainGroups = nullptr;

engine::MonoBehaviour* BuildMainGroupHandler(engine::GameObject& order) {
    menuMainGroups = HoldersInstall::BuildMainGroupHandler(order);
    return menuMainGroups;
}

FirstRiderSetup* menuRiderSetup = nullptr;

engine::MonoBehaviour* BuildRiderSetup(engine::GameObject&) {
    menuRiderSetup = SetupInstall::BuildSetup();
    return menuRiderSetup;
}

void BuildSplash() {
    ContentScenes::BuildSplash();
    HoldersInstall::EnsureHolders();
    LoadedParameters::Instance();  // reads the local tuning file before anything asks for a value
    if (Composing(Subsystem::Customization)) CustomizationInstall::EnsureCatalogue();
    TuningInstall::AddStartupChecks();
}

void BuildMenu() {
    menuMainGroups = nullptr;
    menuRiderSetup = nullptr;
    ContentScenes::BuildMenu({BuildMainGroupHandler, BuildRiderSetup});
    if (Composing(Subsystem::Presentation)) {
        AudioManager::BuildScene();  // after the menu's buttons
        MenuMainCamera::BuildMenuScene();
        CameraPositionsController::BuildMenuScene();
    }
    if (Composing(Subsystem::Customization)) {
        // The rider setup dresses the rider through the rider's controller.
        CustomiztionController* rider = CustomizationInstall::BuildMenuGarage(
            menuRiderSetup != nullptr ? menuRiderSetup->JerseyInfoRenderer.Get() : nullptr);
        if (menuRiderSetup != nullptr) menuRiderSetup->_riderCustomiztion = rider;
    }
    menuRiderSetup = nullptr;
    HoldersInstall::BuildUpdatePanel(menuMainGroups);
    menuMainGroups = nullptr;
    MenuPanels::Build();
    // The level panels join the menu's panel switch before it wakes; they read the composed levels.
    if (State().composed && Composing(Subsystem::Levels)) LevelMenusInstall::BuildMenu();
    // The trick catalogue: the trick shop sells from it, and the login sync uploads its bought tricks and
    // marks those the account bought elsewhere (a new mark reloads the menu, whose catalogue reads it).
    AllMXTricksManager::BuildShipped();
    // The menu's currency accounts, which the login sync merges into.
    engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
    const Composition& state = State();
    if (state.topBarSliders) EconomyInstall::AddRefillTimers(*state.topBarSliders, *state.clock);
    PopupsInstall::BuildGate();
    // The head-to-head entry, after the currency accounts it checks.
    if (Composing(Subsystem::Replays)) {
        // The opponent's default picture is the avatar service's.
        AvatarService* avatars = Composing(Subsystem::Social) ? AvatarService::Instance() : nullptr;
        ReplaysInstall::BuildMenu(avatars != nullptr ? avatars->GetDefaultAvatar(false) : nullptr);
    }
    if (state.composed && Composing(Subsystem::Social)) SocialInstall::BuildMenu();
    // The developer panel can mint lootboxes: only a debug configuration's switch places it.
    if (DebugConfigs::Instance()->ShowDevPanel()) DevInstall::BuildPanel();
    // The lootbox row with its opening panel, and the free-coins offer.
    if (Composing(Subsystem::Rewards)) RewardsInstall::BuildMenu();
    // The sparks of each revealed lootbox content.
    if (Composing(Subsystem::Rewards) && Composing(Subsystem::Presentation)) LootboxRevealSparks::BuildMenu();
    if (!state.substitutes.riderSetupScript.empty()) SetupInstall::AddScriptPlayer(state.substitutes.riderSetupScript);
}

void BuildLevelScene(const std::string& name) {
    ContentScenes::BuildLevelScene(name);
    if (name == Loader::LevelScene || name == Loader::PracticeScene || name == Loader::LessonsScene) {
        // The level manager and the track builders come first: the energy controller and the stand-ins
        // below find the level awake. The FMX training scene is a track scene without a series.
        TrackSceneObjects::Build();
        PathSelector* rampChoice = nullptr;
        if (Composing(Subsystem::Replays) && name == Loader::LevelScene) {
            engine::GameObject::Create("GhostSpawner")->AddComponent<GhostsSpawner>();
            // The off-screen ghost's edge arrow with its distance.
            DistanceToOpponentArrow::Build();
            // The player's head-to-head runs are recorded, kept as local bests and posted.
            engine::GameObject::Create("ReplayRecorder")->AddComponent<ReplayRecorder>();
            rampChoice = FmxTurnPanels::BuildTrackScene();
        }
        // The player's bike on display, in its customized look.
        if (Composing(Subsystem::Customization)) CustomizationInstall::BuildTrackScene();
        // The race's currency accounts, which the results settle the series with; then the results.
        engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
        RaceResultsInstall::BuildTrackScene();
        // Each spawned player's engine sound and the listener that follows it; the level's music; each
        // spawned player's camera with its intro, the level's camera modes and crossfade; its light.
        if (Composing(Subsystem::Presentation)) {
            BikeEngineSounds::BuildTrackScene();
            AudioManager::BuildScene();
            MusicSets::BuildTrackScene();
            RaceCameras::BuildTrackScene();
            TrackLighting::BuildTrackScene();
            TrackDecorations::BuildTrackScene();
            BikeShadow::BuildTrackScene();
            // An FMX series' ramp choice frames each ramp through the scene's ramp camera.
            if (rampChoice != nullptr) rampChoice->_cameraMotion = RampCameras::BuildTrackScene();
        }
        // The results' spin wheel and the interstitial pacer.
        if (Composing(Subsystem::Rewards)) RewardsInstall::BuildTrackScene();
        // The riding controls: the input learns the scene's bought tricks and tiers before the
        // joystick's tier locks and the scrub switch's lock are decided.
        UIGameInputHandler::set_TrickAvailability(
            std::make_shared<CatalogueTrickAvailability>(AllMXTricksManager::Instance()));
        if (TrickJoystik* joystick = RaceControls::JoystickOf(RaceControls::Build()))
            joystick->gameObject()->AddComponent<TrickJoystikMXSetup>();
        // The training loop after the controls it hides while the player chooses a ramp, with the ramps'
        // scenery camera.
        if (name == Loader::PracticeScene) {
            TrainingScenarioManager1* training = TrainingScene::Build();
            if (training != nullptr && Composing(Subsystem::Presentation))
                training->_cameraMotion = RampCameras::BuildTrainingScene(training->RaceLines);
        }
        // The lessons level after the controls its lessons show and hide; its fly-ins' scenery camera.
        if (name == Loader::LessonsScene) {
            TutorialLessonsScene::Build();
            if (Composing(Subsystem::Presentation)) TutorialCameras::BuildTutorialScene();
        }
    } else if (name == Loader::TutorialScene) {
        // The riding controls first: the tutorial's steps find the controls they hook by name.
        UIGameInputHandler::set_TrickAvailability(
            std::make_shared<CatalogueTrickAvailability>(AllMXTricksManager::Instance()));
        if (TrickJoystik* joystick = RaceControls::JoystickOf(RaceControls::Build()))
            joystick->gameObject()->AddComponent<TrickJoystikMXSetup>();
        TutorialScene::Build();
        // Each spawned rider's follow camera and the scenery camera of the fly-ins.
        if (Composing(Subsystem::Presentation)) TutorialCameras::BuildTutorialScene();
    }
    EconomyInstall::AddEnergyController();
    PopupsInstall::BuildGate();
}

}  // namespace

void BuildFirstScene() {
    // The shipped texts and the stored language, before any text is shown.
    GameLanguage::Start();
    engine::GameObject::Create("FirstLoad")->AddComponent<FirstSceneStarter>();
    // The audio front lives for the whole run: the audio content is loaded before any sound plays, and
    // it is listening when the menu scene first loads.
    if (Composing(Subsystem::Presentation)) GlobalAudioManager::Instance();
    // The two start-up groups of the service container, in their fixed order.
    engine::GameObject* services = engine::GameObject::Create("AllServices");
    services->AddComponent<AllServiceBootstrap>();
    services->AddComponent<AllServiceBootstrap2>();
    // The scene loader (which goes on to the splash), the debug switches and the game dictionary.
    ContentScenes::BuildFirstScene();
    // The CDN client, kept across scenes, listens from the start: the game-service address that leads it
    // to the CDN host arrives with the first sign-in.
    CDNService::Instance();
    // The sponsor catalogue keeper listens to the content loading from the start.
    if (Composing(Subsystem::Rewards)) LoadedSponsorBanners::Instance();
}

void BuildScene(const std::string& name) {
    if (name == Loader::SplashScene) {
        BuildSplash();
    } else if (name == Loader::LoadingScene) {
        ContentScenes::BuildLoadingScreen();
    } else if (name == Loader::MenuScene) {
        BuildMenu();
    } else {
        BuildLevelScene(name);
    }
}

}  // namespace mx::root
