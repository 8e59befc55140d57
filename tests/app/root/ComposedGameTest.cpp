// The shipped game as its root composes it: it runs from the first scene to the start-game order's
// Complete against the local backend with every service registered once and nothing resolved that was
// not registered, and its stand-ins are those of the subsystems not built yet.
#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "app/root/GameRoot.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/account/CloudMessagesService.h"
#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/ICurrencyMerge.h"
#include "src/account/currency/ILowFuelEnergyPopup.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/customization/IAdditionalAnimationsServerAdapter.h"
#include "src/account/customization/IAllCustomizators.h"
#include "src/account/customization/IBikeSelectorServerAdapter.h"
#include "src/account/customization/ICustomizeUIPanel.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/EnergyController.h"
#include "src/account/economy/IRaceSceneLink.h"
#include "src/race/IRaceSounds.h"
#include "src/account/economy/RefillTimersManger.h"
#include "src/account/economy/ui/EnrgyPercentageSliderView.h"
#include "src/account/economy/ui/RefillUIItem.h"
#include "src/account/profile/ILevelMenus.h"
#include "src/account/profile/ILoginSync.h"
#include "src/account/profile/IProfileSocial.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/account/profile/ITrickCatalogue.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/account/profile/ProfileManager.h"
#include "src/account/sync/ProfileService.h"
#include "src/content/GameDictionaryManager.h"
#include "src/customization/scene/MenuRiderModel.h"
#include "src/content/Loader.h"
#include "src/content/download/CDNService.h"
#include "src/levels/Division.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/levels/MenuLevels.h"
#include "src/content/ILoadingTipsSource.h"
#include "src/content/IMenuLevelsLookup.h"
#include "src/content/ITrackSeriesFactory.h"
#include "src/account/economy/IEconomyTuning.h"
#include "src/content/holders/UIBundleLoader.h"
#include "src/content/holders/UIGameUpdate.h"
#include "src/content/tuning/IStartupPopups.h"
#include "src/content/tuning/ITuningSource.h"
#include "src/frame/FlagsService.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/PrefsUpdaterService.h"
#include "src/frame/SteproutineRunnerService.h"
#include "src/frame/order/IBundleCatalogue.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/IOrderProfile.h"
#include "src/frame/order/IStartOrderPopups.h"
#include "src/frame/order/IStartupChecks.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/frame/popups/IRefillPopupGate.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/frame/settings/IAudioSettings.h"
#include "src/frame/dev/DevInstall.h"
#include "src/frame/settings/IExternalLinks.h"
#include "src/frame/settings/ISettingsProfile.h"
#include "src/frame/panels/LanguagePanel.h"
#include "src/frame/settings/SettingsPopupView.h"
#include "src/frame/setup/IMenuCamera.h"
#include "src/frame/setup/IRiderSetupServices.h"
#include "src/frame/ui/MenuPanels.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/levels/ICurrencyAccounts.h"
#include "src/levels/IDivisionDownloads.h"
#include "src/levels/ILevelsCatalogueSource.h"
#include "src/presentation/audio/AudioService.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/rewards/trickshop/UIShopAdditionalAnimationsController.h"
#include "src/rewards/trickshop/UIShopTierController.h"
#include "src/levels/IAppliedBike.h"
#include "src/replays/IBikeCatalog.h"
#include "src/replays/IGhostDresser.h"
#include "src/replays/IPlayerRig.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/search/FindOpponentCorousel.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/levels/menus/UIDivisionsBuilder.h"
#include "src/race/TrackLevelInfo.h"
#include "src/social/avatars/AvatarService.h"
#include "src/social/leagues/RatingSystem.h"
#include "src/social/login/FBButtonsAndViews.h"
#include "src/social/signin/FBInit.h"
#include "src/social/topbar/TopUserInfo.h"
#include "tests/app/root/RootFixture.h"
#include "tests/support/Frames.h"
#include "tests/support/LocalBackend.h"

