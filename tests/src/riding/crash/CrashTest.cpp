// The crash of a spawned bike "1975": several sensors in one step, the delayed respawn with its
// cancellations, the respawn zones, the spawn correction's probes, the crash position forgotten on a
// scene load, the template's crash-time parts and the trick-only sensor.
#include <memory>

#include "../RidingTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "src/riding/IRespawnHost.h"
#include "src/riding/OverlapArea.h"
#include "src/riding/SharedEventsHandler.h"
#include "src/riding/crash/CrashCube.h"
#include "src/riding/crash/OverlapAreaChild.h"
#include "src/riding/crash/OverlapAreaController.h"
#include "src/riding/crash/RespawnPoint.h"

using namespace engine;
using namespace mx;
using ridetest::RidingTest;

namespace {

class CountingHost : public IRespawnHost {
public:
    bool WantsRespawn() const override { return wants; }
    void RespawnPlayer() override { ++respawns; }
    bool wants = true;
    int respawns = 0;
};

// A static ground box on the ground layer, its top at `top`, spanning x from `fromX` to `toX`.
GameObject* Ground(float fromX, float toX, float top, float pitchDegrees = 0.0f) {
    GameObject* g = GameObject::Create("Ground");
    g->set_layer(RidingLayers::Ground);
    g->transform()->set_position(Vector3((fromX + toX) * 0.5f, top - 0.5f, 0.0f));
    g->transform()->set_rotation(QuaternionMath::Euler(0.0f, 0.0f, pitchDegrees));
    g->AddComponent<BoxCollider>()->set_size(Vector3(toX - fromX, 1.0f, 6.0f));
    return g;
}

RespawnPoint* Point(float x, float y, float length, bool toLeft) {
    GameObject* go = GameObject::Create("RespawnPoint");
    go->transform()->set_position(Vector3(x, y, 0.0f));
    GameObject* len = GameObject::Create("Length");
    len->transform()->SetParent(go->transform(), false);
    len->transform()->set_localScale(Vector3(length, 1.0f, 1.0f));
    auto* p = go->AddComponent<RespawnPoint>();
    p->_lengthObject = len->transform();
    p->_respawnToLeft = toLeft;
    return p;
}

class Crash : public RidingTest {
protected:
    void SetUp() override {
        RidingTest::SetUp();
        host = std::make_shared<CountingHost>();
        CrashMXController::set_RespawnHost(host);
    }
    // A bike standing on flat ground at x, input open, its crashes counted.
    CoreMX* Ride(float x = 0.0f) {
        Ground(-50.0f, 50.0f, 0.0f);
        CoreMX* c = Spawn({x, 0.05f, 0.0f});
        if (c == nullptr) return nullptr;
        UIGameInputHandler::set_IsInput(true);
        c->AddCrashEvent(Delegate<void()>::Lambda([this] { ++crashes; }));
        return c;
    }
    std::shared_ptr<CountingHost> host;
    int crashes = 0;
};

}  // namespace

TEST_F(Crash, SensorsFiringInTheSameStepGiveOneCrashAndOneRespawn) {
    CoreMX* core = Ride();
    ASSERT_NE(core, nullptr);
    // Two sensors of the bike's group and one stand-alone sphere, all below the ground.
    for (const char* name : {"LowA", "LowB"}) {
        GameObject* s = GameObject::Create(name);
        s->transform()->SetParent(core->transform(), false);
        s->transform()->set_localPosition(Vector3(0.0f, -1.2f, 0.0f));
        s->AddComponent<OverlapAreaChild>()->CastRadius = 0.2f;
    }
    GameObject* alone = GameObject::Create("Alone");
    alone->transform()->SetParent(core->transform(), false);
    alone->transform()->set_localPosition(Vector3(0.3f, -1.2f, 0.0f));
    auto* area = alone->AddComponent<OverlapArea>();
    area->CrashLayers = {"Ground"};
    area->CastRadius = 0.2f;
    Steps(1);
    EXPECT_TRUE(core->IsCrash());
    EXPECT_TRUE(core->GetComponent<OverlapAreaController>()->isOverlaped);
    EXPECT_TRUE(area->Overlaped);
    Steps(150);  // 3 s
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(host->respawns, 1);
}

