/*
 * Drives single loaders by hand and checks the rules they keep between start and finish.
 * FakeLoader starts no transfer, so a test feeds it progress reports itself and lets virtual time
 * pass with Advance. The JSON loaders run against the persistent and shipped folders, and the
 * record they announce shows which copy was read. Delegates and listeners are added before the
 * call under test, because they hear only what is raised after that.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "src/content/download/BundleServerLoader.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/content_download/DownloadFixture.h"

namespace mx::test {
namespace {

using ServerLoaderTest = QueueFixture;

// A report passes when its progress differs from the last one or its speed is above zero. The
// table walks through this: 0 at speed 0 passes once as the first report, is dropped when
// repeated, passes again at speed 512, and 100 at speed 0 passes on progress alone.
TEST_F(ServerLoaderTest, ForwardsOnlyReportsThatBringSomethingNew) {
    auto loader = FakeLoader::Make("mx_texts", "main2");
    std::vector<float> forwarded;
    loader->DownloadReported.Add(engine::Delegate<void(const TransferProgressReport&)>::Lambda(
        [&](const TransferProgressReport& r) { forwarded.push_back(r.progress); }));
    loader->Download();
    struct Case {
        float progress;
        double speed;
        bool passes;
    };
    const Case cases[] = {
        {0.0f, 0.0, true},                         // first report after the start
        {0.0f, 0.0, false},                        // nothing new
        {0.0f, 512.0, true},                       // bytes are moving
        {0.0f, 0.0, false},  {100.0f, 0.0, true},  // the final report: speed 0, new progress
    };
    // Grows along with the loop and is compared whole after each report, so a report wrongly
    // forwarded or dropped fails at its own row.
    std::vector<float> expected;
    for (const auto& c : cases) {
        loader->DownloadReportedInvoke(TransferProgressReport::Of(c.progress, c.speed));
        if (c.passes) expected.push_back(c.progress);
        EXPECT_EQ(forwarded, expected) << "report " << c.progress << " at " << c.speed;
    }
    // The last progress seen was 100, so without the reset made by a new start the next report,
    // again 100 at speed 0, would be dropped as a repeat.
    loader->Download();
    loader->DownloadReportedInvoke(TransferProgressReport::Of(100.0f, 0.0));
    EXPECT_EQ(forwarded.size(), expected.size() + 1) << "a new start forgets the last progress";
}

// The limit is bracketed between 9.8 and 10.2 virtual seconds after the last accepted report. That
// report comes at 5.0 and the filtered one at 9.0. At 14.8 the source is still live, 9.8 after the
// accepted report, and at 15.2 it is cancelled. Had the filtered report pushed the limit back,
// only 6.2 seconds would count at 15.2 and the last check would fail.
TEST_F(ServerLoaderTest, TheInactivityTimeOutCountsOnTheVirtualClockAndOnlyNewReportsPushItBack) {
    auto loader = FakeLoader::Make("mx_texts", "main2");
    loader->Download();
    // Kept in a local because the next Download puts another source in the member, and the two are
    // compared below.
    auto source = loader->CancellationTokenSource;
    ASSERT_NE(source, nullptr);
    Advance(5.0f);
    loader->DownloadReportedInvoke(TransferProgressReport::Of(10.0f, 100.0));
    Advance(4.0f);
    loader->DownloadReportedInvoke(TransferProgressReport::Of(10.0f, 0.0));  // filtered: no push
    Advance(5.8f);
    EXPECT_FALSE(source->IsCancellationRequested());
    Advance(0.4f);
    EXPECT_TRUE(source->IsCancellationRequested());

    loader->Download();
    EXPECT_NE(loader->CancellationTokenSource, source) << "each start has its own source";
    EXPECT_FALSE(loader->CancellationTokenSource->IsCancellationRequested());
}

// Cancel stops both tokens silently. ImmidiateCancel also ends in an error, which FakeLoader
// raises from its ImmidiateCancelInvoke override.
TEST_F(ServerLoaderTest, CancelRaisesNothingAndImmediateCancelReportsAnError) {
    auto loader = FakeLoader::Make("mx_texts", "main2");
    int errors = 0;
    loader->DownloadError.Add(
        engine::Delegate<void(ServerLoaders::ServerLoader&)>::Lambda([&](ServerLoaders::ServerLoader&) { ++errors; }));
    loader->Download();
    // Taken before Cancel, so the check is made on the token this download was started with.
    auto cdn = loader->CdnCancelationToken;
    loader->Cancel();
    EXPECT_TRUE(cdn->IsCanceled());
    EXPECT_TRUE(loader->CancellationTokenSource->IsCancellationRequested());
    EXPECT_FALSE(loader->IsDownloading());
    EXPECT_EQ(errors, 0);

    // The error count is still 0 here, so the 1 expected below can come only from the immediate
    // cancel.
    loader->Download();
    loader->ImmidiateCancel();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(loader->CdnCancelationToken->IsCanceled());
}

TEST_F(ServerLoaderTest, WithoutTheCdnSwitchABundleSizeIsASmallGuess) {
    ServerLoaders::BundleServerLoader bundle("3", "track_a", "main3", nullptr, false);
    // The size varies from call to call, so the test gathers 200 answers and wants exactly 6, 7
    // and 8. If the three are equally likely, the chance of missing one is about 3 * (2/3)^200,
    // too small to make the test flaky.
    std::set<std::int64_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(bundle.GetSize());
    EXPECT_EQ(seen, (std::set<std::int64_t>{6, 7, 8}));
    EXPECT_EQ(bundle.ExtResourcePath(), "/assetbundles/android/levels/track_a");
    EXPECT_EQ(bundle.LoaderVersion(), "3");
    EXPECT_TRUE(bundle.CheckRelevant());
    // With no function set the bundle counts as relevant. Once CheckRelevantFunc is set, its
    // answer decides, here false.
    bool stillMissing = false;
    bundle.CheckRelevantFunc = [&] { return stillMissing; };
    EXPECT_FALSE(bundle.CheckRelevant());
}

// The short path has neither the leading slash nor the extension, while the full path is the
// external one placed under the persistent folder.
TEST_F(ServerLoaderTest, JsonPathsFollowTheFileName) {
    auto loader = TextsLoader("mx_texts", "main2");
    EXPECT_EQ(loader->ShortResourcePath(), "json/mx_texts");
    EXPECT_EQ(loader->ExtResourcePath(), "/json/mx_texts.json");
    EXPECT_EQ(loader->fullPath(), (persistent_ / "json/mx_texts.json").string());
}

TEST_F(ServerLoaderTest, LoadServerOnTheFirstRunAnnouncesTheShippedCopy) {
    WriteShipped("json/mx_texts.json", TextsJson("shipped", 1));
    AnnouncedRecords announced;
    auto loader = TextsLoader("mx_texts", "main2");
    int successes = 0;
    loader->DownloadSuccess.Add(engine::Delegate<void(ServerLoaders::ServerLoader&)>::Lambda(
        [&](ServerLoaders::ServerLoader&) { ++successes; }));
    loader->LoadServer();
    ASSERT_EQ(announced.records.size(), 1u);
    EXPECT_EQ(announced.records[0].title, "shipped");
    EXPECT_EQ(successes, 1);

    // The shipped file is still in place, so the title of the second record proves that the
    // persistent copy is preferred when both exist.
    engine::storage::Files::WriteAllText(persistent_ / "json/mx_texts.json", TextsJson("earlier run", 2));
    loader->LoadServer();
    ASSERT_EQ(announced.records.size(), 2u);
    EXPECT_EQ(announced.records[1].title, "earlier run");
}

TEST_F(ServerLoaderTest, LoadServerWithNoCopyAtAllIsAnErrorAndAnnouncesNothingUsable) {
    AnnouncedRecords announced;
    auto loader = TextsLoader("mx_texts", "main2");
    int errors = 0;
    loader->DownloadError.Add(
        engine::Delegate<void(ServerLoaders::ServerLoader&)>::Lambda([&](ServerLoaders::ServerLoader&) { ++errors; }));
    loader->LoadServer();
    EXPECT_EQ(errors, 1);
    // An announcement is still made, once, but it carries no usable record. Listeners therefore
    // have to cope with an announcement that brings no data.
    EXPECT_EQ(announced.count, 1);
    EXPECT_TRUE(announced.records.empty());
}

TEST_F(ServerLoaderTest, LoadLocalPrefersTheStoredCopyOverTheShippedOne) {
    std::vector<std::string> titles;
    auto listener = EventManager::EventDelegate<LoadLocalSuccess>::Lambda([&](const LoadLocalSuccess& e) {
        // The event carries a pointer to the base type, so the cast picks out the test's own
        // record and ignores other kinds.
        if (const auto* r = dynamic_cast<const TextsRecord*>(e.Loadable)) titles.push_back(r->title);
    });
    EventManager::Instance().AddListener<LoadLocalSuccess>(listener);
    auto loader = TextsLoader("mx_texts", "main2");
    loader->LoadLocal();
    EXPECT_TRUE(titles.empty()) << "no copy anywhere: nothing is raised";
    WriteShipped("json/mx_texts.json", TextsJson("shipped", 1));
    loader->LoadLocal();
    // The stored copy lives in the preferences under the bare file name, not in a folder. The
    // shipped file from the step before is still there, so "stored" as the second title shows the
    // order of preference.
    PrefsHelper::SetString("mx_texts", TextsJson("stored", 4));
    loader->LoadLocal();
    // The listener holds a reference to the local titles, so it has to go before the test returns.
    EventManager::Instance().RemoveListener<LoadLocalSuccess>(listener);
    EXPECT_EQ(titles, (std::vector<std::string>{"shipped", "stored"}));
}

TEST_F(ServerLoaderTest, AnAutomaticLoaderJoinsTheMenuDownloads) {
    auto queue = LoadersQueue::Instance();
    // The queue is reached through a shared instance, so the test compares with the size found at
    // the start rather than assuming an empty list.
    const auto before = queue->_loadFromMenu.size();
    auto loader =
        ServerLoaders::JsonServerLoader::Create("mx_main_json", "main1", std::make_shared<TextsStrategy>(), true, 0.4f);
    ASSERT_EQ(queue->_loadFromMenu.size(), before + 1);
    EXPECT_EQ(queue->_loadFromMenu.back(), loader);
}

TEST(TransferProgressReportTest, SpeedText) {
    struct Case {
        double speed;
        const char* text;
    };
    // Values keep about three digits, so the decimals shrink as the number grows: 2.00, 12.5, 512.
    // Units step by 1024, but exactly 1024 is still written in bytes. GB is the largest unit,
    // which is why 5 * 1024^4 gives 5120GB/s. For MB, 3500000 / 1048576 is 3.338, shown as 3.34.
    const Case cases[] = {
        {0.0, "0.00B/s"},        {512.0, "512B/s"},       {900.0, "900B/s"},
        {1024.0, "1024B/s"},     {2048.0, "2.00KB/s"},    {12800.0, "12.5KB/s"},
        {1310720.0, "1.25MB/s"}, {3500000.0, "3.34MB/s"}, {5.0 * 1024 * 1024 * 1024 * 1024, "5120GB/s"},
    };
    for (const auto& c : cases) EXPECT_EQ(TransferProgressReport::FormatSpeed(c.speed), c.text) << c.speed;
}

}  // namespace
}  // namespace mx::test
