// The finish volume and the end point start the level's finish step once per race and re-arm on a
// new rider; the lap counter splits the way from the start to the end point into the level's laps.
#include "src/race/finish/EndPoint.h"
#include "src/race/finish/FinishTrigger.h"
#include "src/race/finish/LapCounter.h"
#include "src/race/finish/ViewLapCounter.h"
#include "tests/src/race/RaceFixture.h"

namespace mx::test {
namespace {

class FinishLapsTest : public RaceFixture {
protected:
    void RiderAt(float x) { level.rider->transform()->set_position({x, 0.0f, 0.0f}); }
    EndPoint* EndAt(float x) {
        engine::GameObject* end = engine::GameObject::Create("EndPoint");
        end->transform()->set_position({x, 0.0f, 0.0f});
        return end->AddComponent<EndPoint>();
    }
};

TEST_F(FinishLapsTest, LapsAreCountedAtTheirFractionsOfTheWayToTheEndPoint) {
    Series(1);  // three laps
    EndAt(30.0f);
    engine::GameObject* hud = engine::GameObject::Create("LapView");
    auto* view = hud->AddComponent<ViewLapCounter>();
    view->TextMPLap = hud->AddComponent<engine::Text>();
    view->TrackProgress = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
    auto* laps = engine::GameObject::Create("Laps")->AddComponent<LapCounter>();
    Frames(1);  // Start listens to the level
    level.InstantiatePlayer();
    level.complete = true;  // only the laps are watched here
    struct Case {
        float x;
        int lap;
    };
    for (const Case c : {Case{0.0f, 1}, Case{9.9f, 1}, Case{10.1f, 2}, Case{19.9f, 2}, Case{20.1f, 3}, Case{30.0f, 3},
                         Case{45.0f, 3}}) {
        RiderAt(c.x);
        Frames(1);
        EXPECT_EQ(laps->currentLap, c.lap) << "x " << c.x;
        EXPECT_EQ(view->TextMPLap->text(), "<color=#ffa600>" + std::to_string(c.lap) + " / <color=#b3b3b3>3")
            << "x " << c.x;
    }
    EXPECT_FLOAT_EQ(laps->trackProgress, 1.0f);
    EXPECT_FLOAT_EQ(view->TrackProgress->fillAmount(), 0.64f);
    level.prepare.Invoke();
    EXPECT_EQ(laps->currentLap, 0);
    EXPECT_EQ(laps->trackProgress, 0.0f);
}

TEST_F(FinishLapsTest, WithoutAnEndPointTheLapStaysTheFirst) {
    Series(1);
    auto* laps = engine::GameObject::Create("Laps")->AddComponent<LapCounter>();
    Frames(1);
    level.InstantiatePlayer();
    RiderAt(500.0f);
    Frames(1);
    EXPECT_EQ(laps->currentLap, 1);
    EXPECT_EQ(laps->trackProgress, 0.0f);
}

TEST_F(FinishLapsTest, TheFinishVolumeIsReArmedByASpawnDuringItsDelay) {
    auto* trigger = engine::GameObject::Create("Finish")->AddComponent<FinishTrigger>();
    trigger->FinishDelay = 0.5f;
    Frames(1);
    level.InstantiatePlayer();
    // A crash on the line and its respawn within the delay: the earlier touch does not finish.
    trigger->StartCoroutine(trigger->CheckFinish());
    Frames(8);
    level.InstantiatePlayer();
    Frames(64);
    EXPECT_EQ(level.finishes, 0);
    // A crashed rider touching the volume does not finish either.
    level.core->crashed = true;
    trigger->StartCoroutine(trigger->CheckFinish());
    Frames(64);
    EXPECT_EQ(level.finishes, 0);
    // Several colliders of one rider start one check; a touch after the finish changes nothing.
    level.core->crashed = false;
    trigger->StartCoroutine(trigger->CheckFinish());
    trigger->StartCoroutine(trigger->CheckFinish());
    Frames(64);
    EXPECT_EQ(level.finishes, 1);
    trigger->StartCoroutine(trigger->CheckFinish());
    Frames(64);
    EXPECT_EQ(level.finishes, 1);
}

TEST_F(FinishLapsTest, TheEndPointFiresOnceAndReArmsWhenTheRiderIsBehindIt) {
    EndPoint* end = EndAt(10.0f);
    level.InstantiatePlayer();
    RiderAt(11.0f);
    Frames(3);
    EXPECT_EQ(level.finishes, 1);
    EXPECT_FALSE(end->isActive);
    // The next race: a new rider at the start re-arms it.
    level.complete = false;
    level.InstantiatePlayer();
    RiderAt(12.0f);
    Frames(3);
    EXPECT_EQ(level.finishes, 1) << "not re-armed while the rider stays beyond it";
    RiderAt(0.0f);
    Frames(1);
    EXPECT_TRUE(end->isActive);
    RiderAt(10.5f);
    Frames(1);
    EXPECT_EQ(level.finishes, 2);
    // Laps move the end point by whole lap lengths and back.
    end->SetLapsXOffset(3.0f, 100.0f);
    EXPECT_FLOAT_EQ(end->transform()->position().x, 210.0f);
    end->ResetXPosition();
    EXPECT_FLOAT_EQ(end->transform()->position().x, 10.0f);
}

}  // namespace
}  // namespace mx::test
