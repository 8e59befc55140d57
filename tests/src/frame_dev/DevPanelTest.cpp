/*
 * Checks the developer tools: the debug log line, the panel that turns text fields into a lootbox,
 * and a pulsing scale. The fixture registers a recording lootbox service in the global container,
 * builds the panel and finds it by name. The panel tests fill its fields, tap its button and then
 * look at what the service received and what was logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/AllServices.h"
#include "src/frame/dev/DebugService.h"
#include "src/frame/dev/DevInstall.h"
#include "src/frame/dev/DevPanel.h"
#include "src/frame/dev/IDevLootboxes.h"
#include "src/frame/dev/PinPong.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

// Stands in for the lootbox service and keeps what the panel hands over, in order.
struct Lootboxes : IDevLootboxes {
    std::vector<DevLootbox> added;
    void AddNewLootbox(const DevLootbox& lootbox, bool updateView) override {
        // The panel has to ask for a refresh of the view with each lootbox it adds.
        EXPECT_TRUE(updateView);
        added.push_back(lootbox);
    }
};

class DevPanelTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // Registered before the panel is built, so the service is there whenever the panel looks
        // it up.
        AllServices::Container().RegisterSingle<IDevLootboxes>(lootboxes_);
        DevInstall::BuildPanel();
        runtime_->Step();
        panel_ = engine::GameObject::Find(DevInstall::PanelName)->GetComponent<DevPanel>();
    }
    void TearDown() override {
        // The container is reached statically and outlives the test, so it is emptied here to keep
        // this service out of the next one.
        AllServices::Container().Clear();
        CanvasFixture::TearDown();
    }
    // The fields are, in order, type, seconds to open, number of contents, type of the first
    // content and its amount. The panel must have at least as many fields as there are texts.
    void Fill(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) panel_->AddLootboxItem.InputFields[i]->set_text(texts[i]);
    }
    // A failed assertion here leaves only this helper; the calling test goes on.
    void Add() { ASSERT_TRUE(engine::UiTestDriver::Tap(panel_->AddLootboxItem.InvokeButton.Get())); }

    std::shared_ptr<Lootboxes> lootboxes_ = std::make_shared<Lootboxes>();
    DevPanel* panel_ = nullptr;
};

TEST_F(DevPanelTest, TheDebugLogLineNamesItsSource) {
    engine::LogCapture log;
    EXPECT_EQ(DebugService::Line("A", "B"), "{A}=> B");
    DebugService().Debug("Customize", "applied rider_Style");
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "{Customize}=> applied rider_Style"));
}

TEST_F(DevPanelTest, ALootboxFromTheFieldsWithRandomContentsAfterTheFirst) {
    engine::LogCapture log;
    Fill({"2", "30", "4", "1", "500"});
    Add();
    ASSERT_EQ(lootboxes_->added.size(), 1u);
    const DevLootbox& box = lootboxes_->added[0];
    EXPECT_EQ(box.CurrenType, 2);
    EXPECT_EQ(box.SecondsToOpen, 30);
    ASSERT_EQ(box.LootboxContent.size(), 4u);
    EXPECT_EQ(box.LootboxContent[0].LootboxContentType, 1);
    EXPECT_EQ(box.LootboxContent[0].Amount, 500);
    // Of the four contents only the first comes from the fields. The other three are random, so
    // only their ranges can be checked: type 1 or 2 and amount 50 to 999.
    for (std::size_t i = 1; i < box.LootboxContent.size(); ++i) {
        EXPECT_GE(box.LootboxContent[i].LootboxContentType, 1);
        EXPECT_LE(box.LootboxContent[i].LootboxContentType, 2);
        EXPECT_GE(box.LootboxContent[i].Amount, 50);
        EXPECT_LE(box.LootboxContent[i].Amount, 999);
        EXPECT_FALSE(box.LootboxContent[i].Opened);
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);  // every use is logged
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Developer panel used"));
}

TEST_F(DevPanelTest, NoContentsOrUnreadableFieldsGiveAnEmptyLootboxAndAHugeCountIsCapped) {
    struct Case {
        std::vector<std::string> fields;
        std::size_t contents;
    };
    // A count of zero, an unreadable one and a negative one all give no contents, and two billion
    // is cut to MaxContents, so a typing slip cannot build a giant list.
    const Case cases[] = {{{"1", "10", "0", "1", "100"}, 0},
                          {{"x", "", "many", "?", "!"}, 0},
                          {{"3", "5", "-4", "2", "9"}, 0},
                          {{"3", "5", "2000000000", "2", "9"}, DevPanel::MaxContents}};
    for (const Case& c : cases) {
        lootboxes_->added.clear();
        Fill(c.fields);
        Add();
        // Bad fields do not cancel the action: one lootbox still arrives, even if it is empty.
        ASSERT_EQ(lootboxes_->added.size(), 1u) << c.fields[2];
        EXPECT_EQ(lootboxes_->added[0].LootboxContent.size(), c.contents) << c.fields[2];
    }
}

TEST_F(DevPanelTest, APanelWithTooFewFieldsAddsNothing) {
    engine::LogCapture log;
    // Three fields where five are needed: the panel has to log an error and must not read beyond
    // the list.
    panel_->AddLootboxItem.InputFields.resize(3);
    Add();
    EXPECT_TRUE(lootboxes_->added.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "fields"));
}

TEST_F(DevPanelTest, APulseSwingsBetweenOneAndItsLengthOnceASecond) {
    auto* pulse = engine::GameObject::Create("Pulse")->AddComponent<PinPong>();
    int peaks = 0, rests = 0;
    for (int i = 0; i < 40; ++i) {
        runtime_->Step();
        // Only the fraction of the second matters: the scale is 1.1 at 0.5 and 1.0 at both ends.
        const double phase = std::fmod(static_cast<double>(engine::Time::time()), 1.0);
        const float scale = pulse->transform()->localScale().x;
        // Summed frame times are not exact, so a narrow band is used. For the resting point it
        // lies on both sides of the whole second, as 0.9999 is as near to it as 0.0001.
        if (std::abs(phase - 0.5) < 1e-3) {
            EXPECT_NEAR(scale, 1.1f, 1e-3f) << engine::Time::time();
            ++peaks;
        } else if (phase < 1e-3 || phase > 1.0 - 1e-3) {
            EXPECT_NEAR(scale, 1.0f, 1e-3f) << engine::Time::time();
            ++rests;
        }
        EXPECT_GE(scale, 1.0f);
        EXPECT_LE(scale, 1.1f + 1e-5f);
    }
    // Without these counts the test would pass even if no frame had met a peak or a rest.
    EXPECT_GE(peaks, 1);
    EXPECT_GE(rests, 1);
}

}  // namespace
}  // namespace mx::test