namespace mx::test {
namespace {

using root::GameRoot;
using root::Subsystem;

// Every service the composed game registers, checked present (or, for the two with none yet, null).
template <class... TServices>
std::vector<std::string> Missing() {
    std::vector<std::string> missing;
    AllServices& c = AllServices::Container();
    ((c.Single<TServices>() == nullptr ? missing.push_back(AllServices::TypeName(typeid(TServices))) : void()), ...);
    return missing;
}

using ComposedGame = RootFixture;

TEST_F(ComposedGame, RunsToTheMenuWithEveryServiceRegisteredOnceAndResolved) {
    engine::LogCapture log;
    RunToTheMenu();
    // What we ship is a release configuration: the developer panel, which can mint lootboxes, is not there.
    EXPECT_EQ(engine::GameObject::Find(DevInstall::PanelName), nullptr);

    AllServices& c = AllServices::Container();
    EXPECT_EQ(c.Faults(), std::vector<std::string>{});
    EXPECT_EQ((Missing<IStartOrderPopups, IRefillPopupGate, FlagsService, SteproutineRunnerService, PopupController,
                       PrefsUpdaterService>()),
              std::vector<std::string>{})
        << "frame";
    EXPECT_EQ(
        (Missing<ProfileService, CloudMessagesService, ProfileManager, IProfilePrefsSync, IOrderProfile, IUserIdSource,
                 ILoginSync, ICurrencyMerge, ICoinsEarnedStats, IRefillBookkeeping, ILowFuelEnergyPopup>()),
        std::vector<std::string>{})
        << "account";
    EXPECT_EQ((Missing<GameDictionaryManager, IMenuSceneLoader, IBundleCatalogue, ILoadingTipsSource, IStartupChecks,
                       IStartupPopups, ITuningSource, IEconomyTuning>()),
              std::vector<std::string>{})
        << "content";
    EXPECT_EQ((Missing<ITrackSeriesFactory, ITrickCatalogue, ILevelMenus, IMenuLevelsLookup, ILevelsCatalogueSource,
                       IDivisionDownloads, ICurrencyAccounts, IRaceSceneLink, IRiderSetupServices>()),
              std::vector<std::string>{})
        << "race, levels, replays and customization";
    EXPECT_EQ((Missing<AvatarService, IRatingSystem, IProfileSocial, ISocialScreens>()), std::vector<std::string>{})
        << "social";
    EXPECT_EQ((Missing<IExternalLinks, IAllCustomizators, IBikeSelectorServerAdapter,
                       IAdditionalAnimationsServerAdapter, IBikeCatalog, IAppliedBike, IPlayerRig, IGhostDresser,
                       ICurrencyShopGate, AudioService, IAudioSettings, IRaceSounds>()),
              std::vector<std::string>{})
        << "stand-ins";
    EXPECT_NE(c.Single<ICustomizeUIPanel>(), nullptr);
    EXPECT_NE(c.Single<IMenuCamera>(), nullptr);
    const std::set<std::string> once(c.Registered().begin(), c.Registered().end());
    EXPECT_EQ(once.size(), c.Registered().size());

    // The replays' user id is the profile manager's, signed in by now.
    ASSERT_NE(c.Single<IUserIdSource>(), nullptr);
    EXPECT_TRUE(c.Single<IUserIdSource>()->UserId().has_value());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Services:"));
}

// What the menu shows once the order completes: its panels (the main menu shown through its animated
// group), the currency accounts and the refill views, and a settings button that opens the settings
// popup; a race scene gets the energy controller with its value view.
TEST_F(ComposedGame, TheMenuHasItsPanelsCurrencyAndRefillViewsAndOpensSettings) {
    engine::LogCapture log;
    RunToTheMenu();
    ASSERT_TRUE(OrderActions::IsCompleted());

    UIActionsHolder* panels = UIActionsHolder::Instance();
    ASSERT_NE(panels, nullptr);
    ASSERT_FALSE(panels->ViewStates.empty());
    ASSERT_FALSE(panels->Popups.empty());
    for (const auto& panel : panels->ViewStates) {
        ASSERT_NE(panel.Get(), nullptr);
        ASSERT_EQ(panel->UiAnimatedGroups.size(), 1u);
        EXPECT_EQ(panel->UiAnimatedGroups[0].AnimatedItems.size(), 1u) << ToString(panel->MenuState);
        const bool shown =
            panel->UIMotionState == UIMotionState::Showed || panel->UIMotionState == UIMotionState::ProcessShow;
        EXPECT_EQ(shown, panel->MenuState == ViewState::MainMenu) << ToString(panel->MenuState);
    }

    EXPECT_NE(CurrencyController::Instance(), nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<RefillTimersManger>(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<RefillUIItem>(true).size(), 2u);  // hidden until a refill runs
    EXPECT_EQ(EnergyController::Instance(), nullptr);                             // a race scene's

    engine::GameObject* settings = engine::GameObject::Find(MenuPanels::SettingsButtonName);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->GetComponent<engine::Button>(), nullptr);
    settings->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(PumpFrames(
        *runtime_, [] { return engine::Object::FindObjectOfType<SettingsPopupView>() != nullptr; }, 60));
    // Its language list: the shipped texts' six languages with their flags; a choice is the game's and stored.
    runtime_->Step();
    LanguagePanel* languages = engine::Object::FindObjectOfType<LanguagePanel>();
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->toggles.size(), 6u);
    for (const auto& toggle : languages->toggles) EXPECT_NE(toggle->_flag->texture(), nullptr);
    EXPECT_TRUE(languages->toggles[0]->_toggle->isOn());
    languages->toggles[2]->SetOn(true);
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "German");
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::CurrentLanguage), "German");
    languages->toggles[0]->SetOn(true);

    ASSERT_TRUE(engine::SceneManager::LoadSceneAsync(Loader::PracticeScene));
    EXPECT_TRUE(PumpFrames(
        *runtime_, [] { return EnergyController::Instance() != nullptr; }, 300));
    EnergyController* energy = EnergyController::Instance();
    ASSERT_NE(energy, nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<EnrgyPercentageSliderView>(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
}

TEST_F(ComposedGame, TheMenuHasItsTopBarLoginViewsAndLeagueKeeper) {
    engine::LogCapture log;
    RunToTheMenu();
    ASSERT_TRUE(OrderActions::IsCompleted());
    TopUserInfo* top = TopUserInfo::Instance();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(CurrencyController::Instance(), nullptr);
    EXPECT_EQ(top->_coinsText.Get()->_targetValue, CurrencyController::Instance()->Coins.Value());
    EXPECT_NE(engine::Object::FindObjectOfType<FBButtonsAndViews>(), nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<FBInit>(), nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<RatingSystem>(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
}

// The menu carries the trick catalogue the shop sells from: the tier shop lists every tier and the first
// tier's air tricks, and a variant tab charges its price once and stores the bought key and the variant.
TEST_F(ComposedGame, TheMenusTrickShopSellsFromTheMenusTrickCatalogue) {
    engine::LogCapture log;
    RunToTheMenu();
    ASSERT_TRUE(OrderActions::IsCompleted());
    AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_FALSE(catalogue->Tiers().empty());
    auto* shop = engine::Object::FindObjectOfType<UIShopTierController>(true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->TierBtnsGO.size(), catalogue->Tiers().size());
    EXPECT_FALSE(shop->TrickBtnsGO.empty());
    // The login sync reads the same catalogue: the bought tiers it uploads and the ones it may mark.
    ITrickCatalogue* synced = AllServices::Container().Single<ITrickCatalogue>();
    ASSERT_NE(synced, nullptr);
    EXPECT_EQ(synced->Tiers().size(), catalogue->Tiers().size());

    UIShopAdditionalAnimationsController* scrub = nullptr;
    for (auto* tab : engine::Object::FindObjectsOfType<UIShopAdditionalAnimationsController>(true))
        if (tab->AnimatorParameter == AllMXTricksManager::CurrentScrubKey) scrub = tab;
    ASSERT_NE(scrub, nullptr);
    ASSERT_GE(scrub->TrickBtnsGO.size(), 2u);
    const std::string variant = scrub->AllAdditionalAnimations[1];
    const int index = catalogue->GetTrickIndexByName(variant);
    ASSERT_GE(index, 0);
    ASSERT_FALSE(catalogue->CheckTrick(index));
    const AllMXTricksManager::TrickData& trick = catalogue->Tricks()[static_cast<std::size_t>(index)];
    ASSERT_NE(trick.CostCategory, 1) << "a coins variant";
    Currency& coins = CurrencyController::Instance()->Coins;
    coins.set_Value(trick.Cost + 5);
    scrub->TrickBtnClick(1);
    scrub->TrickBuyClick();
    scrub->TrickBuyClick();  // owned now: nothing more is charged
    EXPECT_EQ(coins.Value(), 5);
    EXPECT_TRUE(catalogue->CheckTrick(index));
    EXPECT_TRUE(synced->Tricks()[static_cast<std::size_t>(index)].Bought);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::GetTrickBought(variant), 0), 1);
    EXPECT_EQ(PrefsHelper::GetInt(AllMXTricksManager::CurrentScrubKey, -1), 1);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Trick shop"));
}

// The menu rider previews the shop's tricks: the trick view plays the selected air trick on the rider's
// base layer, and a variant tab plays its variant on its own layer and feeds the tab's tip.
TEST_F(ComposedGame, TheMenuRiderPreviewsTheShopsTricks) {
    engine::LogCapture log;
    RunToTheMenu();
    ASSERT_TRUE(OrderActions::IsCompleted());
    auto* shop = engine::Object::FindObjectOfType<UIShopTierController>(true);
    ASSERT_NE(shop, nullptr);
    engine::Animator* animator = shop->Animator.Get();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->isInitialized());
    ASSERT_NE(MenuRiderModel::Current(), nullptr);
    EXPECT_TRUE(animator->transform()->IsChildOf(MenuRiderModel::Current()->Rider.Get()));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle_menu_stand"));

    shop->ShowClick();
    shop->TrickBtnClick(2);
    EXPECT_TRUE(PumpFrames(
        *runtime_, [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Trick_2"); }, 60));
    // Played to its end, the preview starts again.
    EXPECT_TRUE(PumpFrames(
        *runtime_, [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("idle_tricks"); }, 120));
    EXPECT_TRUE(PumpFrames(
        *runtime_, [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Trick_2"); }, 60));
    shop->BackClick();
    EXPECT_TRUE(PumpFrames(
        *runtime_, [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Idle_menu_stand"); }, 60));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);

    for (auto* tab : engine::Object::FindObjectsOfType<UIShopAdditionalAnimationsController>(true)) {
        if (tab->AnimatorParameter != AllMXTricksManager::CurrentScrubKey) continue;
        EXPECT_EQ(tab->Animator.Get(), animator);
        auto* slider = tab->TabPanel.Get()->GetComponentInChildren<engine::Slider>(true);
        ASSERT_NE(slider, nullptr);
        ASSERT_GE(tab->TrickBtnsGO.size(), 2u);
        tab->TrickBtnClick(1);
        EXPECT_FLOAT_EQ(animator->GetFloat(AllMXTricksManager::CurrentScrubKey), 1.0f);
        EXPECT_TRUE(PumpFrames(
            *runtime_,
            [&] { return animator->GetCurrentAnimatorStateInfo(1).IsName("Scrub") && slider->value() > 0.0f; }, 60));
    }
    // The rider with its bike moves to the trick view's spot and back to the garage's.
    engine::Transform* root = shop->PlayerVisualRoot.Get();
    ASSERT_EQ(root, MenuRiderModel::Current()->transform());
    ASSERT_EQ(shop->PlayerVisualRootPositions.size(), 2u);
    const engine::Vector3 idle = shop->PlayerVisualRootPositions[0], trickView = shop->PlayerVisualRootPositions[1];
    EXPECT_GT(engine::VectorMath::Distance(idle, trickView), 0.5f);
    shop->BackClick();
    EXPECT_TRUE(PumpFrames(
        *runtime_, [&] { return root->position() == idle; }, 180));
    shop->ShowClick();
    EXPECT_TRUE(PumpFrames(
        *runtime_, [&] { return root->position() == trickView; }, 180));
    shop->BackClick();
    EXPECT_TRUE(PumpFrames(
        *runtime_, [&] { return root->position() == idle; }, 180));
    // Closed on its way out, the shop leaves the rider on the garage's spot.
    shop->ShowClick();
    runtime_->Step();
    EXPECT_NE(root->position(), idle);
    shop->gameObject()->SetActive(false);
    EXPECT_EQ(root->position(), idle);

    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "Animator"));
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Animat"));
}

// A new player's first run shows the menu's content-update view while the main groups download: its
// checking panel first, and its bundle loader holds the last main group.
TEST_F(ComposedGame, TheFirstRunShowsTheContentUpdateViewWhileItDownloads) {
    bool viewSeen = false;
    bool checkingShown = false;
    bool loaderForLastGroup = false;
    RunToTheMenu([&] {
        for (UIGameUpdate* view : engine::Object::FindObjectsOfType<UIGameUpdate>(true)) {
            viewSeen = true;
            if (!OrderActions::IsCompleted() && view->gameObject()->activeInHierarchy() && view->CheckPanel.Get() &&
                view->CheckPanel->activeInHierarchy())
                checkingShown = true;
        }
        for (UIBundleLoader* loader : engine::Object::FindObjectsOfType<UIBundleLoader>(true))
            if (loader->_loadGroups == std::vector<std::string>{"main3"}) loaderForLastGroup = true;
    });
    ASSERT_TRUE(OrderActions::IsCompleted());
    EXPECT_TRUE(viewSeen);
    EXPECT_TRUE(checkingShown);
    EXPECT_TRUE(loaderForLastGroup);
}

// A new player's first division: its bundles (tracks, background, props) are the shipped ones, taken as
// current on the first run with their item lists read, so its card offers no download; the CDN manifest
// of the local backend knows each one's size for when a newer one is published.
TEST_F(ComposedGame, ANewPlayersFirstDivisionHasItsTracksAtHand) {
    engine::LogCapture log;
    RunToTheMenu();
    ASSERT_TRUE(OrderActions::IsCompleted());
    MenuLevels* menus = MenuLevels::Instance();
    ASSERT_TRUE(menus->IsInitialize());
    const auto division = menus->FindDivisionByDisciplineId(PlayMode::Multiplayer, "0_1");
    ASSERT_NE(division, nullptr);
    const std::vector<std::string> bundles = division->GetAllBundles();
    ASSERT_EQ(bundles.size(), 6u);  // three tracks, two backgrounds, the props
    LoadedBundlesJson* catalogue = LoadedBundlesJson::Registered();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(catalogue->GetNotUpdatedBundles(bundles).empty());
    for (const char* item : {"Track_MX_Dunes", "Track_MX_Canyon", "Track_MX_Woods", "BG_Desert", "HayBale"})
        EXPECT_NE(catalogue->SceneBundlesCache.GetBundleByItemName(item), nullptr) << item;
    CDNService* cdn = CDNService::Instance();
    ASSERT_NE(cdn, nullptr);
    EXPECT_TRUE(PumpFrames(
        *runtime_, [cdn] { return !cdn->CurrentManifest().entries.empty(); }, 300));
    for (const std::string& name : bundles) EXPECT_GT(cdn->GetSize("assetbundles/android/levels/" + name), 0) << name;
    EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
}

// The version list names the CDN manifest, so the first run asks "/config" for the CDN host and fetches
// the manifest from it; the bundles' sizes are then the manifest's.
TEST_F(ComposedGame, TheFirstRunFetchesTheManifestFromTheCdnHostThatTheConfigNames) {
    engine::LogCapture log;
    RunToTheMenu();
    ASSERT_TRUE(OrderActions::IsCompleted());
    CDNService* cdn = CDNService::Instance();
    ASSERT_NE(cdn, nullptr);
    EXPECT_TRUE(PumpFrames(
        *runtime_, [cdn] { return !cdn->CurrentManifest().entries.empty(); }, 300));
    EXPECT_EQ(cdn->_downloadHost, server_->BaseUrl());
    EXPECT_TRUE(std::filesystem::is_regular_file(Persistent() / "json" / "manifest.json"));
    EXPECT_GT(cdn->GetSize("assetbundles/android/levels/mx_d1_l1"), 0);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, ""));
}

TEST_F(ComposedGame, StandInsInUseAreExactlyTheUnbuiltSubsystems) {
    engine::LogCapture log;
    GameRoot::Compose();
    std::set<std::pair<Subsystem, std::string>> standIns;
    for (const GameRoot::StandIn& s : GameRoot::StandInsInUse()) standIns.insert({s.subsystem, s.service});
    const std::set<std::pair<Subsystem, std::string>> expected = {
        {Subsystem::Rewards, "mx::ICurrencyShopGate"},
    };
    EXPECT_EQ(standIns, expected);
    EXPECT_EQ(standIns.size(), GameRoot::StandInsInUse().size());
    EXPECT_TRUE(log.Contains("Stand-ins in use: rewards: "));
    EXPECT_TRUE(AllServices::Container().Faults().empty());
}

// A test replaces one service or a whole subsystem; the replaced ones are no stand-ins in use.
TEST_F(ComposedGame, SubstitutesReplaceAServiceOrASubsystem) {
    struct NoUser final : IUserIdSource {
        std::optional<int> UserId() const override { return 99; }
    };
    auto user = std::make_shared<NoUser>();
    substitutes.Replace<IUserIdSource>(user);
    int socialCalls = 0;
    substitutes.subsystems[Subsystem::Social] = [&](AllServices&) { ++socialCalls; };
    GameRoot::Compose(substitutes);
    EXPECT_EQ(AllServices::Container().Single<IUserIdSource>(), user.get());
    EXPECT_EQ(socialCalls, 1);
    for (const GameRoot::StandIn& s : GameRoot::StandInsInUse()) EXPECT_NE(s.subsystem, Subsystem::Social);
    EXPECT_TRUE(AllServices::Container().Faults().empty());
}

// The menu's match entry is bound to the level menus: a search that finds nobody and is left through
// the error view's close cancels through the entry, which swaps its notes on the race divisions panel
// and reopens the discipline's divisions; nothing is charged. The entry also has the default opponent
// picture, which a match entry hands to the track scene.
TEST_F(ComposedGame, AFruitlessSearchLeftFromItsErrorViewReopensTheDivisionsWithItsNote) {
    engine::LogCapture log;
    RunToTheMenu();
    ASSERT_TRUE(OrderActions::IsCompleted());
    MultiplayerReplaysLoader* entry = MultiplayerReplaysLoader::Instance();
    ASSERT_NE(entry, nullptr);
    LevelMenus* menus = LevelMenus::Instance();
    ASSERT_NE(menus, nullptr);
    for (LevelDisciplineMode discipline :
         {LevelDisciplineMode::MX, LevelDisciplineMode::FMX, LevelDisciplineMode::SX}) {
        const auto index = static_cast<std::size_t>(discipline);
        ASSERT_LT(index, entry->DisciplinesButtons.size());
        EXPECT_TRUE(entry->DisciplinesButtons[index]) << ToString(discipline);
    }
    EXPECT_TRUE(entry->FmxPracticeButton);
    ASSERT_NE(entry->_defaultOpponentAvatar, nullptr);
    engine::GameObject* finding = entry->WhileFindPanel.Get();
    engine::GameObject* notFound = entry->NotFindedPanel.Get();
    ASSERT_TRUE(finding != nullptr && notFound != nullptr);
    EXPECT_TRUE(finding->transform()->IsChildOf(menus->RaceDivisions->transform()));
    EXPECT_TRUE(finding->activeSelf());
    EXPECT_FALSE(notFound->activeSelf());

    server_->Script("GET", "/replay",
                    backend::ScriptedReply{404, R"({"error":"no opponent"})", "application/json", {}});
    const auto division = MenuLevels::Instance()->FindDivisionByDisciplineId(PlayMode::Multiplayer, "2_5");
    ASSERT_NE(division, nullptr);
    auto series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::string("2_5"),
                                                   division->Levels().front(), false, [] {});
    CurrencyController* currencies = CurrencyController::Instance();
    currencies->Coins.set_Value(1000);
    currencies->Fuel.set_Value(100);
    ASSERT_EQ(entry->StartFindReplay(series), MultiplayerReplaysLoader::Entry::Started);
    EXPECT_EQ(MultiplayerReplaysLoader::OpponentAvatar, entry->_defaultOpponentAvatar);
    const auto view = [] { return engine::Object::FindObjectOfType<FindOpponentCorousel>(); };
    ASSERT_TRUE(PumpFrames(
        *runtime_, [&] { return view() != nullptr && view()->ErrorShown(); }, 600));
    view()->PressClose();
    EXPECT_TRUE(PumpFrames(
        *runtime_, [] { return Singleton<PopupController>::Instance()->OpenedCount() == 0; }, 120));
    EXPECT_FALSE(finding->activeSelf());
    EXPECT_TRUE(notFound->activeSelf());
    EXPECT_EQ(menus->RaceDivisions->LastSettings().Discipline, LevelDisciplineMode::SX);
    for (const auto& panel : UIActionsHolder::Instance()->ViewStates) {
        if (panel.Get() == nullptr || panel->MenuState != ViewState::Divisions) continue;
        EXPECT_TRUE(panel->UIMotionState == UIMotionState::Showed ||
                    panel->UIMotionState == UIMotionState::ProcessShow);
    }
    EXPECT_EQ(currencies->Coins.Value(), 1000);
    EXPECT_EQ(currencies->Fuel.Value(), 100);
    EXPECT_FALSE(MultiplayerReplaysLoader::GhostData.has_value());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
}

TEST_F(ComposedGame, ComposingTwiceIsAWiringError) {
    engine::LogCapture log;
    GameRoot::Compose();
    GameRoot::Compose();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "composed twice"));
    EXPECT_TRUE(AllServices::Container().Faults().empty());  // the second one registered nothing
}

}  // namespace
}  // namespace mx::test
