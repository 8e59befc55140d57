/*
 * Runs the content update from start to finish against a local backend, and first checks that the
 * shipped data set agrees with itself. The version list is fetched, files it marks as out of date
 * are queued, and the main group reports completion once its downloads have succeeded or been
 * given up. The fixtures differ in what the store serves: the shipped set itself, a broken file,
 * or no file. Request counts on the server show which files were fetched and how often.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/download/CDNService.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/HoldersInstall.h"
#include "src/content/holders/JsonVersions.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/content/holders/LoadedTextJson.h"
#include "src/content/holders/ServerTextsDTO.h"
#include "tests/src/content_holders/HoldersFixture.h"

namespace mx::test {
namespace {

// The build passes this folder in as a macro, so the tests read the same files the game ships.
const std::filesystem::path kShippedSet = MX_TEST_SHIPPED_DATA_DIR;

// Reads a shipped JSON file by its bare name and returns nullopt when it yields no record. The raw
// text that LoadJsonFile hands back is not needed here.
template <class T>
std::optional<T> ReadShipped(const std::string& name) {
    std::optional<std::string> text;
    return JsonSaveLoad::LoadJsonFile<T>(text, (kShippedSet / "json" / (name + ".json")).string());
}

int Requests(const backend::Backend& server, const std::string& path) {
    return static_cast<int>(server.Requests(path).size());
}

// The content set shipped with the game, as the build put it in the shipped-data folder.
TEST(ShippedContentSet, EveryFileReadsAsItsHoldersRecord) {
    const auto versions = ReadShipped<JsonVersions>("mx_main_json");
    ASSERT_TRUE(versions.has_value());
    std::vector<std::string> names;
    for (const auto& v : versions->Jsons) names.push_back(v.Name);
    // The order counts too, so adding, renaming or moving a file in the version list means
    // changing this line.
    EXPECT_EQ(names, (std::vector<std::string>{"mx_content", "mx_parameters", "mx_texts", "mx_shop_v2", "manifest"}));
    // The game ships no CDN manifest: a first run fetches it.
    EXPECT_EQ(versions->GetNotUpdatedNames(), std::vector<std::string>{"manifest"});
    EXPECT_EQ(versions->Debug, 0);

    const auto content = ReadShipped<GameContentDTO>("mx_content");
    ASSERT_TRUE(content.has_value());
    ASSERT_TRUE(content->SceneBundles.has_value());
    ASSERT_TRUE(content->HasMenuLevels());
    // The main group holds only bundles the game ships, so a first run needs no bundle download.
    for (const auto& bundle : content->SceneBundles->Bundles) {
        // Other groups are fetched on demand, so their bundles need not be in the shipped folder.
        if (bundle.LoadGroup != "main3") continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(kShippedSet / "assetbundles/android/levels" / bundle.Name))
            << bundle.Name;
    }
    // Every bundle the levels name is in the catalogue, so a division can queue all of it.
    std::vector<std::string> listed;
    for (const auto& b : content->SceneBundles->Bundles) listed.push_back(b.Name);
    std::vector<std::string> named;
    const auto& levels = *content->MenuLevelsDTO;
    for (const char* mode : {"Multiplayer", "Special"}) {
        // The divisions of Special sit one key deeper than those of Multiplayer. Each lookup with
        // at() throws on a missing key, so a change in the file's layout fails the test instead of
        // being skipped.
        const auto& divisions = std::string(mode) == "Special" ? levels.at("Special").at("Vesk").at("Divisions")
                                                               : levels.at("Multiplayer").at("Divisions");
        for (const auto& division : divisions) {
            for (const auto& b : division.at("AdditionalBundles")) named.push_back(b.get<std::string>());
            for (const auto& level : division.at("Levels")) named.push_back(level.at("BundleName").get<std::string>());
        }
    }
    // Without this, a file with no divisions would pass the loop below without checking anything.
    ASSERT_FALSE(named.empty());
    for (const auto& name : named) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    }

    const auto texts = ReadShipped<ServerTextsDTO>("mx_texts");
    ASSERT_TRUE(texts.has_value());
    EXPECT_FALSE(texts->Tips.empty());
    for (const char* name : {"mx_parameters", "mx_shop_v2"}) {
        const auto record = ReadShipped<engine::json::Json>(name);
        // Stops the test here if the record is absent, because the line after the loop
        // dereferences it.
        ASSERT_TRUE(record.has_value() && record->is_object()) << name;
    }
    // The id is compared as a string; a JSON number 1975 would not be equal.
    EXPECT_TRUE(ReadShipped<engine::json::Json>("mx_parameters")->at("Motorcycles").at(0).at("Id") == "1975");
}

// The game on the shipped set, against the local backend serving that same set.
class ShippedSetUpdateTest : public HoldersFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, so the fixture is built on the real shipped set.
        shippedRoot_ = kShippedSet;
        HoldersFixture::SetUp();
        // Served and shipped files are the same, so the versions agree and no data file is due for
        // download.
        StartBackend(kShippedSet);
    }
};

TEST_F(ShippedSetUpdateTest, AFirstRunFetchesOnlyTheManifestAndTheMainGroupCompletesOnce) {
    HoldersInstall::EnsureHolders();
    LoadedBundlesJson* bundles = LoadedBundlesJson::Registered();
    ASSERT_TRUE(Pump([&] { return bundles->Initialized(); }, 200));
    EXPECT_FALSE(bundles->HasNotUpdatedInMain());
    EXPECT_TRUE(LoadedLevelsJson::Registered()->Initialized);
    EXPECT_TRUE(LoadedTextJson::Registered()->HasTips());

    auto* handler = engine::GameObject::Create("MainGroup")->AddComponent<BundleGroupDownloadHandler>();
    int real = 0;
    // Attached before the queue starts, so a completion cannot slip by uncounted.
    handler->OnRealCompleted().Add([&] { ++real; });
    handler->SetLoadGroups(HoldersInstall::MainGroups());
    handler->AddAllListeners();
    // The CDN host, as the game service's configuration names it.
    CDNService::Instance()->_downloadHost = server_->BaseUrl();
    LoadersQueue::Instance()->MenuSceneLoad();
    ASSERT_TRUE(Pump([&] { return real > 0; }));
    // Time for a second completion to show up, since the loop above stops at the first.
    Advance(1.0f);

    EXPECT_EQ(real, 1);
    EXPECT_EQ(Requests(*server_, "/files/json/mx_main_json.json"), 1);
    EXPECT_EQ(Requests(*server_, "/files/json/mx_content.json"), 0);  // the data files are current
    EXPECT_EQ(Requests(*server_, "/3/manifest.json"), 1);             // the manifest is not shipped
    EXPECT_FALSE(CDNService::Instance()->CurrentManifest().entries.empty());
    // The manifest was the one name still marked in the shipped list, so its arrival leaves
    // nothing out of date.
    EXPECT_TRUE(LoadedMainJson::Registered()->Local().GetNotUpdatedNames().empty());
}

// A served version list names a newer tips file that arrives broken, then fixed.
class BrokenDownloadTest : public HoldersFixture {
protected:
    void SetUp() override {
        HoldersFixture::SetUp();
        // One template gives both lists: version 1 for the shipped copy and 2 for the served one,
        // which makes mx_texts due for download. The text is under 100 characters, well inside the
        // 256-byte buffers.
        const char* list = R"({"Debug":0,"Jsons":[{"Id":3,"Name":"mx_texts","LoadGroup":"main2","Version":%d}]})";
        char shipped[256];
        std::snprintf(shipped, sizeof shipped, list, 1);
        Write(shipped_, "json/mx_main_json.json", shipped);
        Write(shipped_, "json/mx_texts.json", R"({"Tips":[{"title":"old","text":"shipped"}]})");
        char served[256];
        std::snprintf(served, sizeof served, list, 2);
        Write(content_, "json/mx_main_json.json", served);
        // The file is there and can be fetched; it is reading the JSON that fails. That is a
        // different path from the missing file tested further down.
        Write(content_, "json/mx_texts.json", R"({"Tips": [ broken)");
        StartBackend(content_);
    }
    static std::vector<std::string> Marked() { return LoadedMainJson::Registered()->Local().GetNotUpdatedNames(); }
};

TEST_F(BrokenDownloadTest, ABrokenFileStaysOutOfDateAndTheHolderKeepsItsTips) {
    LoadedTextJson* texts = LoadedTextJson::Instance();
    LoadedMainJson::Instance();
    LoadersQueue::Instance()->MenuSceneLoad();
    // A second request means the first broken answer has been handled and the file queued again,
    // so the checks below see the state after a failure.
    ASSERT_TRUE(Pump([&] { return Requests(*server_, "/files/json/mx_texts.json") >= 2; }));

    EXPECT_EQ(Marked(), std::vector<std::string>{"mx_texts"});
    EXPECT_EQ(texts->GetLastTip().title, "old");
    // The mark must be in the saved list as well, or the next run would take the old file for a
    // current one.
    const auto stored = JsonSaveLoad::Load<JsonVersions>(PathKeys::MainJsonName);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->GetNotUpdatedNames(), std::vector<std::string>{"mx_texts"});

    // Fixed on the store: the queue's next try takes it, and only then is it current.
    Write(content_, "json/mx_texts.json", R"({"Tips":[{"title":"new","text":"served"}]})");
    // The backend has to scan its folder again before it serves the changed file.
    ASSERT_TRUE(server_->RescanContent());
    ASSERT_TRUE(Pump([&] { return Marked().empty(); }));
    EXPECT_EQ(texts->GetLastTip().title, "new");
    EXPECT_EQ(LoadersQueue::Instance()->QueueCount(), 0);
}

// The served version list names a newer tips file that the store does not have (404).
class MissingDownloadTest : public BrokenDownloadTest {
protected:
    // The base writes the file and starts the backend, so the file is removed afterwards and a
    // rescan makes the server forget it.
    void SetUp() override {
        BrokenDownloadTest::SetUp();
        std::filesystem::remove(content_ / "json/mx_texts.json");
        ASSERT_TRUE(server_->RescanContent());
    }
};

// Completion here does not mean success: after the allowed number of failed tries the queue gives
// the file up, and the group can finish. Without that limit a single missing file would hold the
// group open for good.
TEST_F(MissingDownloadTest, TheMainGroupCompletesAfterABoundedNumberOfTries) {
    LoadedTextJson* texts = LoadedTextJson::Instance();
    LoadedMainJson::Instance();
    auto* handler = engine::GameObject::Create("MainGroup")->AddComponent<BundleGroupDownloadHandler>();
    int real = 0;
    handler->OnRealCompleted().Add([&] { ++real; });
    handler->SetLoadGroups(HoldersInstall::MainGroups());
    handler->AddAllListeners();
    LoadersQueue::Instance()->MenuSceneLoad();
    ASSERT_TRUE(Pump([&] { return real > 0; }));
    // Leaves room for one try too many or a repeated completion; the exact counts below would
    // catch either.
    Advance(5.0f);

    EXPECT_EQ(real, 1) << "the start-game order waits on this";
    EXPECT_EQ(Requests(*server_, "/files/json/mx_texts.json"), LoadersQueue::kMaxDownloadFailures);
    EXPECT_EQ(LoadersQueue::Instance()->QueueCount(), 0);
    EXPECT_EQ(texts->GetLastTip().title, "old");
    EXPECT_EQ(Marked(), std::vector<std::string>{"mx_texts"}) << "still out of date, for the next run";
}

}  // namespace
}  // namespace mx::test
