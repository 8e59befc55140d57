#include <vector>

#include "RewardsFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "src/content/ISceneCrossfade.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/rewards/ads/AdsManager.h"
#include "src/rewards/ads/VantraAdsButton.h"
#include "src/rewards/ads/VantraAdsTimer.h"

namespace mx::test {
namespace {

// The scene's crossfade as the timer drives it: its calls in order, each finishing at once.
class Crossfade final : public engine::MonoBehaviour, public ISceneCrossfade {
public:
    Crossfade() = default;
    Crossfade(const Crossfade&) = default;
    void Fade(float duration, std::function<void()> callback) override {
        calls.push_back({true, duration, engine::Time::time()});
        if (callback) callback();
    }
    void UnFade(float duration, std::function<void()> callback) override {
        calls.push_back({false, duration, engine::Time::time()});
        if (callback) callback();
    }
    struct Call {
        bool fade;
        float duration;
        float at;
    };
    std::vector<Call> calls;
};

class AdsTest : public RewardsFixture {};

// A skipped rewarded video is logged, counted and announced after the ad's length, and grants nothing.
TEST_F(AdsTest, ASkippedRewardedVideoCountsButGrantsNothing) {
    ads_->Outcome = engine::ShowResult::Skipped;
    std::vector<engine::ShowResult> announced;
    auto listener = EventManager::Instance().AddListener<AdsShowDone>(
        EventManager::EventDelegate<AdsShowDone>::Lambda([&](const AdsShowDone& e) { announced.push_back(e.Result); }));
    auto* object = engine::GameObject::Create("FreeGems");
    auto* button = object->AddComponent<engine::Button>();
    auto* ad = object->AddComponent<VantraAdsButton>();
    ad->Currency = CurrencyType::Gems;
    runtime_->Step(kFrame);
    const int gems = currencies_->Gems.Value();
    button->Press();
    Frames(4.0f);
    EXPECT_TRUE(announced.empty());  // the ad still runs
    Frames(1.5f);
    EXPECT_EQ(announced, std::vector<engine::ShowResult>{engine::ShowResult::Skipped});
    EXPECT_TRUE(log_.Contains(engine::LogType::Warning, "The player skipped the video - DO NOT REWARD!"));
    EXPECT_EQ(PrefsHelper::GetInt(AdsManager::AdsCountKey), 1);
    EXPECT_EQ(currencies_->Gems.Value(), gems);

    ads_->Outcome = engine::ShowResult::Finished;
    button->Press();
    Frames(5.5f);
    EXPECT_GT(currencies_->Gems.Value(), gems);
    ad->SetInteractForceDisabled(true);
    runtime_->Step(kFrame);
    EXPECT_FALSE(button->interactable());
    EventManager::Instance().RemoveListener<AdsShowDone>(listener);
}

// Before the timer's alarm a faded call fades out, runs the callback and fades in 0.4 s later; a due
// interstitial that fails leaves the next call due, one that is shown starts the 120 s again.
TEST_F(AdsTest, TheInterstitialTimerSpacesAdsBehindAFade) {
    auto* scene = engine::GameObject::Create("Scene");
    auto* fade = scene->AddComponent<Crossfade>();
    auto* timer = scene->AddComponent<VantraAdsTimer>();
    timer->ImmediateStart = true;
    runtime_->Step(kFrame);
    int ran = 0;
    timer->TryShowAds([&] { ++ran; }, true);
    EXPECT_EQ(ran, 1);
    Frames(0.5f);
    ASSERT_EQ(fade->calls.size(), 2u);
    EXPECT_FLOAT_EQ(fade->calls[0].duration, 0.3f);
    EXPECT_FALSE(fade->calls[1].fade);
    EXPECT_NEAR(fade->calls[1].at - fade->calls[0].at, 0.4f, kFrame);
    EXPECT_TRUE(ads_->Shown().empty());

    Frames(120.0f);
    ASSERT_TRUE(timer->AdsReady());
    ads_->Outcome = engine::ShowResult::Failed;
    timer->TryShowAds([&] { ++ran; }, false);
    Frames(6.0f);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(timer->AdsReady());
    ads_->Outcome = engine::ShowResult::Finished;
    timer->TryShowAds([&] { ++ran; }, false);
    Frames(6.0f);
    EXPECT_EQ(ran, 3);
    EXPECT_FALSE(timer->AdsReady());
    EXPECT_EQ(ads_->Shown().size(), 2u);
}

}  // namespace
}  // namespace mx::test
