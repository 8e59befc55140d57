/*
 * Checks how JSON records are decoded, saved and loaded, from preferences, from files and from the
 * shipped data. Decoding tries a strict general reader and then a tolerant one, and gives an empty
 * optional if both fail. The container loaders look at the local copy first and then at the
 * shipped one, but they differ in what an unreadable local copy leads to. The tests use the
 * fixture's fresh folders, so each writes the files it needs.
 */
#include "src/content/JsonSaveLoad.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"
#include "tests/src/content/ContentFixture.h"

namespace mx {

// A small record for these tests, with one number and one text, so that a value of the wrong type
// can be given to one field while the other stays readable.
struct VersionRecord {
    int Version = 0;
    std::string Name;
};
MX_JSON_RECORD(VersionRecord, Version, Name)

namespace {

using JsonSaveLoadTest = ContentFixture;

TEST_F(JsonSaveLoadTest, DecoderFallsBackToTheTolerantReader) {
    engine::LogCapture log;
    // The general reader refuses the text Version; the fallback keeps the default and reads Name.
    auto record = JsonSaveLoad::JsonDecode<VersionRecord>(R"({"Version":"many","Name":"a"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Version, 0);
    EXPECT_EQ(record->Name, "a");
    EXPECT_EQ(log.Count(engine::LogType::Log), 1);  // one "Error catched" line, from the general reader
}

TEST_F(JsonSaveLoadTest, DecoderFailuresYieldNothingAndNoTextIsSilent) {
    engine::LogCapture log;
    // The three forms of no text, an empty optional, a null pointer and an empty string, are told
    // apart from bad text: they log nothing.
    EXPECT_FALSE(JsonSaveLoad::JsonDecode<VersionRecord>(std::optional<std::string_view>()));
    EXPECT_FALSE(JsonSaveLoad::JsonDecode<VersionRecord>(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(JsonSaveLoad::JsonDecode<VersionRecord>(""));
    EXPECT_TRUE(log.lines().empty());

    EXPECT_FALSE(JsonSaveLoad::JsonDecode<VersionRecord>("{"));
    EXPECT_EQ(log.Count(engine::LogType::Log), 2);  // both readers failed, each logged
    EXPECT_TRUE(log.Contains("Error catched!!!!!!!!!! "));
    EXPECT_TRUE(log.Contains("VersionRecord"));

    // A decoder that throws is caught and logged like a failure.
    log.Clear();
    // This overload takes the decoder itself as a callable, and the exception must not reach the
    // caller.
    auto thrown = JsonSaveLoad::JsonDecode<VersionRecord>(
        []() -> std::optional<VersionRecord> { throw std::runtime_error("broken decoder"); });
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "broken decoder"));
}

TEST_F(JsonSaveLoadTest, PreferenceRoundTrip) {
    JsonSaveLoad::Save("mx_levels", VersionRecord{3, "levels"});
    EXPECT_TRUE(JsonSaveLoad::Exists("mx_levels"));
    // An empty key is not an error: it does not exist, and loading it below gives nothing.
    EXPECT_FALSE(JsonSaveLoad::Exists(""));
    auto back = JsonSaveLoad::Load<VersionRecord>("mx_levels");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Version, 3);
    EXPECT_FALSE(JsonSaveLoad::Load<VersionRecord>(""));
}

TEST_F(JsonSaveLoadTest, PrefsContainerOrderOfSources) {
    WriteShipped("json/mx_main_json.json", R"({"Version":1,"Name":"shipped"})");

    // No preference: the shipped copy, and the store stays unwritten.
    auto shipped = JsonSaveLoad::LoadPrefsContainer<VersionRecord>("mx_main_json", "/json/mx_main_json");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->Name, "shipped");
    // Reading the shipped copy does not write it back, so a later change to the shipped file is
    // not hidden by an old preference.
    EXPECT_FALSE(PrefsHelper::HasKey("mx_main_json"));

    // A preference wins.
    PrefsHelper::SetString("mx_main_json", R"({"Version":2,"Name":"local"})");
    EXPECT_EQ(JsonSaveLoad::LoadPrefsContainer<VersionRecord>("mx_main_json", "/json/mx_main_json")->Name, "local");

