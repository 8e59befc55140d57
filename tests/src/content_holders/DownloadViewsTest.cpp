/*
 * Tests the widgets that show the state of the download queue: a handler that reports when the
 * downloads of its groups are done, a progress bar with a counter, and the update panel. The queue
 * items are loaders that fetch nothing, so each case decides when one succeeds, either by ending
 * the loader itself or by invoking queue events on the bus. Widgets are added to inactive objects,
 * given their fields and then activated, so that their start-up sees the finished setup. Some
 * results come only after a delay in game time, which the cases pass with Advance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/download/ServerLoader.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/HoldersInstall.h"
#include "src/content/holders/UIBundleLoader.h"
#include "src/content/holders/UIDownloadDivision.h"
#include "src/content/holders/UIGameUpdate.h"
#include "src/frame/settings/SliderParameters.h"
#include "src/frame/BusEvents.h"
#include "tests/src/content_holders/HoldersFixture.h"

namespace mx::test {
namespace {

// A queue item that never fetches anything; the test ends it.
class InertLoader final : public ServerLoaders::ServerLoader {
public:
    // The default -1 means no size of its own, so GetSize falls back to the base class; 0 still
    // counts as a given size.
    InertLoader(std::string name, std::string group, std::int64_t size = -1)
        : ServerLoader(std::move(name), std::move(group)), size_(size) {}
    std::int64_t GetSize() override { return size_ >= 0 ? size_ : ServerLoader::GetSize(); }

private:
    std::int64_t size_;
};

class DownloadViewsTest : public HoldersFixture {
protected:
    std::shared_ptr<InertLoader> Queue(const std::string& name, const std::string& group, std::int64_t size = -1) {
        auto loader = std::make_shared<InertLoader>(name, group, size);
        LoadersQueue::Instance()->Add(loader);
        return loader;
    }
    // Builds a handler for the groups and counts its four events in the fixture. The object stays
    // inactive until the groups and listeners are set, so that whatever the handler raises on
    // activation is already counted. The main group case relies on this when it expects completed_
    // to be 1 straight after the call.
    BundleGroupDownloadHandler* Handler(std::vector<std::string> groups) {
        auto* go = engine::GameObject::Create("Handler");
        go->SetActive(false);
        auto* handler = go->AddComponent<BundleGroupDownloadHandler>();
        handler->SetLoadGroups(std::move(groups));
        handler->OnAdd.Add([this] { ++added_; });
        handler->OnCompleted.Add([this] { ++completed_; });
        handler->OnImmediateCompleted.Add([this] { ++immediate_; });
        handler->OnRealCompleted().Add([this] {
            ++real_;
            realAt_ = engine::Time::time();
        });
        go->SetActive(true);
        return handler;
    }

    int added_ = 0, completed_ = 0, immediate_ = 0, real_ = 0;
    // Game time of the latest real completion; -1 means there was none.
    float realAt_ = -1.0f;
};

TEST_F(DownloadViewsTest, TheMainGroupCompletesOnceAfterTheLastOfItsChainedDownloads) {
    Handler(HoldersInstall::MainGroups());
    EXPECT_EQ(completed_, 1);  // nothing queued when it started listening
    EXPECT_EQ(real_, 0);

    auto versions = Queue("mx_main_json", "main1");
    versions->DownloadSuccessInvoke();
    auto data = Queue("mx_content", "main2");  // the version list queues the data files at once
    EXPECT_EQ(immediate_, 1);
    // The next main item was queued within the same frame, so even 0.4 s, longer than the 0.3 s
    // delay checked below, must not bring the real completion.
    Advance(0.4f);
    EXPECT_EQ(real_, 0);

    auto division = Queue("d1_bundle", "d1");
    data->DownloadSuccessInvoke();
    auto bundle = Queue("main_bundle", "main3");  // the content file queues the main bundles
    Advance(0.1f);
    bundle->DownloadSuccessInvoke();
    const float last = engine::Time::time();
    Advance(0.2f);
    division->DownloadSuccessInvoke();  // another group finishing does not hold the main group back
    Advance(0.2f);

    EXPECT_EQ(real_, 1);
    // The event comes at least 0.3 s after the last main item ended; 1e-3 absorbs rounding in the
    // summed frame times. The division ends 0.2 s into that wait and another 0.2 s follows, 0.4 s
    // in all. If the division restarted the delay, the event would be due only at 0.5 s and real_
    // would still be 0.
    EXPECT_GE(realAt_, last + 0.3f - 1e-3f);
    // One completion came on activation and one more for the whole chain, not one for each of its
    // three files.
    EXPECT_EQ(completed_, 2);
    Advance(1.0f);
    EXPECT_EQ(real_, 1);
}

TEST_F(DownloadViewsTest, AHandlerWithItsGroupQueuedAnnouncesTheAddAndWaitsForItsOwnCompletion) {
    auto bundle = Queue("a", "d1");
    Handler({"d1"});
    // The item queued before the handler existed is announced on activation.
    EXPECT_EQ(added_, 1);
    Queue("b", "d1");
    EXPECT_EQ(added_, 2);
    bundle->DownloadSuccessInvoke();  // "b" is still queued
    Advance(0.5f);
    EXPECT_EQ(immediate_, 0);
    EXPECT_EQ(real_, 0);
}

TEST_F(DownloadViewsTest, TheBarFollowsEachItemFillsAtItsEndAndEmptiesAgain) {
    Queue("already", "d1");
    auto* go = engine::GameObject::Create("BundleLoader");
    go->SetActive(false);
    auto* bar = go->AddComponent<SliderParameters>();
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<engine::Text>();
    auto* speed = engine::GameObject::Create("Speed")->AddComponent<engine::Text>();
    auto* view = go->AddComponent<UIBundleLoader>();
    view->_progressSlider = bar;
    view->_downloadsCountView = counter;
    view->_downloadSpeedView = speed;
    view->_loadGroups = {"d1"};
    go->SetActive(true);
    EXPECT_EQ(counter->text(), "0 / 1");

    // From here the events go on the bus directly and nothing is added to the queue, so the
    // counter follows events alone. The main3 item is not in _loadGroups and leaves the total at
    // 2.
    auto& bus = EventManager::Instance();
    bus.Invoke(QueueItemAdd("d1"));
    bus.Invoke(QueueItemAdd("main3"));
    EXPECT_EQ(counter->text(), "0 / 2");
    bus.Invoke(QueueItemProgressChange("d1", 40.0f, "1.0 MB/s"));
    // The bar moves toward its target over time, so it is read only after 0.4 s.
    Advance(0.4f);
    EXPECT_FLOAT_EQ(bar->Current(), 40.0f);
    EXPECT_EQ(speed->text(), "1.0 MB/s");

    bus.Invoke(QueueItemProgressChange("d1", 10.0f, "1.0 MB/s"));  // the next item's first report
    // A report lower than the last one, 10 after 40, is taken as a new item: target and current
    // both drop to 0 at once instead of the bar sliding back from 40 to 10.
    EXPECT_FLOAT_EQ(bar->Target(), 0.0f);
    EXPECT_FLOAT_EQ(bar->Current(), 0.0f);

    bus.Invoke(QueueItemComplete("d1"));
    EXPECT_EQ(counter->text(), "1 / 2");
    bus.Invoke(QueueItemProgressChange("d1", 0.0f, ""));  // ignored while the bar fills
    // The completion starts a fill to Max that is done within 0.32 s. By 0.47 s the bar is on its
    // way back to 0 and the speed text is cleared.
    Advance(0.32f);
    EXPECT_FLOAT_EQ(bar->Current(), bar->Max());
    Advance(0.15f);
    EXPECT_FLOAT_EQ(bar->Target(), 0.0f);
    EXPECT_EQ(speed->text(), "");
}

class GameUpdateViewTest : public DownloadViewsTest {
protected:
    // Builds the view with the queue paused or running. IsPause is set before activation because
    // the view picks its panel from the queue's state as it wakes. Each call replaces the panel
    // pointers, so Panels then reads the newest view.
    UIGameUpdate* View(bool paused) {
        LoadersQueue::Instance()->IsPause = paused;
        auto* go = engine::GameObject::Create("GameUpdate");
        go->SetActive(false);
        check_ = engine::GameObject::Create("Check");
        question_ = engine::GameObject::Create("Question");
        progress_ = engine::GameObject::Create("Progress");
        text_ = engine::GameObject::Create("QuestionText")->AddComponent<engine::Text>();
        yes_ = engine::GameObject::Create("Yes")->AddComponent<engine::Button>();
        auto* view = go->AddComponent<UIGameUpdate>();
        view->CheckPanel = check_;
        view->QuestionPanel = question_;
        view->BundleProgress = progress_;
        view->QuestionTMP = text_;
        view->YesDownload = yes_;
        go->SetActive(true);
        return view;
    }
    // One character for each panel, check, question and progress, with a dash for a hidden one:
    // "-Q-" means that only the question is up.
    std::string Panels() const {
        return std::string(check_->activeSelf() ? "C" : "-") + (question_->activeSelf() ? "Q" : "-") +
               (progress_->activeSelf() ? "P" : "-");
    }
    // The size in the question ("... 12.34 mb?").
    double QuestionSize() const {
        // For "... 12.34 mb?" end is the space before mb and start the space before the 1, so
        // substr takes the five characters 12.34. If the number opened the text, start would be
        // npos and start + 1 would wrap to 0, which still works.
        const std::string& t = text_->text();
        const auto end = t.rfind(" mb?");
        const auto start = t.find_last_not_of("0123456789.", end - 1);
        return std::stod(t.substr(start + 1, end - start - 1));
    }

    engine::GameObject* check_ = nullptr;
    engine::GameObject* question_ = nullptr;
    engine::GameObject* progress_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Button* yes_ = nullptr;
};

TEST_F(GameUpdateViewTest, ChecksWhileTheDataFilesComeAndHidesWithoutMainBundles) {
    Queue("mx_main_json", "main1");
    Queue("b", "main3");
    UIGameUpdate* view = View(false);
    EXPECT_EQ(Panels(), "C--");
    // The second view must find neither a main1 nor a main3 item, so the queue is stopped and then
    // given a d1 item alone. With no main bundle to ask about, the view hides its own object.
    LoadersQueue::Instance()->EmergencyStop();
    Queue("d", "d1");
    view = View(false);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(GameUpdateViewTest, APausedQueueAsksWithTheSizeAndYesResumes) {
    for (const char* name : {"a", "b", "c"}) Queue(name, "main3");  // file-store items: no real sizes
    View(true);
    EXPECT_EQ(Panels(), "-Q-");
    // With no sizes given the question still shows a number, which for three items must lie
    // between 12.0 and 12.9.
    EXPECT_GE(QuestionSize(), 12.0);
    EXPECT_LE(QuestionSize(), 12.9);

    yes_->Press();
    EXPECT_EQ(Panels(), "--P");
    EXPECT_FALSE(LoadersQueue::Instance()->IsPause);
}

TEST_F(GameUpdateViewTest, RealSizesAreShownInMegabytesAndARunningQueueShowsProgress) {
    // 3670016 / (1024 * 1024) is exactly 3.5, so the text ends in the eight characters "3.50 mb?".
    // Dividing by 1000000 would give 3.67.
    Queue("cdn", "main3", 3670016);
    View(true);
    EXPECT_EQ(text_->text().substr(text_->text().size() - 8), "3.50 mb?");
    View(false);
    EXPECT_EQ(Panels(), "--P");
}

TEST(DownloadDivisionText, SizeWithTwoDecimals) {
    // 12.345f is stored slightly above 12.345, so two decimals round up to 12.35.
    EXPECT_EQ(UIDownloadDivision::SizeText(12.345f), "Download size is  12.35 mb.");
    EXPECT_EQ(UIDownloadDivision::SizeText(0.0f), "Download size is  0.00 mb.");
}

}  // namespace
}  // namespace mx::test
