#include "app/root/GameRoot.h"

#include <set>
#include <string>
#include <utility>

#include "app/root/FirstSceneStarter.h"
#include "app/root/bind/BundleDivisionDownloads.h"
#include "app/root/bind/CurrencyControllerAccounts.h"
#include "app/root/bind/DictionaryLanguageFlags.h"
#include "app/root/bind/LoaderMenuLoading.h"
#include "app/root/bind/LoadedLevelsCatalogue.h"
#include "app/root/bind/MenuLevelsLookup.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "src/account/AccountInstall.h"
#include "src/account/CloudMessagesService.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/ICurrencyMerge.h"
#include "src/account/currency/ILowFuelEnergyPopup.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/customization/IAdditionalAnimationsServerAdapter.h"
#include "src/account/customization/IAllCustomizators.h"
#include "src/account/customization/IBikeSelectorServerAdapter.h"
#include "src/account/customization/ICustomizeUIPanel.h"
#include "src/account/economy/EconomyInstall.h"
#include "src/account/economy/IRaceSceneLink.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/economy/LowEnergyFuelPopupOpener.h"
#include "src/account/economy/RefillBookkeeping.h"
#include "src/account/profile/ILevelMenus.h"
#include "src/account/profile/ILoginSync.h"
#include "src/account/profile/IProfileSocial.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/account/profile/ITrickCatalogue.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/account/profile/ProfileManager.h"
#include "src/account/profile/ProfileManagerUserId.h"
#include "src/account/profile/ProfileSettingsNames.h"
#include "src/account/sync/LoginSync.h"
#include "src/account/sync/ProfileCoinsEarned.h"
#include "src/account/sync/ProfileService.h"
#include "src/content/ContentScenes.h"
#include "src/content/DebugConfigs.h"
#include "src/content/download/CDNService.h"
#include "src/content/GameDictionaryManager.h"
#include "src/content/ILoadingTipsSource.h"
#include "src/content/IMenuLevelsLookup.h"
#include "src/content/ITrackSeriesFactory.h"
#include "src/content/Loader.h"
#include "src/content/LoaderMenuSceneLink.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/HoldersInstall.h"
#include "src/content/holders/HoldersServiceLink.h"
#include "src/account/economy/IEconomyTuning.h"
#include "src/content/tuning/IStartupPopups.h"
#include "src/content/tuning/ITuningSource.h"
#include "src/content/tuning/LoadedParametersEconomyTuning.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/content/tuning/LoadedParametersTuningSource.h"
#include "src/content/tuning/Maintenancece.h"
#include "src/content/tuning/StartupChecks.h"
#include "src/content/tuning/StartupPopups.h"
#include "src/content/tuning/TuningInstall.h"
#include "src/customization/CustomizationInstall.h"
#include "src/customization/RiderSetupServices.h"
#include "src/customization/standin/StandinAdditionalAnimations.h"
#include "src/customization/prefs/AppliedBikePreference.h"
#include "src/customization/prefs/CataloguePlayerRig.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/controller/SceneCustomizators.h"
#include "src/customization/garage/BikeSelectorServerAdapter.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/FlagsService.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsUpdaterService.h"
#include "src/frame/SteproutineRunnerService.h"
#include "src/frame/order/IBundleCatalogue.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/IOrderProfile.h"
#include "src/frame/order/IStartOrderPopups.h"
#include "src/frame/order/IStartupChecks.h"
#include "src/frame/order/OrderInstall.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/frame/popups/IRefillPopupGate.h"
#include "src/frame/order/ui/StartOrderPopups.h"
#include "src/frame/dev/DebugService.h"
#include "src/frame/dev/DevInstall.h"
#include "src/frame/dev/ExternalLinks.h"
#include "src/frame/dev/IDevLootboxes.h"
#include "src/frame/dev/ILoadMenuScene.h"
#include "src/frame/panels/GameLanguage.h"
#include "src/frame/panels/ILanguageFlags.h"
#include "src/frame/panels/PanelsInstall.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/frame/popups/PopupsInstall.h"
#include "src/frame/popups/PopupsRefillGate.h"
#include "src/frame/settings/IAudioSettings.h"
#include "src/frame/settings/IExternalLinks.h"
#include "src/frame/settings/ISettingsProfile.h"
#include "src/frame/settings/SettingsInstall.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/setup/IMenuCamera.h"
#include "src/frame/setup/IRiderSetupServices.h"
#include "src/frame/setup/SetupInstall.h"
#include "src/frame/ui/MenuPanels.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/views/ViewsInstall.h"
#include "src/levels/ICurrencyAccounts.h"
#include "src/levels/IDivisionDownloads.h"
#include "src/levels/ILevelsCatalogueSource.h"
#include "src/levels/MenuLevelsSync.h"
#include "src/levels/IInterstitialAds.h"
#include "src/levels/LevelRaceSceneLink.h"
#include "src/levels/RaceDriveGate.h"
#include "src/levels/hud/PausePopupInstall.h"
#include "src/levels/track/TrackComponentTypes.h"
#include "src/levels/track/TrackSceneObjects.h"
#include "src/presentation/audio/AudioManager.h"
#include "src/presentation/audio/AudioPlayer.h"
#include "src/presentation/audio/AudioService.h"
#include "src/presentation/audio/GlobalAudioManager.h"
#include "src/presentation/audio/MusicSets.h"
#include "src/presentation/audio/RaceSounds.h"
#include "src/presentation/sound/BikeEngineSounds.h"
#include "src/presentation/standin/StandinIntroCamera.h"
#include "src/race/IRaceSounds.h"
#include "src/race/TrackSeriesFactory.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/race/scoring/CatalogueTrickAvailability.h"
#include "src/race/scoring/SceneTrickTier.h"
#include "src/race/scoring/TrickCatalogueSync.h"
#include "src/race/scoring/TrickJoystikMXSetup.h"
#include "src/levels/IAppliedBike.h"
#include "src/replays/IBikeCatalog.h"
#include "src/replays/IPlayerRig.h"
#include "src/replays/RaceGhost.h"
#include "src/rewards/standin/StandinDevLootboxes.h"
#include "src/rewards/standin/StandinInappShop.h"
#include "src/riding/MoveMXAbility.h"
#include "src/riding/TrickJoystik.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/animation/AnimationMXController.h"
#include "src/riding/animation/RiderAnimationTemplates.h"
#include "src/riding/controls/RaceControls.h"
#include "src/riding/crash/CrashSceneReset.h"
#include "src/social/SocialInstall.h"
#include "src/social/avatars/AvatarService.h"
#include "src/social/leagues/RatingSystemLink.h"
#include "src/social/login/SocialScreens.h"
#include "src/social/signin/SocialSignIn.h"
#include "src/social/topbar/TopBarSliders.h"

