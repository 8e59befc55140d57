/*
 * Runs one install of the game inside the test process against a local backend, so a test can
 * drive the login sync and then check both the stored preferences and the requests the server
 * recorded. SetUp starts the backend, and StartRun builds a runtime and registers the services and
 * fakes. RunFromSplash then starts the game, and Completes pumps frames until the start order and
 * its transfers are done. The fakes share the preference store with the game code, so a purchase
 * or choice made on either side is visible to the other. Restart replaces the runtime and the
 * fakes but keeps the folder and the backend, which is what lets a test check what survives.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/account/profile/IRatingSystem.h"
#include "tests/support/ServiceNeighbours.h"
#include "src/frame/AllServiceBootstrap.h"
#include "app/root/GameRoot.h"
#include "src/account/currency/ILowFuelEnergyPopup.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/currency/standin/StandinLowFuelEnergyPopup.h"
#include "src/account/currency/standin/StandinRefillBookkeeping.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/BackendSettings.h"
#include "src/account/GeoCountry.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/customization/CustomizationServices.h"
#include "src/account/customization/ICustomizableStyle.h"
#include "src/rewards/trickshop/AdditionalAnimationsServerAdapter.h"
#include "src/customization/garage/BikeSelectorServerAdapter.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/frame/PrefsUpdaterService.h"
#include "src/account/profile/ILevelMenus.h"
#include "src/account/profile/ITrickCatalogue.h"
#include "src/account/profile/ProfileManager.h"
#include "tests/support/RecordingSocialSignIn.h"
#include "tests/support/ServerPreferences.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/SplashController.h"
#include "src/frame/order/standin/StandinBundleCatalogue.h"
#include "src/frame/order/standin/StandinFirstRiderSetup.h"
#include "src/frame/order/standin/StandinMenuContentUpdate.h"
#include "src/frame/order/standin/StandinMenuSceneLoader.h"
#include "src/frame/order/standin/StandinStartOrderPopups.h"
#include "src/frame/order/standin/StandinStartupChecks.h"
#include "tools/backend/Backend.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestFolders.h"
#include "tests/support/Frames.h"
#include "tests/support/MenuScene.h"

namespace mx::test {

using Conditions = OrderActions::Conditions;

// ---- the menu objects the sync reads, small enough to see what a test changes ----

class FakeStyle : public ICustomizableStyle {
public:
    explicit FakeStyle(std::string key) : key(std::move(key)) {}
    bool IsBought() const override { return bought; }
    std::string GetBoughtKey() const override { return key; }
    // Posts nothing itself. It keeps the argument so a test can see whether the caller asked for a
    // save on the server, and writes 1 under the style's key.
    void SetBought(bool saveOnServer) override {
        bought = true;
        savedOnServer = saveOnServer;
        PrefsHelper::SetInt(key, 1);
    }
    std::string key;
    // Not read back from the store: after Restart the new fake reports false until SetBought is
    // called, even if its key still holds 1.
    bool bought = false;
    bool savedOnServer = false;
};

// One item with one Int choice stored under `key`.
class FakeItem : public ICustomizableItem {
public:
    explicit FakeItem(std::string key) : key(std::move(key)) {}
    std::string Name() const override { return "Jersey"; }
    // A key missing from the store gives an empty value rather than "0", so a choice that was
    // never made differs from choice 0. A stored 2 comes back as "2".
    std::vector<Preference> GetPreferences() const override {
        const std::string value = PrefsHelper::HasKey(key) ? std::to_string(PrefsHelper::GetInt(key)) : std::string();
        return {Preference(key, value, PreferenceType::Int)};
    }
    int AppliedBrandIndex() const override { return 0; }
    int AppliedStyleIndex() const override { return 0; }
    int AppliedEndPointIndex() const override { return 0; }
    std::string key;
};

// The rider's controller: one item ("JerseyColor") and two styles ("RedStyle_Bought", "BlueStyle_Bought").
class FakeController : public ICustomiztionController {
public:
    FakeController() : item("JerseyColor"), red("RedStyle_Bought"), blue("BlueStyle_Bought") {}
    bool IsInitialize() const override { return initialized; }
    // The interface wants mutable pointers from a const method, hence the cast. The fixture
    // creates the controller as a non-const object, so writing through the pointer is defined; the
    // pointer is valid as long as the controller lives.
    std::vector<ICustomizableItem*> ItemsForCustomize() const override { return {const_cast<FakeItem*>(&item)}; }
    std::vector<Preference> GetPreferences() const override { return {}; }
    // The 1 or 0 is taken at the time of the call. A row fetched before SetBought keeps its 0,
    // while the style it points to already reports true.
    std::vector<SimpleCustomizeData> GetCurrentStyleBoughtData() const override {
        return {SimpleCustomizeData{"Red", 10, 0, red.bought ? 1 : 0, const_cast<FakeStyle*>(&red)},
                SimpleCustomizeData{"Blue", 10, 0, blue.bought ? 1 : 0, const_cast<FakeStyle*>(&blue)}};
    }
    // Matches the item's Name, "Jersey", and not its store key "JerseyColor", which gives -1 like
    // any other unknown name.
    int GetFirstItemIndexesByName(const std::string& name) const override { return name == item.Name() ? 0 : -1; }
    void AssignMaterial(int, int, int, int, bool, bool) override {}

    bool initialized = true;
    FakeItem item;
    FakeStyle red;
    FakeStyle blue;
};

// Hands out a pointer to its own member, so whoever keeps the pointer depends on this object
// staying alive.
class FakeCustomizators : public IAllCustomizators {
public:
    std::vector<ICustomiztionController*> GetCustomizers() override { return {&rider}; }
    FakeController rider;
};

// Tiers "Tier1", "Tier2" and trick "Backflip"; bought state read from the store, as the catalogue does.
class FakeTricks : public ITrickCatalogue {
public:
    std::vector<Entry> Tiers() const override { return {Of("Tier1"), Of("Tier2")}; }
    std::vector<Entry> Tricks() const override { return {Of("Backflip")}; }
    bool SetTierBought(const std::string& name) override { return Mark(name); }
    bool SetTrickBought(const std::string& name) override { return Mark(name); }

    // Tiers and tricks share one key scheme, and a stored value other than 1 counts as not bought.
    // A tier and a trick with the same name would therefore share one entry.
    static Entry Of(const std::string& name) {
        return {name, PrefsHelper::GetInt(PrefsKeys::GetTierBought(name)) == 1};
    }
    // True is returned just for the step from not bought to bought; a repeated call returns false
    // and does not report the key again. The store is written before the profile manager is told,
    // and without a manager the purchase is still stored.
    bool Mark(const std::string& name) {
        const std::string key = PrefsKeys::GetTierBought(name);
        if (PrefsHelper::GetInt(key) == 1) return false;
        PrefsHelper::SetInt(key, 1);
        if (ProfileManager* profile = ProfileManager::Instance()) profile->UpdateBoughtPrefs(key);
        return true;
    }
};

// The multiplayer practice of division "MX1", unlocked under its bought key.
class FakeLevelMenus : public ILevelMenus {
public:
    static constexpr const char* kPractice = "Division_Practice_MX1_Bought";
    bool IsInitialize() const override { return initialized; }
    // A bought key travels without a value: its presence in the list is the information. A locked
    // practice therefore gives an empty list, not an entry with 0.
    std::vector<Preference> GetBoughtedPreferences() const override {
        if (PrefsHelper::GetInt(kPractice) != 1) return {};
        return {Preference(kPractice, std::string())};
    }
    // The key is taken out of the table whether or not the store changed, so a later reader of the
    // same table does not meet it again. The server's value is not looked at. hasChanged is raised
    // but not cleared here, so a change noted by an earlier step is kept.
    void SyncBought(bool& hasChanged, std::map<std::string, std::string>& serverPrefs) override {
        const auto it = serverPrefs.find(kPractice);
        if (it == serverPrefs.end()) return;
        if (PrefsHelper::GetInt(kPractice) != 1) {
            PrefsHelper::SetInt(kPractice, 1);
            hasChanged = true;
        }
        serverPrefs.erase(it);
    }
    bool initialized = true;
};

// One install of the game on a fresh persistent folder, with the real login sync, against the local
// backend on a free loopback port. The menu scene holds the start-game order (with the stand-ins of the
// content update and rider setup) and the currency controller; the fakes above are the other menu
// objects. Restart() ends the run and starts the same install again; the backend keeps its data.
class SyncFixture : public ::testing::Test {
protected:
    // The backend has to be up before StartRun, which writes its port into the settings. Port 0
    // counts as a failed start, and the assertion then leaves SetUp before a run is created.
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_sync_");
        server_ = test::StartLocalBackend(folder_);
        port_ = server_->Port();
        ASSERT_NE(port_, 0) << server_->LastError();
        StartRun();
    }

    // The run ends before the backend it talks to, and the folder goes last because both were
    // given paths in it. Taking an error code keeps a failed removal from throwing out of
    // TearDown.
    void TearDown() override {
        EndRun();
        server_.reset();
        BackendSettings::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Folder, device identifier and random seed are the same on each call, so a second run
    // continues as the same install and random choices are repeatable.
    void StartRun() {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.deviceUniqueIdentifier = "phone-sync";
        settings.logToConsole = false;
        settings.randomSeed = 77;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        log_ = std::make_unique<engine::LogCapture>();

        // Geolocation goes to the same local server as the account, so a test can make the country
        // lookup fail by scripting "/json".
        BackendSettings local;
        local.accountPort = port_;
        local.geoLocationBase = "http://127.0.0.1:" + std::to_string(port_);
        BackendSettings::Set(local);
        // These statics outlive the Runtime object, so a new run has to clear them to begin as a
        // new process would. A leftover completed order, for instance, could let Completes return
        // too early.
        ProfileServerCommands::_сonnectionServerGame.clear();
        GeoCountry::ResetRunState();
        OrderActions::ResetRunState();
        standin::StandinMenuContentUpdate::ResetRunState();

        auto& container = AllServices::Container();
        // The fixture keeps its own shared pointer beside the container's, so a test can inspect
        // or change the very object the game code receives. The same goes for animations_, levels_
        // and loader_.
        customizators_ = std::make_shared<FakeCustomizators>();
        container.RegisterSingle<IAllCustomizators>(std::shared_ptr<IAllCustomizators>(customizators_));
        container.RegisterSingle<IBikeSelectorServerAdapter>(
            std::shared_ptr<IBikeSelectorServerAdapter>(std::make_shared<BikeSelectorServerAdapter>()));
        // The garage marks bikes bought through the updater, over the profile manager as the game has it.
        container.RegisterSingle<PrefsUpdaterService>(std::make_shared<PrefsUpdaterService>(
            [] { return static_cast<IProfilePrefsSync*>(engine::Object::FindObjectOfType<ProfileManager>()); }));
        animations_ = std::make_shared<AdditionalAnimationsServerAdapter>();
        container.RegisterSingle<IAdditionalAnimationsServerAdapter>(
            std::shared_ptr<IAdditionalAnimationsServerAdapter>(animations_));
        container.RegisterSingle<ITrickCatalogue>(std::shared_ptr<ITrickCatalogue>(std::make_shared<FakeTricks>()));
        levels_ = std::make_shared<FakeLevelMenus>();
        container.RegisterSingle<ILevelMenus>(std::shared_ptr<ILevelMenus>(levels_));
        container.RegisterSingle<IProfileSocial>(
            std::shared_ptr<IProfileSocial>(std::make_shared<RecordingSocialSignIn>()));
        loader_ = std::make_shared<standin::StandinMenuSceneLoader>();
        container.RegisterSingle<IMenuSceneLoader>(std::shared_ptr<IMenuSceneLoader>(loader_));
        container.RegisterSingle<IStartOrderPopups>(
            std::shared_ptr<IStartOrderPopups>(std::make_shared<standin::StandinStartOrderPopups>()));
        container.RegisterSingle<IStartupChecks>(
            std::shared_ptr<IStartupChecks>(std::make_shared<standin::StandinStartupChecks>()));
        container.RegisterSingle<IBundleCatalogue>(
            std::shared_ptr<IBundleCatalogue>(std::make_shared<standin::StandinBundleCatalogue>()));
        test::RegisterNone<IRatingSystem>();  // no leagues
        // The account as the game composes it, with the refill side's recording stand-ins.
        root::Substitutes substitutes;
        substitutes.Replace<IRefillBookkeeping>(std::make_shared<standin::StandinRefillBookkeeping>());
        substitutes.Replace<ILowFuelEnergyPopup>(std::make_shared<standin::StandinLowFuelEnergyPopup>());
        root::GameRoot::ComposeSubsystems({root::Subsystem::Account}, std::move(substitutes));

        RegisterOrderScenes(entered, [] {
            engine::GameObject::Create("Currencies")->AddComponent<CurrencyController>();
            // The garage of the default bike, which the login sync merges the server's bought bikes into.
            auto* garage = engine::GameObject::Create("SelectBike")->AddComponent<SelectBikeController>();
            garage->Bikes.push_back(BikeItem{{}, "1975", nullptr, 0, 0, false, false, false, false});
        });
        // No tutorial offer: the order goes straight to the authorization.
        PrefsHelper::SetInt(PrefsKeys::LastTutorial, 1);
    }

    // The order matters: services are released while the runtime still exists, and the stores are
    // closed before it goes. The next run then has to open them again from the folder.
    void EndRun() {
        root::GameRoot::Release();
        log_.reset();
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        // Cleared here as well as in StartRun, so a later test in this process that does not use
        // the fixture does not inherit them.
        ProfileServerCommands::_сonnectionServerGame.clear();
        GeoCountry::ResetRunState();
        OrderActions::ResetRunState();
        standin::StandinMenuContentUpdate::ResetRunState();
    }

    // Requests are forgotten between the two runs, so a later count covers the new run alone.
    // Pointers from the old run, such as the ProfileManager, are dead afterwards; get the new one
    // from RunFromSplash. Fields a test set on the fakes are back at their defaults.
    void Restart() {
        EndRun();
        entered.clear();
        server_->ClearRequests();
        StartRun();
    }

    // The game from its first scene: the bootstrap wakes the profile manager, the splash loads the menu.
    ProfileManager* RunFromSplash() {
        AllServiceBootstrap::RegisterAll();
        AllServiceBootstrap2::RegisterAll();
        ProfileManager* manager = ProfileManager::Instance();
        // No frames are pumped here, so a test that needs synced values must call Completes first.
        // Values restored from the store can be read without it.
        engine::SceneManager::LoadScene("Splash");
        return manager;
    }

    // The start-game order reaches Complete and every transfer has been answered.
    bool Completes() {
        // If the order does not complete within the frame limit, Settle is skipped and the result
        // is false.
        return Pump([] { return OrderActions::IsCompleted(); }) && Settle();
    }

    // The limit counts frames, so a condition that never holds fails the test instead of hanging
    // it.
    bool Pump(const std::function<bool()>& done, int maxFrames = 4000) {
        return PumpFrames(*runtime_, done, maxFrames);
    }

    // Besides the wait itself, the web request system must report no active request. Check the
    // result: after a false, values may still depend on replies to come.
    bool Settle() {
        const bool idle = SettleTransfers(*runtime_, 4000, 3);
        return idle && runtime_->GetSystem<engine::web::WebRequestSystem>().activeCount() == 0;
    }

    std::vector<backend::RecordedRequest> Requests(const std::string& path, const std::string& method = "") const {
        return server_->Requests(path, method);
    }

    // The last argument turns parse exceptions off. A body that is not JSON becomes a discarded
    // value, which equals no expected object.
    static nlohmann::json Body(const backend::RecordedRequest& request) {
        return nlohmann::json::parse(request.body, nullptr, false);
    }

    // The preferences the server holds for the player, as key to value (null as "").
    std::map<std::string, std::string> ServerPreferences() { return test::ServerPreferences(*runtime_); }

    // Posts preferences to the server as another device of the player would.
    void ServerSets(const std::vector<std::pair<std::string, std::string>>& prefs) {
        nlohmann::json body;
        // Set first so that an empty list still sends an empty "preferences" array instead of
        // leaving the key out.
        body["preferences"] = nlohmann::json::array();
        for (const auto& [key, value] : prefs) body["preferences"].push_back({{"key", key}, {"value", value}});
        bool answered = false;
        // Goes past the profile manager, so its preference sets do not learn of these values and
        // the difference shows at a later sync. The wait is for a reply of any kind; its content
        // is not checked.
        ProfileServerCommands::Instance()->PostPreferences(body.dump(), [&](const std::string&) { answered = true; });
        ASSERT_TRUE(Pump([&] { return answered; }));
    }

    // The body is kept as given, with no check that it is JSON, so a test can script a broken
    // reply too. Nothing happens until the result is passed to the server's Script.
    static backend::ScriptedReply Answer(int status, std::string body) {
        backend::ScriptedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }

    // The position of the first request to the path (and method) among all requests; -1 when none.
    int Position(const std::string& path, const std::string& method) const {
        // Comparing two positions tells which request came first. Check for -1 before that, since
        // it is smaller than any real position and would look like the earliest.
        const auto all = server_->Requests();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].path == path && all[i].method == method) return static_cast<int>(i);
        return -1;
    }

    // Holds the game's persistent subfolder and is also handed to the backend; it is removed in
    // TearDown, not in EndRun, so a Restart finds the stored data again.
    std::filesystem::path folder_;
    std::unique_ptr<backend::Backend> server_;
    int port_ = 0;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::LogCapture> log_;
    // Made anew by each StartRun, so a pointer taken before Restart no longer belongs to the
    // running game.
    std::shared_ptr<FakeCustomizators> customizators_;
    std::shared_ptr<AdditionalAnimationsServerAdapter> animations_;
    std::shared_ptr<FakeLevelMenus> levels_;
    std::shared_ptr<standin::StandinMenuSceneLoader> loader_;
    // Emptied by Restart but not by EndRun, so what one run left here stays readable until the
    // next begins.
    std::vector<Conditions> entered;
};

}  // namespace mx::test