    // An unreadable preference gives nothing; the shipped copy is not consulted.
    PrefsHelper::SetString("mx_main_json", "{");
    engine::LogCapture log;
    EXPECT_FALSE(JsonSaveLoad::LoadPrefsContainer<VersionRecord>("mx_main_json", "/json/mx_main_json"));
    EXPECT_TRUE(log.Contains("Error catched!!!!!!!!!! "));

    // Missing arguments give nothing.
    EXPECT_FALSE(JsonSaveLoad::LoadPrefsContainer<VersionRecord>("", "/json/mx_main_json"));
    EXPECT_FALSE(JsonSaveLoad::LoadPrefsContainer<VersionRecord>("mx_main_json", ""));
}

TEST_F(JsonSaveLoadTest, PrefsContainerWithoutAnyCopy) {
    engine::LogCapture log;
    std::string notFound;
    // With "none" as the shipped path the missing copy is expected: the message stays empty and no
    // error is logged.
    EXPECT_FALSE(JsonSaveLoad::LoadPrefsContainer<VersionRecord>("mx_bundles", "none", &notFound));
    EXPECT_TRUE(notFound.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    EXPECT_FALSE(JsonSaveLoad::LoadPrefsContainer<VersionRecord>("mx_main_json", "/json/mx_main_json", &notFound));
    // The message gives the shipped path without its leading slash: "/json/mx_main_json" becomes
    // "json/mx_main_json".
    EXPECT_EQ(notFound, "Json mx_main_json not found json/mx_main_json");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Json mx_main_json not found json/mx_main_json"));
}

TEST_F(JsonSaveLoadTest, FileContainerFallsBackToTheShippedCopy) {
    // The place of the downloaded copy, under the persistent folder; the corrupt download further
    // down is written to this same file.
    const std::string path = *PathKeys::GetJsonFullPath("mx_texts", PathType::persistent);
    WriteShipped("json/mx_texts.json", R"({"Version":1,"Name":"shipped"})");

    // No download yet.
    EXPECT_EQ(JsonSaveLoad::LoadFileContainer<VersionRecord>(path, "/json/mx_texts")->Name, "shipped");

    // A good download.
    ASSERT_TRUE(JsonSaveLoad::SaveFile(path, VersionRecord{5, "downloaded"}));
    // SaveFile ends the text with a newline.
    EXPECT_EQ(engine::storage::Files::ReadAllText(path)->back(), '\n');
    EXPECT_EQ(JsonSaveLoad::LoadFileContainer<VersionRecord>(path, "/json/mx_texts")->Name, "downloaded");

    // A corrupt download.
    WritePersistent("json/mx_texts.json", "{\"Version\":");
    engine::LogCapture log;
    // Here an unreadable local copy does lead to the shipped one, whereas an unreadable preference
    // gives nothing.
    EXPECT_EQ(JsonSaveLoad::LoadFileContainer<VersionRecord>(path, "/json/mx_texts")->Name, "shipped");

    // Nothing anywhere.
    std::string notFound;
    // The corrupt download is still in place, so with the shipped file gone neither source yields
    // a record.
    std::filesystem::remove(shipped_ / "json/mx_texts.json");
    EXPECT_FALSE(JsonSaveLoad::LoadFileContainer<VersionRecord>(path, "/json/mx_texts", &notFound));
    // The message names the downloaded file's full path and not the shipped one.
    EXPECT_EQ(notFound, "Json not found " + path);
}

TEST_F(JsonSaveLoadTest, FileChecksOnMissingFiles) {
    engine::LogCapture log;
    const std::string missing = (persistent_ / "nope.json").string();
    EXPECT_FALSE(JsonSaveLoad::ExistsFile(missing));
    EXPECT_FALSE(JsonSaveLoad::ExistsFile(""));
    // Opening is tried for real here, and the failure is logged as an error.
    EXPECT_FALSE(JsonSaveLoad::CheckFileOpenToRead(missing));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cannot open"));
    EXPECT_FALSE(JsonSaveLoad::LoadFile(""));
    std::optional<VersionRecord> record;
    std::optional<std::string> json;
    EXPECT_FALSE(JsonSaveLoad::LoadJsonFileWhithCheck<VersionRecord>(missing, record, json));
    // On failure both outputs stay empty, the decoded record as well as the raw text.
    EXPECT_FALSE(record || json);
}

}  // namespace
}  // namespace mx