TEST_F(Crash, TheRespawnComesTwoSecondsLaterUnlessTheRaceRestartsOrTheHostDeclines) {
    CoreMX* core = Ride();
    ASSERT_NE(core, nullptr);
    Steps(1);
    core->_crash->DoCrash();
    EXPECT_TRUE(log->Contains("OnCrashed"));
    EXPECT_TRUE(CrashMXController::HasLatestCrashPosition);
    Steps(95);  // 1.9 s
    EXPECT_EQ(host->respawns, 0);
    Steps(10);
    EXPECT_EQ(host->respawns, 1);

    // A second vehicle crashes; the race restarts within the two seconds.
    CoreMX* second = Spawn({5.0f, 0.05f, 0.0f});
    ASSERT_NE(second, nullptr);
    Steps(1);
    second->_crash->DoCrash();
    Steps(50);
    CrashMXController::NotifyRaceRestarted();
    EXPECT_TRUE(log->Contains("IS INVOKING 3: True"));
    EXPECT_FALSE(CrashMXController::HasLatestCrashPosition);
    Steps(100);
    EXPECT_EQ(host->respawns, 1);

    // A host that wants no respawn (the end of a countdown run) gets none.
    host->wants = false;
    CoreMX* third = Spawn({10.0f, 0.05f, 0.0f});
    ASSERT_NE(third, nullptr);
    Steps(1);
    third->_crash->DoCrash();
    EXPECT_FALSE(third->_crash->IsInvoking("RespawnDelayed"));
    // Nor does a rider who has finished.
    host->wants = true;
    CoreMX* finished = Spawn({15.0f, 0.05f, 0.0f});
    ASSERT_NE(finished, nullptr);
    finished->set_IsFinished(true);
    Steps(1);
    finished->_crash->DoCrash();
    Steps(150);
    EXPECT_EQ(host->respawns, 1);
}

TEST_F(Crash, SettlingAndThePendingRespawnEndQuietlyWhenTheVehicleOrTheLevelGoesAway) {
    CoreMX* core = Ride();
    ASSERT_NE(core, nullptr);
    Steps(1);
    core->_crash->DoCrash();
    Steps(25);
    ASSERT_TRUE(core->_crash->need_to_set_drag);  // still settling
    Object::Destroy(core->transform()->root()->gameObject());
    Steps(150);
    EXPECT_EQ(host->respawns, 0);
    EXPECT_EQ(log->Count(LogType::Error), 0);

    // The level goes away while the respawn waits: the crash only logs that nobody respawns.
    CoreMX* next = Spawn({5.0f, 0.05f, 0.0f});
    ASSERT_NE(next, nullptr);
    Steps(1);
    next->_crash->DoCrash();
    Steps(50);
    host.reset();
    Steps(100);
    EXPECT_TRUE(log->Contains("Crash: no level to respawn the rider"));
    EXPECT_EQ(log->Count(LogType::Error), 0);
    // Settled: the bike's bodies froze once the body's drag reached 5 (2 per second: 2.5 s).
    EXPECT_FALSE(next->_crash->need_to_set_drag);
    EXPECT_TRUE(next->rigidBody->isKinematic());
}

TEST(RespawnZone, CoversTheStretchBeforeOrAfterThePointUpToItsLength) {
    RuntimeSettings s;
    s.logToConsole = false;
    Runtime rt(s);
    struct Case {
        bool toLeft;
        float crashX;
        bool covered;
    };
    // A point at x 10 with a zone of 5.
    const Case cases[] = {
        {false, 7.0f, true},   {false, 5.0f, true},    // the far edge is in
        {false, 4.9f, false},  {false, 10.0f, false},  // at the point itself: d = 0
        {false, 11.0f, false}, {true, 13.0f, true},   {true, 15.0f, true},
        {true, 15.1f, false},  {true, 10.0f, false},  {true, 9.0f, false},
    };
    for (const Case& c : cases) {
        RespawnPoint* p = Point(10.0f, 0.0f, 5.0f, c.toLeft);
        EXPECT_EQ(p->Covers(c.crashX), c.covered) << "toLeft " << c.toLeft << ", crash at " << c.crashX;
        Object::DestroyImmediate(p->gameObject());
    }
}

TEST_F(Crash, ACoveredCrashStoresThePointsPlaceAndAnUncoveredOneItsOwn) {
    Point(-20.0f, 0.0f, 5.0f, false);  // does not reach the crash
    Point(3.0f, 1.5f, 5.0f, false);    // covers (-2, 3]
    CoreMX* core = Ride(0.0f);
    ASSERT_NE(core, nullptr);
    Steps(1);
    core->_crash->DoCrash();
    const Vector3 at = CrashMXController::LatestCrashPosition;
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, 1.5f);
    EXPECT_FLOAT_EQ(at.z, core->transform()->position().z);

    CoreMX* far = Spawn({30.0f, 0.05f, 0.0f});
    ASSERT_NE(far, nullptr);
    Steps(1);
    far->_crash->DoCrash();
    EXPECT_NEAR(CrashMXController::LatestCrashPosition.x, far->transform()->position().x, 1e-4f);
}

