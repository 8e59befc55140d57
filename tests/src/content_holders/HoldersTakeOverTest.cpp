/*
 * Tests how the text and levels holders choose between a local copy and a download that arrives on
 * the event bus. The texts holder reads its copy when its instance is first asked for, so a case
 * writes its files before that. The levels holder gets its first data from the content holder's
 * delayed local read, which Wake lets run. Downloads are simulated by invoking LoadServerSuccess
 * with a pointer to a record; a null pointer means a file that did not parse, and it must leave
 * the holder as it was.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedContentJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/content/holders/LoadedTextJson.h"
#include "src/frame/BusEvents.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/content_holders/HoldersFixture.h"

namespace mx::test {
namespace {

constexpr const char* kShippedTips = R"({"Tips":[{"title":"S","text":"shipped"}],"NonVipTips":[]})";

// Each string becomes a title, with "tip " plus the title as the text, so a tip can be recognised
// by its title alone.
ServerTextsDTO Texts(std::vector<std::string> tips, std::vector<std::string> nonVip) {
    ServerTextsDTO texts;
    for (auto& t : tips) texts.Tips.push_back({t, "tip " + t});
    for (auto& t : nonVip) texts.NonVipTips.push_back({t, "tip " + t});
    return texts;
}

using TextsHolderTest = HoldersFixture;

TEST_F(TextsHolderTest, WakeReadsTheEarlierDownloadElseTheShippedCopy) {
    struct Case {
        const char* persistent;  // nullptr: no earlier download
        const char* expected;
    };
    for (const Case& c :
         {Case{nullptr, "S"}, Case{R"({"Tips":[{"title":"D","text":"downloaded"}]})", "D"}, Case{"{ broken", "S"}}) {
        SCOPED_TRACE(c.persistent ? c.persistent : "none");
        // Each case needs a fresh engine, so that Instance below makes a new holder that reads the
        // files again. The old one is destroyed first, because assigning alone would build the new
        // runtime while the old one still lived.
        runtime_.reset();
        engine::RuntimeSettings settings;
        settings.persistentDataPath = persistent_.string();
        settings.dataPath = shipped_.string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        Write(shipped_, "json/mx_texts.json", kShippedTips);
        // An earlier case may have left a download here, which would win over the shipped copy.
        std::filesystem::remove(persistent_ / "json/mx_texts.json");
        if (c.persistent) Write(persistent_, "json/mx_texts.json", c.persistent);

        LoadedTextJson* texts = LoadedTextJson::Instance();
        ASSERT_TRUE(texts->HasTips());
        EXPECT_EQ(texts->GetLastTip().title, c.expected);
    }
}

TEST_F(TextsHolderTest, TakesOverADownloadedCopyAndKeepsItsOwnOnABrokenOne) {
    Write(shipped_, "json/mx_texts.json", kShippedTips);
    LoadedTextJson* texts = LoadedTextJson::Instance();

    ServerTextsDTO downloaded = Texts({"a", "b", "c"}, {"d", "e"});
    EventManager::Instance().Invoke(LoadServerSuccess(&downloaded));
    // A download that did not parse, and another file's record, change nothing.
    EventManager::Instance().Invoke(LoadServerSuccess(nullptr));
    GameContentDTO other;
    EventManager::Instance().Invoke(LoadServerSuccess(&other));

    EXPECT_EQ(texts->Server().Tips.size(), 3u);
    // The cycle runs through both lists together, 3 + 2 = 5 tips. Their order is shuffled, so the
    // titles are compared as a set and only the repetition is checked by position.
    std::vector<std::string> cycle;
    for (int i = 0; i < 5; ++i) cycle.push_back(texts->GetNextTip().title);
    EXPECT_EQ(std::set<std::string>(cycle.begin(), cycle.end()), (std::set<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(texts->GetNextTip().title, cycle[0]);  // the sixth starts over
    EXPECT_EQ(texts->GetLastTip().title, cycle[0]);

    // Each take-over reshuffles and starts before the first again: the last tip is then position 0.
    EventManager::Instance().Invoke(LoadServerSuccess(&downloaded));
    const std::string first = texts->GetLastTip().title;
    // Position 0 counts as shown once GetLastTip has given it: the next four calls give the other
    // four tips, and the fifth comes back to the first.
    for (int i = 0; i < 4; ++i) texts->GetNextTip();
    EXPECT_EQ(texts->GetNextTip().title, first);
}

// The content holder reads the local copy 0.4 s after the bundle and levels holders are awake.
class LevelsHolderTest : public HoldersFixture {
protected:
    void SetUp() override {
        HoldersFixture::SetUp();
        Write(shipped_, "json/mx_content.json",
              R"({"SceneBundles":{"Bundles":[]},"MenuLevelsDTO":{"Disciplines":[{"Id":0,"Name":"shipped"}]}})");
    }
    // The 0.5 s leaves 0.1 s of margin over the content holder's delay. levels_ is null until this
    // has run, so Discipline must not be called before it.
    void Wake() {
        levels_ = LoadedLevelsJson::Instance();
        LoadedBundlesJson::Instance();
        Advance(0.5f);
    }
    // A null argument gives a record that was read but has no levels part, which is a different
    // case from a null record pointer in the event.
    static GameContentDTO Root(const char* levelsJson) {
        GameContentDTO root;
        if (levelsJson == nullptr) {
            root.MenuLevelsDTO.reset();
        } else {
            root.MenuLevelsDTO = engine::json::Json::parse(levelsJson);
        }
        return root;
    }
    std::string Discipline() const { return levels_->Local()->at("Disciplines").at(0).at("Name").get<std::string>(); }

    // Made with the fixture, before the holders wake, so the change raised by the first local read
    // is logged too.
    BusLog<LoadedLocalLevelJsonChanged> changes_;
    LoadedLevelsJson* levels_ = nullptr;
};

TEST_F(LevelsHolderTest, FirstRunTakesTheShippedLevelsWithoutStoringThem) {
    Wake();
    ASSERT_TRUE(levels_->Initialized);
    EXPECT_EQ(Discipline(), "shipped");
    EXPECT_EQ(changes_.events.size(), 1u);
    // Shipped levels are used but not stored. A stored copy wins on later runs, as the next case
    // shows, so storing them would hide a newer shipped file.
    EXPECT_FALSE(PrefsHelper::HasKey(PathKeys::LevelsJsonName));

    // A second local read is not taken.
    GameContentDTO again = Root(R"({"Disciplines":[{"Name":"again"}]})");
    EventManager::Instance().Invoke(LoadLocalSuccess(&again));
    EXPECT_EQ(Discipline(), "shipped");
}

TEST_F(LevelsHolderTest, StoredLevelsWinOverTheShippedOnes) {
    // The stored copy has to be there before the holders come up, because that is when the choice
    // is made.
    PrefsHelper::SetString(PathKeys::LevelsJsonName, R"({"Disciplines":[{"Name":"stored"}]})");
    Wake();
    EXPECT_EQ(Discipline(), "stored");
}

TEST_F(LevelsHolderTest, ADownloadReplacesAndStoresTheCatalogueAndABrokenOneChangesNothing) {
    Wake();
    GameContentDTO server = Root(R"({"Disciplines":[{"Name":"server"}]})");
    EventManager::Instance().Invoke(LoadServerSuccess(&server));
    EXPECT_EQ(Discipline(), "server");
    // One change came from the local read and one from the download.
    EXPECT_EQ(changes_.events.size(), 2u);
    const auto stored = JsonSaveLoad::Load<engine::json::Json>(PathKeys::LevelsJsonName);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->at("Disciplines").at(0).at("Name"), "server");

    // A record without levels and a null record are both ignored without a change event, so the
    // count stays at 2.
    GameContentDTO noLevels = Root(nullptr);
    EventManager::Instance().Invoke(LoadServerSuccess(&noLevels));
    EventManager::Instance().Invoke(LoadServerSuccess(nullptr));
    EXPECT_EQ(Discipline(), "server");
    EXPECT_EQ(changes_.events.size(), 2u);
}

TEST_F(LevelsHolderTest, TheContentFileIsNotQueuedBeforeItsLoaderExists) {
    LoadedContentJson* content = LoadedContentJson::Instance();
    // The content holder has no loader yet, so this call must leave the queue empty.
    content->Download();
    EXPECT_EQ(LoadersQueue::Instance()->QueueCount(), 0);
    Wake();
    ASSERT_TRUE(content->IsLoaderBuilt());
    // The pause keeps the item waiting in the queue, where Contains can find it.
    LoadersQueue::Instance()->Pause();
    content->Download();
    EXPECT_TRUE(LoadersQueue::Instance()->Contains("mx_content", "main2"));
}

}  // namespace
}  // namespace mx::test