namespace mx::root {
namespace {

using Step1 = AllServiceBootstrap::Step;
using Step2 = AllServiceBootstrap2::Step;

// What one composed run keeps besides the container: the substitutes, the objects the scenes' views
// borrow, and the stand-ins in use.
struct Composition {
    bool composed = false;
    Substitutes substitutes;
    std::shared_ptr<const IUtcClock> clock;
    std::shared_ptr<ITopBarSliders> topBarSliders;
    std::shared_ptr<LoadedParametersTuningSource> tuning;
    std::vector<GameRoot::StandIn> standIns;
    std::set<Subsystem> only;  // empty: every subsystem
    // The track scene's stand-in of the intro camera.
    bool trackSceneIntroCamera = false;
};

Composition& State() {
    static Composition state;
    return state;
}

bool Composing(Subsystem subsystem);

// A service, or the test's replacement of it.
template <class TService>
void Put(AllServices& c, std::shared_ptr<TService> service) {
    const Substitutes& substitutes = State().substitutes;
    c.RegisterSingle<TService>(substitutes.Replaces<TService>() ? substitutes.Replacement<TService>()
                                                                : std::move(service));
}

// The shared object registered under several of its interfaces.
template <class TService, class TImpl>
std::shared_ptr<TService> As(const std::shared_ptr<TImpl>& object) {
    return std::shared_ptr<TService>(object);
}

template <class TService, class TImpl, class... Args>
std::shared_ptr<TService> Make(Args&&... args) {
    return std::shared_ptr<TService>(std::make_shared<TImpl>(std::forward<Args>(args)...));
}

// A stand-in: registered like any service, and named in the list of those in use.
template <class TService, class TImpl>
void StandInFor(Subsystem subsystem, AllServices& c) {
    if (!Composing(subsystem)) return;
    Put<TService>(c, Make<TService, TImpl>());
    if (State().substitutes.Replaces<TService>()) return;
    State().standIns.push_back({subsystem, AllServices::TypeName(typeid(TService))});
}

template <class TService>
void NoneFor(Subsystem subsystem, AllServices& c) {
    if (!Composing(subsystem)) return;
    Put<TService>(c, std::shared_ptr<TService>());
    if (State().substitutes.Replaces<TService>()) return;
    State().standIns.push_back({subsystem, AllServices::TypeName(typeid(TService)) + " (none)"});
}

bool Included(Subsystem subsystem) {
    const std::set<Subsystem>& only = State().only;
    return only.empty() || only.count(subsystem) != 0;
}

bool IsReplaced(Subsystem subsystem) {
    const auto& replaced = State().substitutes.subsystems;
    const auto found = replaced.find(subsystem);
    return found != replaced.end() && static_cast<bool>(found->second);
}

// The root composes this subsystem itself.
bool Composing(Subsystem subsystem) {
    return Included(subsystem) && !IsReplaced(subsystem);
}

// A test's registrations in place of the subsystem's.
void Substitute(Subsystem subsystem, AllServices& c) {
    if (Included(subsystem) && IsReplaced(subsystem)) State().substitutes.subsystems.at(subsystem)(c);
}

// ---------------------------------------------------------------- the subsystems, in their order

void ComposeFrame(AllServices& c) {
    AllServiceBootstrap::Provide(Step1::FlagsService, Registrations::SingletonInstance<FlagsService>());
    AllServiceBootstrap::Provide(Step1::SteproutineRunnerService,
                                 Registrations::SingletonInstance<SteproutineRunnerService>());
    AllServiceBootstrap::Provide(Step1::DebugService, Registrations::NewObject<DebugService>());
    AllServiceBootstrap2::Provide(Step2::PopupController, Registrations::SingletonInstance<PopupController>());
    // Reads the profile manager back from the container: its step comes just before this one.
    AllServiceBootstrap2::Provide(Step2::PrefsUpdaterService, Registrations::NewObject<PrefsUpdaterService>([] {
                                      return std::make_shared<PrefsUpdaterService>(
                                          [] { return AllServices::Container().Single<IProfilePrefsSync>(); });
                                  }));
    Put<IStartOrderPopups>(c, Make<IStartOrderPopups, StartOrderPopups>());
    Put<IRefillPopupGate>(c, Make<IRefillPopupGate, PopupsRefillGate>());
    Put<IExternalLinks>(c, Make<IExternalLinks, ExternalLinksService>());
    OrderInstall::RegisterComponentTypes();
    PopupsInstall::RegisterComponentTypes();
    SetupInstall::RegisterComponentTypes();
    ViewsInstall::RegisterBehaviours();
    // The settings popup with the language list on its system tab.
    SettingsInstall::RegisterTemplate(PanelsInstall::AddLanguageList);
}

void ComposeAccount(AllServices& c) {
    const Composition& state = State();
    AllServiceBootstrap::Provide(Step1::ProfileService, Registrations::NewObject<ProfileService>());
    AllServiceBootstrap::Provide(Step1::CloudMessagesService, Registrations::NewObject<CloudMessagesService>());
    AllServiceBootstrap2::Provide(Step2::ProfileManager,
                                  Registrations::SingletonInstance<ProfileManager, IProfilePrefsSync, IOrderProfile>());
    Put<IUserIdSource>(c, Make<IUserIdSource, ProfileManagerUserId>());  // the currency queues' and the replays'
    auto loginSync = std::make_shared<LoginSync>();
    Put<ILoginSync>(c, As<ILoginSync>(loginSync));
    Put<ICurrencyMerge>(c, As<ICurrencyMerge>(loginSync));
    Put<ICoinsEarnedStats>(c, Make<ICoinsEarnedStats, ProfileCoinsEarned>());
    Put<IRefillBookkeeping>(c, Make<IRefillBookkeeping, RefillBookkeeping>(
                                   [] { return ProfileServerCommands::Instance(); }, state.clock.get()));
    Put<ILowFuelEnergyPopup>(c, Make<ILowFuelEnergyPopup, LowEnergyFuelPopupOpener>());
    Put<ISettingsProfile>(c, Make<ISettingsProfile, ProfileSettingsNames>());
    AccountInstall::RegisterComponentTypes();
}

void ComposeContent(AllServices& c) {
    AllServiceBootstrap2::Provide(Step2::GameDictionaryManager,
                                  Registrations::SingletonInstance<GameDictionaryManager>());
    Put<IMenuSceneLoader>(c, Make<IMenuSceneLoader, LoaderMenuSceneLink>());
    Put<ILanguageFlags>(c, Make<ILanguageFlags, DictionaryLanguageFlags>());
    Put<ILoadMenuScene>(c, Make<ILoadMenuScene, LoaderMenuLoading>());
    auto holders = std::make_shared<HoldersServiceLink>();
    Put<IBundleCatalogue>(c, As<IBundleCatalogue>(holders));
    Put<ILoadingTipsSource>(c, As<ILoadingTipsSource>(holders));
    Put<IStartupChecks>(c, Make<IStartupChecks, StartupChecks>());
    Put<IStartupPopups>(c, Make<IStartupPopups, StartupPopups>());
    Put<ITuningSource>(c, As<ITuningSource>(State().tuning));
    Put<IEconomyTuning>(c, Make<IEconomyTuning, LoadedParametersEconomyTuning>());
    TuningInstall::ProvideHolder();
    // The game-service address arrives during the first scene, before the splash wakes its checks.
    Maintenancece::Listen();
}

// The riding core registers no service: its bikes' templates (with abilities and the rider's
// animation), each spawn given RidingTuning().
void ComposeRiding(AllServices&) {
    RiderAnimationTemplates::InstallDefaults();
    // No ride after a scene change respawns at a crash of the scene before.
    CrashSceneReset::Install();
}

void ComposeRace(AllServices& c) {
    Put<ITrackSeriesFactory>(c, Make<ITrackSeriesFactory, TrackSeriesFactory>());
    Put<ITrickCatalogue>(c, Make<ITrickCatalogue, TrickCatalogueSync>());
    // The rider animation turns a pressed slot into a trick number by the scene's tier.
    AnimationMXController::set_Tiers(std::make_shared<SceneTrickTier>());
}

void ComposeLevels(AllServices& c) {
    Put<ILevelMenus>(c, Make<ILevelMenus, MenuLevelsSync>());
    Put<IMenuLevelsLookup>(c, Make<IMenuLevelsLookup, MenuLevelsLookup>());
    Put<ILevelsCatalogueSource>(c, Make<ILevelsCatalogueSource, LoadedLevelsCatalogue>());
    Put<IDivisionDownloads>(c, Make<IDivisionDownloads, BundleDivisionDownloads>());
    Put<ICurrencyAccounts>(c, Make<ICurrencyAccounts, CurrencyControllerAccounts>());
    Put<IRaceSceneLink>(c, Make<IRaceSceneLink, LevelRaceSceneLink>());
    // The throttle waits for the start sequence of a track scene.
    MoveMXAbility::set_DriveGate(std::make_shared<RaceDriveGate>());
    RegisterTrackComponentTypes();
    PausePopupInstall::RegisterTemplate();
}

// What is built of customization: the catalogue holder, the scene's controllers and the game's bikes, the
// garage's synced bikes, the applied bike, the player's customization as the replays read it and the first
// rider setup's services.
void ComposeCustomization(AllServices& c) {
    CustomizationInstall::ProvideHolder();
    auto customizators = std::make_shared<SceneCustomizators>();
    Put<IAllCustomizators>(c, std::static_pointer_cast<IAllCustomizators>(customizators));
    Put<IBikeCatalog>(c, std::static_pointer_cast<IBikeCatalog>(customizators));
    Put<IBikeSelectorServerAdapter>(c, Make<IBikeSelectorServerAdapter, BikeSelectorServerAdapter>());
    Put<IAppliedBike>(c, Make<IAppliedBike, AppliedBikePreference>());
    Put<IPlayerRig>(c, Make<IPlayerRig, CataloguePlayerRig>());  // the customization a posted replay carries
    Put<IRiderSetupServices>(c, Make<IRiderSetupServices, RiderSetupServices>());
}

void ComposeSocial(AllServices& c) {
    AllServiceBootstrap::Provide(Step1::AvatarService, Registrations::SingletonInstance<AvatarService>());
    Put<IRatingSystem>(c, Make<IRatingSystem, RatingSystemLink>());
    // Before the profile manager starts: it listens to the sign-in events from its start.
    Put<IProfileSocial>(c, Make<IProfileSocial, SocialSignIn>());
    Put<ISocialScreens>(c, Make<ISocialScreens, SocialScreens>());
    StartOrderPopups::SetSocialPopups(&SocialScreens::ShowReturnedLoginToFacebook, &SocialScreens::CloseAwaitLogin);
    // The top bar's currency bars, which the refill timers move.
    State().topBarSliders = std::make_shared<TopBarSliders>();
    SocialInstall::UseClock(State().clock);
    SocialInstall::RegisterTemplates();
}

// What is built of presentation: the audio service, the music and sound switches and the start sounds
// (the camera stand-ins follow below).
void ComposePresentation(AllServices& c) {
    AllServiceBootstrap::Provide(Step1::AudioService, Registrations::NewObject<AudioService>());
    Put<IAudioSettings>(c, Make<IAudioSettings, AudioPlayer::Settings>());
    Put<IRaceSounds>(c, Make<IRaceSounds, RaceSounds>());
}

// Every stand-in of the game, for the subsystems (or their parts) that are not built yet. The code that
// builds one replaces its lines here with the real services and deletes its stand-ins.
void ComposeStandIns(AllServices& c) {
    using S = Subsystem;
    if (Composing(S::Customization)) {
        StandInFor<IAdditionalAnimationsServerAdapter, standin::StandinAdditionalAnimations>(S::Customization, c);
        NoneFor<ICustomizeUIPanel>(S::Customization, c);
    }
    Substitute(S::Rewards, c);
    if (Composing(S::Rewards)) {
        NoneFor<IInterstitialAds>(S::Rewards, c);
        StandInFor<ICurrencyShopGate, standin::StandinCurrencyShop>(S::Rewards, c);
        StandInFor<IDevLootboxes, standin::StandinDevLootboxes>(S::Rewards, c);
        standin::StandinCurrencyShop::RegisterTemplate();
    }
    if (Composing(S::Presentation)) {
        State().trackSceneIntroCamera = true;
        State().standIns.push_back({S::Presentation, "mx::standin::StandinIntroCamera"});
        NoneFor<IMenuCamera>(S::Presentation, c);
    }
}

void LogStandIns() {
    std::string line = "Stand-ins in use:";
    const char* last = nullptr;
    for (const GameRoot::StandIn& standIn : State().standIns) {
        const char* name = GameRoot::SubsystemName(standIn.subsystem);
        line += name != last ? std::string(last == nullptr ? " " : "; ") + name + ": " : std::string(", ");
        line += standIn.service;
        last = name;
    }
    engine::Debug::Log(line);
}

// ---------------------------------------------------------------- the scenes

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
    if (Composing(Subsystem::Presentation)) AudioManager::BuildScene();  // after the menu's buttons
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
    // The menu's currency accounts, which the login sync merges into.
    engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
    const Composition& state = State();
    if (state.topBarSliders) EconomyInstall::AddRefillTimers(*state.topBarSliders, *state.clock);
    PopupsInstall::BuildGate();
    if (state.composed && Composing(Subsystem::Social)) SocialInstall::BuildMenu();
    // The developer panel can mint lootboxes: only a debug configuration's switch places it.
    if (DebugConfigs::Instance()->ShowDevPanel()) DevInstall::BuildPanel();
    if (!state.substitutes.riderSetupScript.empty()) SetupInstall::AddScriptPlayer(state.substitutes.riderSetupScript);
}

void BuildLevelScene(const std::string& name) {
    ContentScenes::BuildLevelScene(name);
    if (name == Loader::LevelScene) {
        // The level manager and the track builders come first: the energy controller and the stand-ins
        // below find the level awake.
        TrackSceneObjects::Build();
        const Composition& state = State();
        if (Composing(Subsystem::Replays)) engine::GameObject::Create("GhostSpawner")->AddComponent<RaceGhost>();
        // Each spawned player's engine sound and the listener that follows it; the level's music.
        if (Composing(Subsystem::Presentation)) {
            BikeEngineSounds::BuildTrackScene();
            AudioManager::BuildScene();
            MusicSets::BuildTrackScene();
        }
        if (state.trackSceneIntroCamera)
            engine::GameObject::Create("IntroCamera")->AddComponent<standin::StandinIntroCamera>();
        // The riding controls: the input learns the scene's bought tricks and tiers before the
        // joystick's tier locks and the scrub switch's lock are decided.
        UIGameInputHandler::set_TrickAvailability(
            std::make_shared<CatalogueTrickAvailability>(AllMXTricksManager::Instance()));
        if (TrickJoystik* joystick = RaceControls::JoystickOf(RaceControls::Build()))
            joystick->gameObject()->AddComponent<TrickJoystikMXSetup>();
    }
    EconomyInstall::AddEnergyController();
    PopupsInstall::BuildGate();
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

}  // namespace

engine::RuntimeSettings GameRoot::EngineSettings(const Substitutes& substitutes, engine::RuntimeSettings base) {
    if (!substitutes.persistentFolder.empty()) base.persistentDataPath = substitutes.persistentFolder.string();
    if (!substitutes.dataFolder.empty()) base.dataPath = substitutes.dataFolder.string();
    return base;
}

void GameRoot::Compose(Substitutes substitutes) {
    ComposeSubsystems({}, std::move(substitutes));
}

void GameRoot::ComposeSubsystems(std::set<Subsystem> subsystems, Substitutes substitutes) {
    Composition& state = State();
    if (state.composed) {
        engine::Debug::LogError("Services: the game was composed twice; the second composition is ignored");
        return;
    }
    state.composed = true;
    state.only = std::move(subsystems);
    state.substitutes = std::move(substitutes);
    // The outside world.
    if (state.substitutes.backend) BackendSettings::Set(*state.substitutes.backend);
    if (state.substitutes.fileStore) FileStoreSettings::Set(*state.substitutes.fileStore);
    state.clock = state.substitutes.clock ? state.substitutes.clock : std::make_shared<SystemUtcClock>();
    state.tuning = std::make_shared<LoadedParametersTuningSource>();

    AllServices& c = AllServices::Container();
    const std::pair<Subsystem, void (*)(AllServices&)> built[] = {
        {Subsystem::Frame, ComposeFrame},
        {Subsystem::Account, ComposeAccount},
        {Subsystem::Content, ComposeContent},
        {Subsystem::Riding, ComposeRiding},
        {Subsystem::Race, ComposeRace},
        {Subsystem::Levels, ComposeLevels},
        {Subsystem::Customization, ComposeCustomization},
        {Subsystem::Social, ComposeSocial},
        {Subsystem::Presentation, ComposePresentation},
    };
    for (const auto& [subsystem, compose] : built) {
        Substitute(subsystem, c);
        if (Composing(subsystem)) compose(c);
    }
    ComposeStandIns(c);
    LogStandIns();
}

void GameRoot::RegisterScenes() {
    engine::SceneManager::RegisterScene(FirstScene, [](engine::Scene) { BuildFirstScene(); });
    for (const std::string& name : ContentScenes::SceneNames()) {
        engine::SceneManager::RegisterScene(name, [name](engine::Scene) { BuildScene(name); });
    }
}

const std::vector<GameRoot::StandIn>& GameRoot::StandInsInUse() {
    return State().standIns;
}

std::shared_ptr<const ITuningSource> GameRoot::RidingTuning() {
    // The tuning holder is found or made here too: ride mode spawns without the splash that makes it.
    LoadedParameters::Instance();
    return State().tuning;
}

void GameRoot::Release() {
    MoveMXAbility::set_DriveGate(nullptr);
    GameLanguage::Release();
    ExternalLinks::Forget();
    AllServices::Container().Clear();
    AnimationMXController::set_Tiers(nullptr);
    AllServiceBootstrap::ClearSteps();
    AllServiceBootstrap2::ClearSteps();
    StartOrderPopups::SetSocialPopups({}, {});
    SocialInstall::UseClock(nullptr);
    State() = Composition();
}

const char* GameRoot::SubsystemName(Subsystem subsystem) {
    switch (subsystem) {
        case Subsystem::Frame:
            return "frame";
        case Subsystem::Account:
            return "account";
        case Subsystem::Content:
            return "content";
        case Subsystem::Riding:
            return "riding";
        case Subsystem::Race:
            return "race";
        case Subsystem::Levels:
            return "levels";
        case Subsystem::Replays:
            return "replays";
        case Subsystem::Customization:
            return "customization";
        case Subsystem::Rewards:
            return "rewards";
        case Subsystem::Social:
            return "social";
        case Subsystem::Presentation:
            return "presentation";
    }
    return "?";
}

}  // namespace mx::root