TEST_F(Crash, TheSpawnCorrectionPutsTheRoot2Point5AboveTheHighestGroundUnderItsProbes) {
    CoreMX* core = Spawn({0.0f, 20.0f, 0.0f});
    ASSERT_NE(core, nullptr);
    Transform* root = core->transform()->parent();
    auto correctAt = [&](const Vector3& crash) {
        CrashMXController::LatestCrashPosition = crash;
        CrashMXController::HasLatestCrashPosition = true;
        core->SpawnCorrection();
        return root->position();
    };
    // Nothing stored: the vehicle stays where it was built.
    CrashMXController::ClearLatestCrashPosition();
    core->SpawnCorrection();
    EXPECT_FLOAT_EQ(root->position().y, 20.0f);

    // A slope rising 20 degrees with x: the probe at x + 1.25 finds the highest ground.
    const float a = 20.0f * Mathf::Deg2Rad;
    GameObject* slope = Ground(-10.0f, 10.0f, 0.0f, 20.0f);
    auto slopeAt = [a](float x) {
        return std::tan(a) * x + 0.5f * (1.0f / std::cos(a) - 1.0f);
    };  // box tilted about its centre
    Vector3 r = correctAt({0.0f, 0.2f, 0.0f});
    EXPECT_NEAR(r.x, 0.0f, 1e-4f);
    EXPECT_NEAR(r.y, slopeAt(1.25f) + 2.5f, 2e-3f);
    Object::DestroyImmediate(slope);

    // Over a gap whose far lip only the first probe (x - 0.75) reaches.
    GameObject* lip = Ground(-5.0f, -0.6f, 1.0f);
    r = correctAt({0.0f, 1.2f, 0.0f});
    EXPECT_NEAR(r.y, 1.0f + 2.5f, 1e-3f);
    Object::DestroyImmediate(lip);

    // No ground under any probe: 1 above the crash.
    r = correctAt({0.0f, 1.2f, 0.0f});
    EXPECT_NEAR(r.y, 2.2f, 1e-4f);
}

TEST_F(Crash, ASceneLoadForgetsTheCrashPosition) {
    CoreMX* core = Ride();
    ASSERT_NE(core, nullptr);
    Steps(1);
    core->_crash->DoCrash();
    ASSERT_TRUE(CrashMXController::HasLatestCrashPosition);
    SceneManager::RegisterScene("NextScene", [](Scene) {});
    SceneManager::LoadScene("NextScene");
    Steps(1);
    EXPECT_FALSE(CrashMXController::HasLatestCrashPosition);
    // A vehicle spawned there is not moved to the old crash.
    CoreMX* next = Spawn({-7.0f, 3.0f, 0.0f});
    ASSERT_NE(next, nullptr);
    next->SpawnCorrection();
    EXPECT_FLOAT_EQ(next->transform()->parent()->position().x, -7.0f);
}

TEST_F(Crash, TheCrashSwitchesOnTheGuardCollidersAndTipsTheBikeOver) {
    CoreMX* core = Ride();
    ASSERT_NE(core, nullptr);
    Transform* guard = core->transform()->Find("CrashGuard");
    ASSERT_NE(guard, nullptr);
    BoxCollider* box = guard->GetComponent<BoxCollider>();
    Steps(1);
    EXPECT_FALSE(box->enabled());
    core->_crash->DoCrash();
    EXPECT_TRUE(box->enabled());
    Steps(150);
    const Vector3 up = core->rigidBody->rotation() * Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_GT(std::abs(up.z), 0.5f);  // lying on its side, out of the track plane

    // A crash cube's box is switched on at start.
    GameObject* cube = GameObject::Create("Cube");
    BoxCollider* cubeBox = cube->AddComponent<BoxCollider>();
    cubeBox->set_enabled(false);
    cube->AddComponent<CrashCube>();
    Steps(1);
    EXPECT_TRUE(cubeBox->enabled());
}

TEST_F(Crash, TheTrickSensorWatchesOnlyWhileATrickRuns) {
    CoreMX* core = Ride();
    ASSERT_NE(core, nullptr);
    Transform* t = core->transform()->Find("TrickSensor");
    ASSERT_NE(t, nullptr);
    OverlapAreaChild* sensor = t->GetComponent<OverlapAreaChild>();
    EXPECT_FALSE(sensor->enabled());
    SharedEventsHandler::Broadcast(core->gameObject(), SharedEventsHandler::Notification::StartTrick);
    EXPECT_TRUE(sensor->enabled());
    // The head sensor is no trick sensor: it never switches.
    OverlapAreaChild* head =
        core->_crash->Animator->transform()->Find("Pelvis/Torso/Head")->GetComponent<OverlapAreaChild>();
    ASSERT_NE(head, nullptr);
    SharedEventsHandler::Broadcast(core->gameObject(), SharedEventsHandler::Notification::EndTrick);
    EXPECT_FALSE(sensor->enabled());
    EXPECT_TRUE(head->enabled());
}
