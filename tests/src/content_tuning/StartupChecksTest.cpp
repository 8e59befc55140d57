/*
 * Checks the startup decisions without a server or a screen: version comparison, the replies that
 * close the game's gate, and the grading of a device. Reply texts are passed directly to
 * AppVersion and Maintenancece, which record the outcome in static flags and call the popups
 * interface. StartupChecks then reads those flags, so a test sees the result through the gate and
 * through a recording popups object. The CheckSettings tests are plain tables of numbers and share
 * no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "src/content/tuning/AppVersion.h"
#include "src/content/tuning/AppVersionNumber.h"
#include "src/content/tuning/CheckSettings.h"
#include "src/content/tuning/IStartupPopups.h"
#include "src/content/tuning/Maintenancece.h"
#include "src/content/tuning/StartupChecks.h"

namespace mx {
namespace {

// Records calls instead of showing anything, so tests can check how often and with which texts the
// popups were asked for.
struct RecordingPopups : IStartupPopups {
    std::vector<std::string> shown;
    int stops = 0;
    std::function<void()> yes;
    void ShowNewVersion(const std::string& needed, const std::string& current, std::function<void()> onYes) override {
        shown.push_back("version " + needed + " / " + current);
        yes = std::move(onYes);
    }
    void ShowServerDisconnect() override { shown.push_back("disconnect"); }
    void StopAllRoutines() override { ++stops; }
};

class StartupChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flags are static and outlive a test. They start in the open state, and TearDown
        // restores it so that a closed gate does not leak into later tests.
        AppVersion::isEqual = true;
        Maintenancece::ShutDownServer = false;
    }
    void TearDown() override { SetUp(); }
    RecordingPopups popups;
    engine::LogCapture log;
};

TEST(AppVersionNumberTest, ComparesPartByPart) {
    struct Case {
        const char* app;
        const char* needed;
        int compare;
    };
    // Parts are compared as numbers, so 1.4.2 is older than 1.4.10 although it sorts later as
    // text. A missing part ranks below a zero: 1.4 is older than 1.4.0. The first difference
    // decides, so 1.10 beats 1.9.9.9.
    const Case cases[] = {
        {"1.4.2", "1.4.10", -1}, {"1.4", "1.4.0", -1},   {"1.4.0", "1.4", 1},
        {"2.0", "2.0", 0},       {"1.10", "1.9.9.9", 1}, {"0.9.1.3", "0.9.1.4", -1},
    };
    for (const auto& c : cases) {
        auto app = AppVersionNumber::Parse(c.app);
        auto needed = AppVersionNumber::Parse(c.needed);
        ASSERT_TRUE(app && needed) << c.app << " " << c.needed;
        EXPECT_EQ(app->CompareTo(*needed), c.compare) << c.app << " vs " << c.needed;
    }
    // Two to four parts are accepted. Empty parts, signs, letters and trailing blanks make the
    // whole text invalid.
    for (const char* bad : {"", "1", "1.2.3.4.5", "1..2", "1.-2", "a.b", "1.2 ", "1.2."}) {
        EXPECT_FALSE(AppVersionNumber::Parse(bad).has_value()) << bad;
    }
}

TEST_F(StartupChecksTest, OlderAppClosesTheGateAndOffersTheStore) {
    AppVersion check;
    StartupChecks gate;
    // The platform entry takes precedence over the general one: 1.4.2 would pass against 1.0 but
    // is older than 1.4.10.
    check.OnVersionReply(R"({"version":"1.0","platform_version":{"android":"1.4.10"}})", "1.4.2", popups);
    EXPECT_FALSE(gate.isEqual());
    ASSERT_EQ(popups.shown.size(), 1u);
    // The needed version arrives bare, while the current one already carries its label.
    EXPECT_EQ(popups.shown[0], "version 1.4.10 / Current version: 1.4.2");

    // Empty platform version: the general one counts; an equal app opens the gate again.
    check.OnVersionReply(R"({"version":"2.0","platform_version":{"android":""}})", "2.0", popups);
    EXPECT_TRUE(gate.isEqual());
    EXPECT_EQ(popups.shown.size(), 1u);

    // Closed by hand first, so a reply that wrongly fell back to open would show up.
    AppVersion::isEqual = false;
    check.OnVersionReply("not json", "2.0", popups);
    check.OnVersionReply(R"({"version":"two"})", "2.0", popups);
    EXPECT_FALSE(gate.isEqual());  // unreadable replies leave the gate as it was
}

TEST_F(StartupChecksTest, ServerStatusAnswers) {
    struct Case {
        std::int64_t code;
        const char* text;
        bool down;
    };
    // A server counts as down on 500 or 503 whatever the body, or on a 200 that says it is not
    // running. A 404, an unreadable body or code 0 does not shut the game down.
    const Case cases[] = {
        {200, R"({"success":true,"running":true})", false},
        {200, R"({"success":true,"running":false})", true},
        {500, "", true},
        {503, "whatever", true},
        {404, "", false},
        {200, "garbage", false},
        {0, "", false},
    };
    for (const auto& c : cases) {
        // Cleared for each row, because a row that reports no shutdown would otherwise inherit the
        // flag of the one before.
        Maintenancece::ShutDownServer = false;
        RecordingPopups fresh;
        Maintenancece::OnStatusReply(c.code, c.text, fresh);
        StartupChecks gate;
        EXPECT_EQ(gate.ShutDownServer(), c.down) << c.code << " " << c.text;
        EXPECT_EQ(fresh.stops, c.down ? 1 : 0) << c.code;
        EXPECT_EQ(fresh.shown.size(), c.down ? 1u : 0u) << c.code;
    }
}

TEST(CheckSettingsTest, DeviceGrades) {
    struct Case {
        int memory;
        int height;
        int processors;
        int grade;
        int fps;
    };
    // The second line of rows tests the edges of memory times processors at full height: 375 * 8 =
    // 3000 is grade 0, 4000 grade 1, 5000 grade 2 and 5008 grade 3. Low screens pull the grade
    // down, as 720 and 650 do, while 2048 MB gives grade 3 even at height 400 with one processor.
    const Case cases[] = {
        {512, 1080, 8, 2, 60}, {2048, 400, 1, 3, 60}, {512, 720, 8, 1, 45},  {512, 650, 16, 0, 30},
        {375, 1080, 8, 0, 30}, {500, 1080, 8, 1, 45}, {625, 1080, 8, 2, 60}, {626, 1080, 8, 3, 60},
    };
    for (const auto& c : cases) {
        const int grade = CheckSettings::Grade(c.memory, c.height, c.processors);
        EXPECT_EQ(grade, c.grade) << c.memory << " MB, " << c.height << " px, " << c.processors;
        EXPECT_EQ(CheckSettings::GradeFramerate(grade), c.fps);
    }
}

TEST(CheckSettingsTest, ResolutionBoundedInWidth) {
    // The aspect ratio is kept: 1365 / 2400 = 0.56875, and 1080 * 0.56875 = 614.25, which becomes
    // 614.
    const auto size = CheckSettings::BoundedResolution(2400, 1080, 1386);
    EXPECT_EQ(size.width, 1365);
    EXPECT_EQ(size.height, 614);
    // A width already below the bound is left alone; nothing is scaled up.
    const auto small = CheckSettings::BoundedResolution(1280, 720, 1386);
    EXPECT_EQ(small.width, 1280);
    EXPECT_EQ(small.height, 720);
}

}  // namespace
}  // namespace mx
