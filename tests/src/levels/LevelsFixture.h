#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/root/GameRoot.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "src/frame/AllServices.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/ICurrencyAccounts.h"
#include "src/levels/IDivisionDownloads.h"
#include "src/levels/ILevelsCatalogueSource.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/levels/DTOConverter.h"
#include "src/levels/MenuLevelsDTO.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// Disciplines MX, FMX, SX; economy for numbers 1 and 2. Multiplayer: division 7 (number 2) with two MX
// levels, one FMX level and a sudden-death level; division 8 (number 1) with one SX level, one of
// them practice-only when sxEarlyAccess. Special: division 7 with one MX level, password "open".
inline std::string SmallCatalogue(bool sxEarlyAccess = false) {
    return std::string(R"({
  "Disciplines": [{"Id": 0, "Name": "MX"}, {"Id": 1, "Name": "FMX"}, {"Id": 2, "Name": "SX"}],
  "Divisions": [
    {"Number": 1, "EntryFee": 10, "PrizeCoinsFactor": 2, "PracticePrice": 100, "PracticeCostCategory": 0},
    {"Number": 2, "EntryFee": 50, "PrizeCoinsFactor": 3, "PracticePrice": 20, "PracticeCostCategory": 1}
  ],
  "Multiplayer": {"Divisions": [
    {"Id": 7, "Name": "2", "Number": 2, "AdditionalBundles": ["bg_a", "props"],
     "Levels": [
       {"BundleName": "t1", "Name": "MX_A", "Laps": 2, "Discipline": 0},
       {"BundleName": "t1", "Name": "MX_B", "Laps": 2, "Discipline": 0},
       {"BundleName": "f1", "Name": "FMX_A", "Laps": 1, "Discipline": 1}],
     "SuddenDeathLevel": {"BundleName": "t2", "BackgroundBundle": "bg_s", "Name": "SD_7", "Discipline": 0}},
    {"Id": 8, "Name": "Arena", "Number": 1,
     "Levels": [{"BundleName": "s1", "Name": "SX_A", "Laps": 3, "Discipline": 2, "OnlyPracticeAccess": )") +
           (sxEarlyAccess ? "1" : "0") + R"(}]}
  ]},
  "Special": {"Vesk": {"Password": "open", "Divisions": [
    {"Id": 7, "Number": 1, "Levels": [{"BundleName": "v1", "Name": "VESK_A", "Discipline": 0}]}]}}
})";
}

// The bought-key and upload calls the divisions make of the profile.
class RecordingProfile final : public IProfilePrefsSync {
public:
    void UpdateBoughtPrefs(const std::string& key) override { boughtKeys.push_back(key); }
    void SaveToServer() override { ++saves; }
    std::vector<std::string> boughtKeys;
    int saves = 0;
};

// Accounts with balances the test sets; a shortage takes nothing.
class TestAccounts final : public ICurrencyAccounts {
public:
    bool CanSpend(CurrencyType type, int count) const override {
        auto found = balance.find(type);
        return (found == balance.end() ? 0 : found->second) - count >= 0;
    }
    bool Spend(CurrencyType type, int count) override {
        if (!CanSpend(type, count)) return false;
        balance[type] -= count;
        return true;
    }
    int TrophiesSum(LevelDisciplineMode discipline) override {
        int sum = 0;
        for (const auto& [key, value] : trophies[discipline]) sum += value;
        return sum;
    }
    int DivisionTrophies(LevelDisciplineMode discipline, int key) override { return trophies[discipline][key]; }
    std::map<CurrencyType, int> balance;
    // Per discipline: division key -> trophies.
    std::map<LevelDisciplineMode, std::map<int, int>> trophies;
};

class TestDownloads final : public IDivisionDownloads {
public:
    std::vector<std::string> GetGroups(const std::vector<std::string>& bundleNames) override {
        askedBundles = bundleNames;
        return {"group_of_" + (bundleNames.empty() ? std::string() : bundleNames.front())};
    }
    void DownloadGroups(const std::vector<std::string>& loadGroups) override { queuedGroups = loadGroups; }
    void KillDropAsync() override { ++kills; }
    std::vector<std::string> GetNotUpdatedBundles(const std::vector<std::string>& bundleNames) override {
        std::vector<std::string> missing;
        for (const std::string& name : bundleNames)
            if (current.count(name) == 0) missing.push_back(name);
        return missing;
    }
    long long GetDownloadSize(const std::vector<std::string>& bundleNames) override {
        long long bytes = 0;
        for (const std::string& name : bundleNames) bytes += sizes.count(name) ? sizes.at(name) : 0;
        return bytes;
    }
    void ResumeQueue() override { ++resumes; }
    // Bundles that are up to date; every other one is missing.
    std::set<std::string> current;
    std::map<std::string, long long> sizes;
    int resumes = 0;
    std::vector<std::string> askedBundles;
    std::vector<std::string> queuedGroups;
    int kills = 0;
};

// A levels catalogue the test loads from a text; each load raises LoadedLocalLevelJsonChanged, as the
// content holder does after its local copy changes. A text that does not decode keeps what it had.
class TestLevelsCatalogue final : public ILevelsCatalogueSource {
public:
    bool LoadText(std::string_view text) {
        auto catalogue = MenuLevelsDTO::FromJson(text);
        if (!catalogue) return false;
        local_ = std::move(catalogue);
        EventManager::Instance().Invoke(LoadedLocalLevelJsonChanged());
        return true;
    }
    bool Initialized() const override { return local_.has_value(); }
    std::shared_ptr<LevelsPlayMode> GetLevelsPlayMode(PlayMode playMode) const override {
        return local_ ? DTOConverter::GetLevelsPlayMode(&*local_, playMode) : nullptr;
    }

private:
    std::optional<MenuLevelsDTO> local_;
};

// A running engine with a fresh preference store and test services in the container.
class LevelsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_levels_");
        std::filesystem::create_directories(folder_ / "data");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.dataPath = (folder_ / "data").string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        profile_ = std::make_shared<RecordingProfile>();
        accounts_ = std::make_shared<TestAccounts>();
        downloads_ = std::make_shared<TestDownloads>();
        catalogue_ = std::make_shared<TestLevelsCatalogue>();
        // The levels as the game composes them, on test accounts, downloads and catalogue.
        AllServices::Container().RegisterSingle<IProfilePrefsSync>(profile_);
        root::Substitutes substitutes;
        substitutes.Replace<ICurrencyAccounts>(accounts_);
        substitutes.Replace<IDivisionDownloads>(downloads_);
        substitutes.Replace<ILevelsCatalogueSource>(catalogue_);
        root::GameRoot::ComposeSubsystems({root::Subsystem::Levels}, std::move(substitutes));
    }
    void TearDown() override {
        root::GameRoot::Release();
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::shared_ptr<RecordingProfile> profile_;
    std::shared_ptr<TestAccounts> accounts_;
    std::shared_ptr<TestDownloads> downloads_;
    std::shared_ptr<TestLevelsCatalogue> catalogue_;
};

}  // namespace mx::test
