/*
 * Tests the list of file versions: how a local list is synchronised with the server's, and how the
 * main holder turns the result into downloads. The first cases work on plain lists and need no
 * engine. The later ones wake a main holder whose content holders are stubs, hand it a server list
 * over the event bus, and read which stubs were asked to download and what was stored. The
 * not-updated mark links the two halves: Sync sets it, it decides what is queued outside debug
 * mode, and it is cleared once the file's loader has succeeded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/content/DebugConfigs.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/download/ILoadedJson.h"
#include "src/content/download/JsonServerLoader.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/JsonTextsLoaderStrategy.h"
#include "src/content/holders/JsonVersions.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/frame/BusEvents.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/content_holders/HoldersFixture.h"

namespace mx::test {
namespace {

// marked sets IsNotUpdated, the flag that says the app does not yet hold this version of the file.
JsonVersion Entry(int id, const std::string& name, int version, bool marked = false) {
    JsonVersion v;
    v.Id = id;
    v.Name = name;
    v.LoadGroup = "main2";
    v.Version = version;
    v.IsNotUpdated = marked;
    return v;
}

JsonVersions List(std::vector<JsonVersion> entries, int debug = 0) {
    JsonVersions list;
    list.Debug = debug;
    list.Jsons = std::move(entries);
    return list;
}

std::vector<std::string> Marked(const JsonVersions& list) {
    return list.GetNotUpdatedNames();
}

TEST(JsonVersionsSync, MarksExactlyWhatTheAppDoesNotHoldInTheServersVersion) {
    JsonVersions local = List({Entry(1, "newer", 3), Entry(2, "equal", 3), Entry(3, "older", 3),
                               Entry(4, "still_marked", 5, true), Entry(5, "gone", 1)});
    const JsonVersions server = List({Entry(1, "newer", 4), Entry(2, "equal", 3), Entry(3, "older", 2),
                                      Entry(4, "still_marked", 5), Entry(6, "new_id", 1)},
                                     7);
    // By id: 1 goes from 3 to 4 and is marked. 2 is equal and is not. 3 takes the lower number 2
    // without a mark. 4 is equal but keeps the mark it had, as its download is still owed. 5 is
    // absent from the server's list and is dropped. 6 is unknown locally and is marked.
    local.Sync(server, false);

    EXPECT_EQ(Marked(local), (std::vector<std::string>{"newer", "still_marked", "new_id"}));
    ASSERT_EQ(local.Jsons.size(), 5u);  // "gone" left with the server's list
    EXPECT_EQ(local.Jsons[2].Name, "older");
    EXPECT_EQ(local.Jsons[2].Version, 2);  // the server's version, even when lower
    EXPECT_EQ(local.Debug, 7);
}

TEST(JsonVersionsSync, AnEmptyLocalListMarksEverything) {
    JsonVersions local;
    // With no local entry to compare against, even version 1 counts as new.
    local.Sync(List({Entry(1, "a", 1), Entry(2, "b", 1)}), false);
    EXPECT_EQ(Marked(local), (std::vector<std::string>{"a", "b"}));
}

TEST(JsonVersionsSync, MissingMainBundlesKeepTheContentFileComing) {
    JsonVersions local = List({Entry(1, "mx_content", 2), Entry(2, "mx_texts", 2)});
    // The second argument says that main bundles are missing. Both files are at version 2 on
    // either side, yet mx_content is marked while mx_texts is not.
    local.Sync(List({Entry(1, "mx_content", 2), Entry(2, "mx_texts", 2)}), true);
    EXPECT_EQ(Marked(local), (std::vector<std::string>{"mx_content"}));
}

TEST(JsonVersionsSync, FileNamesAreStorePaths) {
    JsonVersions list = List({Entry(1, "mx_texts", 1, true)});
    // The lookup wants the path in the store, "/json/" plus the name plus ".json"; the bare name
    // from the entry does not match.
    EXPECT_TRUE(list.ContainsFileName("/json/mx_texts.json"));
    EXPECT_FALSE(list.ContainsFileName("mx_texts"));
    list.SetUpdated("/json/mx_texts.json");
    EXPECT_TRUE(Marked(list).empty());
}

// A holder the version list can queue; it records each queueing and, when asked to, puts a real
// loader of its file in the queue.
class StubHolder final : public ILoadedJson {
public:
    // Without withLoader the loader stays null, and Download only counts the call.
    explicit StubHolder(std::string name, bool withLoader = false) : name_(std::move(name)) {
        if (withLoader) {
            loader = ServerLoaders::JsonServerLoader::Create(
                name_, "main2", std::make_shared<ServerLoaders::JsonTextsLoaderStrategy>(), false, 0.0f);
        }
    }
    std::string LoaderName() const override { return name_; }
    void Download() override {
        ++downloads;
        if (loader) LoadersQueue::Instance()->Add(loader);
    }
    int downloads = 0;
    std::shared_ptr<ServerLoaders::JsonServerLoader> loader;

private:
    std::string name_;
};

class LoadedMainJsonTest : public HoldersFixture {
protected:
    void SetUp() override {
        HoldersFixture::SetUp();
        Write(shipped_, "json/mx_main_json.json",
              R"({"Debug":0,"Jsons":[
                  {"Id":1,"Name":"mx_shop_v2","LoadGroup":"main2","Version":3,"IsNotUpdated":false},
                  {"Id":2,"Name":"mx_content","LoadGroup":"main2","Version":3,"IsNotUpdated":false},
                  {"Id":3,"Name":"mx_parameters","LoadGroup":"main2","Version":3,"IsNotUpdated":false},
                  {"Id":4,"Name":"mx_texts","LoadGroup":"main2","Version":3,"IsNotUpdated":false}]})");
        const std::vector<std::pair<LoadedMainJson::Holder, StubHolder*>> slots = {
            {LoadedMainJson::Holder::Equipments, &shop_},
            {LoadedMainJson::Holder::Content, &content_},
            {LoadedMainJson::Holder::Parameters, &parameters_},
            {LoadedMainJson::Holder::Texts, &texts_},
            {LoadedMainJson::Holder::CDN, &cdn_}};
        // The stubs are provided before main_ is created, so whatever it asks for reaches them.
        // The lambdas hand out plain pointers to members of this fixture; the base TearDown resets
        // the providers while those members are still alive.
        for (const auto& [slot, stub] : slots) {
            LoadedMainJson::ProvideHolder(slot, [stub]() -> ILoadedJson* { return stub; });
        }
        LoadersQueue::Instance()->Pause();  // nothing is fetched here
        main_ = engine::GameObject::Create("MainJson")->AddComponent<LoadedMainJson>();
    }

    // Delivers the list as if it had just been downloaded. The event carries a copy, so a case can
    // pass main_->Local() without the list being synchronised against itself.
    void Arrive(const JsonVersions& server) {
        JsonVersions copy = server;
        EventManager::Instance().Invoke(LoadServerSuccess(&copy));
    }

    // The order is shop, content, parameters, texts, CDN: {1, 0, 0, 1, 0} means that shop and
    // texts were asked once each.
    std::vector<int> Downloads() const {
        return {shop_.downloads, content_.downloads, parameters_.downloads, texts_.downloads, cdn_.downloads};
    }

    StubHolder shop_{"mx_shop_v2"};
    StubHolder content_{"mx_content"};
    StubHolder parameters_{"mx_parameters"};
    StubHolder texts_{"mx_texts", true};
    StubHolder cdn_{"manifest"};
    LoadedMainJson* main_ = nullptr;
};

TEST_F(LoadedMainJsonTest, QueuesExactlyTheNewerFilesAndKeepsTheSyncedList) {
    ASSERT_EQ(main_->Local().Jsons.size(), 4u);  // the shipped copy, read at wake
    Arrive(List(
        {Entry(1, "mx_shop_v2", 4), Entry(2, "mx_content", 3), Entry(3, "mx_parameters", 2), Entry(4, "mx_texts", 4)}));

    // The shipped list has all four files at version 3. Shop and texts arrive at 4 and are queued;
    // content is equal and parameters is lower, so neither is. CDN is in neither list.
    EXPECT_EQ(Downloads(), (std::vector<int>{1, 0, 0, 1, 0}));
    EXPECT_FALSE(LoadersQueue::Instance()->IsDebug);
    const auto stored = JsonSaveLoad::Load<JsonVersions>(PathKeys::MainJsonName);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(Marked(*stored), (std::vector<std::string>{"mx_shop_v2", "mx_texts"}));
}

TEST_F(LoadedMainJsonTest, DebugListQueuesEveryHolderUnlessTheBuildIsAlwaysRelease) {
    Arrive(List({Entry(1, "mx_shop_v2", 3)}, 1));
    // Debug 1 queues all five holders, although the only entry listed is at the shipped version
    // and the CDN holder is not named in any list.
    EXPECT_EQ(Downloads(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(LoadersQueue::Instance()->IsDebug);

    DebugConfigs::Instance()->_isAllwaysRelease = true;
    Arrive(List({Entry(1, "mx_shop_v2", 3)}, 1));
    // The counts are running totals, so the same numbers as before mean that the second list
    // queued nothing. The release setting overrides the list's Debug.
    EXPECT_EQ(Downloads(), (std::vector<int>{1, 1, 1, 1, 1}));  // nothing newer, nothing queued
    EXPECT_FALSE(LoadersQueue::Instance()->IsDebug);
}

TEST_F(LoadedMainJsonTest, MissingMainBundleQueuesTheUnchangedContentFile) {
    auto* bundles = engine::GameObject::Create("Bundles")->AddComponent<LoadedBundlesJson>();
    GameContentDTO local;
    // A main3 bundle that the app does not hold makes HasNotUpdatedInMain true, which has to be so
    // before the version list arrives.
    SceneBundle missing;
    missing.Id = 1;
    missing.Name = "main_bundle";
    missing.LoadGroup = "main3";
    local.SceneBundles->Bundles.push_back(missing);
    EventManager::Instance().Invoke(LoadLocalSuccess(&local));
    ASSERT_TRUE(bundles->HasNotUpdatedInMain());

    // The server's list equals the local one, so the content download can only come from the
    // missing bundle.
    Arrive(main_->Local());
    EXPECT_EQ(Downloads(), (std::vector<int>{0, 1, 0, 0, 0}));
}

TEST_F(LoadedMainJsonTest, AFileStaysOutOfDateUntilItsLoaderReadsIt) {
    Arrive(List({Entry(4, "mx_texts", 4)}));
    ASSERT_EQ(texts_.downloads, 1);
    ASSERT_TRUE(LoadersQueue::Instance()->Contains("mx_texts", "main2"));

    // The transport delivered the file but it does not read: the loader reports an error.
    EventManager::Instance().Invoke(DownloadDone("/json/mx_texts.json", false));
    texts_.loader->DownloadErrorInvoke();
    EXPECT_EQ(Marked(main_->Local()), (std::vector<std::string>{"mx_texts"}));

    // The retry reads: now it is current, and stored so.
    texts_.loader->DownloadSuccessInvoke();
    EXPECT_TRUE(Marked(main_->Local()).empty());
    EXPECT_TRUE(Marked(*JsonSaveLoad::Load<JsonVersions>(PathKeys::MainJsonName)).empty());
}

}  // namespace
}  // namespace mx::test
