// A rider on a bike on a long track, stepped at 50 Hz: 15 bodies (bike body, swing arm, two wheels and
// an 11-bone ragdoll) held by 14 joints (swing-arm hinge with spring, rear axle hinge, front fork
// spring, hips drive and ten ragdoll joints), riding a 2 km triangle-mesh track with bumps and jumps.
// The wheels carry a contact listener, as the riding code's wheel sensors do. Every body is simulated (the
// rider too, as after a crash); the rider's bones meet neither the bike nor the track (layer matrix), the
// throttle is held open and a pitch controller stands in for the rider's balance. A bike that ends on its
// back is set upright where it lies. The same scene is copied into a bare Bullet world (BareBulletScene:
// same bodies, joints, mesh and solver settings, Bullet's own solver and gravity, no engine around it)
// and stepped with the same inputs, so the engine's cost over Bullet is measured side by side (in turns
// of 50 steps, BM_SideBySide, which gives the ratio); both also run with 2, 4 and 8 bikes (ghosts ride
// beside the player), 12 m apart. It prints the time per
// step for each, the ratio, and the time per 60 s race.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "BareBulletScene.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/BodyState.h"

using namespace engine;

namespace {

constexpr float kDt = 0.02f;
constexpr int kRaceSteps = 3000;  // 60 s at 50 Hz
constexpr float kTrackLength = 2000.0f;

float TrackHeight(float x) {
    // Rolling ground with a kicker every 80 m (10 m up to 2.5 m, then 10 m down).
    float y = 0.8f * std::sin(x / 9.0f) + 0.25f * std::sin(x / 2.3f);
    const float r = std::fmod(std::abs(x), 80.0f);
    if (r > 60.0f && r <= 70.0f) y += (r - 60.0f) * 0.25f;
    if (r > 70.0f) y += (80.0f - r) * 0.25f;
    return y;
}

std::shared_ptr<CollisionMesh> TrackMesh() {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> t;
    const float step = 0.5f;
    const int n = static_cast<int>(kTrackLength / step);
    for (int i = 0; i <= n; ++i) {
        const float x = -20.0f + static_cast<float>(i) * step;
        const float y = TrackHeight(x);
        v.emplace_back(x, y, -2.0f);
        v.emplace_back(x, y, 2.0f);
    }
    for (int i = 0; i < n; ++i) {
        const std::uint32_t a = static_cast<std::uint32_t>(2 * i);
        // Faces up: (a, a+1, a+3) and (a, a+3, a+2).
        t.insert(t.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    return std::make_shared<CollisionMesh>("Track", std::move(v), std::move(t));
}

struct WheelSensor : MonoBehaviour {
    bool grounded = false;
    Vector3 lastNormal{0.0f};
    void OnCollisionStay(const Collision& c) override {
        grounded = true;
        if (c.contactCount() > 0) lastNormal = c.contacts().front().normal();
    }
    void OnCollisionExit(const Collision&) override { grounded = false; }
};

constexpr RigidbodyConstraints kPlane = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                                        RigidbodyConstraints::FreezeRotationY;

constexpr int kBikeLayer = 8;
constexpr int kRiderLayer = 9;
constexpr int kWheelLayer = 10;

Rigidbody* Part(GameObject* parent, const char* name, const Vector3& local, float mass, int layer = kRiderLayer) {
    GameObject* go = GameObject::Create(name);
    go->set_layer(layer);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->set_localPosition(local);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->set_mass(mass);
    return rb;
}

void Capsule(Rigidbody* rb, float radius, float height, int direction) {
    auto* c = rb->gameObject()->AddComponent<CapsuleCollider>();
    c->set_radius(radius);
    c->set_height(height);
    c->set_direction(direction);
}

CharacterJoint* Limb(Rigidbody* bone, Rigidbody* to, const Vector3& anchor, const Vector3& axis) {
    auto* j = bone->gameObject()->AddComponent<CharacterJoint>();
    j->set_connectedBody(to);
    j->set_anchor(anchor);
    j->set_axis(axis);
    j->set_swingAxis({0.0f, 0.0f, 1.0f});
    return j;
}

GameObject* BuildVehicle() {
    GameObject* root = GameObject::Create("Vehicle");
    // Bike body.
    GameObject* bikeGo = GameObject::Create("Bike");
    bikeGo->set_layer(kBikeLayer);
    bikeGo->transform()->SetParent(root->transform(), false);
    bikeGo->AddComponent<BoxCollider>()->set_size({0.8f, 0.3f, 0.3f});  // clear of the wheels
    auto* bike = bikeGo->AddComponent<Rigidbody>();
    bike->set_mass(20.0f);
    bike->set_constraints(kPlane);
    // Rear swing arm on a sprung hinge, rear wheel on its axle.
    Rigidbody* arm = Part(root, "SwingArm", {-0.45f, -0.25f, 0.0f}, 3.0f, kBikeLayer);
    arm->gameObject()->AddComponent<BoxCollider>()->set_size({0.6f, 0.08f, 0.1f});
    arm->set_constraints(kPlane);
    auto* armHinge = arm->gameObject()->AddComponent<HingeJoint>();
    armHinge->set_connectedBody(bike);
    armHinge->set_anchor({0.3f, 0.0f, 0.0f});
    armHinge->set_axis({0.0f, 0.0f, 1.0f});
    armHinge->set_useSpring(true);
    armHinge->set_spring(JointSpring{3.0f * 330.0f, 28.0f, 0.0f});
    armHinge->set_useLimits(true);
    armHinge->set_limits(JointLimits{-25.0f, 25.0f});
    auto grip = std::make_shared<PhysicMaterial>("Tyre");
    grip->set_dynamicFriction(1.17f);
    grip->set_staticFriction(1.17f);
    Rigidbody* rear = Part(root, "RearWheel", {-0.75f, -0.3f, 0.0f}, 4.0f, kWheelLayer);
    auto* rearCol = rear->gameObject()->AddComponent<SphereCollider>();
    rearCol->set_radius(0.33f);
    rearCol->set_sharedMaterial(grip);
    rear->set_constraints(kPlane);
    rear->set_maxAngularVelocity(60.0f);
    rear->gameObject()->AddComponent<WheelSensor>();
    auto* axle = rear->gameObject()->AddComponent<HingeJoint>();
    axle->set_connectedBody(arm);
    axle->set_axis({0.0f, 0.0f, 1.0f});
    // Front wheel on a sprung fork.
    Rigidbody* front = Part(root, "FrontWheel", {0.75f, -0.3f, 0.0f}, 4.0f, kWheelLayer);
    auto* frontCol = front->gameObject()->AddComponent<SphereCollider>();
    frontCol->set_radius(0.33f);
    frontCol->set_sharedMaterial(grip);
    front->set_constraints(kPlane);
    front->set_maxAngularVelocity(60.0f);
    front->gameObject()->AddComponent<WheelSensor>();
    auto* fork = front->gameObject()->AddComponent<ConfigurableJoint>();
    fork->set_connectedBody(bike);
    fork->set_xMotion(ConfigurableJointMotion::Locked);
    fork->set_yMotion(ConfigurableJointMotion::Limited);
    fork->set_zMotion(ConfigurableJointMotion::Locked);
    fork->set_angularXMotion(ConfigurableJointMotion::Free);  // the axle: x of the joint is the world z
    fork->set_angularYMotion(ConfigurableJointMotion::Locked);
    fork->set_angularZMotion(ConfigurableJointMotion::Locked);
    fork->set_linearLimit(SoftJointLimit{0.0f});
    fork->set_linearLimitSpring(SoftJointLimitSpring{2.0f * 785.0f, 75.0f});
    fork->set_axis({0.0f, 0.0f, 1.0f});
    fork->set_secondaryAxis({0.0f, 1.0f, 0.0f});

    // Ragdoll rider on a driven hips joint.
    Rigidbody* hips = Part(root, "mixamorig_Hips", {-0.1f, 0.45f, 0.0f}, 6.0f);
    hips->gameObject()->AddComponent<BoxCollider>()->set_size({0.3f, 0.2f, 0.3f});
    auto* seat = hips->gameObject()->AddComponent<ConfigurableJoint>();
    seat->set_connectedBody(bike);
    seat->set_zMotion(ConfigurableJointMotion::Locked);
    for (auto m : {&ConfigurableJoint::set_angularXMotion, &ConfigurableJoint::set_angularYMotion,
                   &ConfigurableJoint::set_angularZMotion})
        (seat->*m)(ConfigurableJointMotion::Locked);
    seat->set_xDrive(JointDrive{2000.0f, 100.0f, Mathf::Infinity});
    seat->set_yDrive(JointDrive{3000.0f, 150.0f, Mathf::Infinity});
    Rigidbody* spine = Part(root, "Spine", {-0.05f, 0.8f, 0.0f}, 7.0f);
    Capsule(spine, 0.15f, 0.5f, 1);
    Rigidbody* head = Part(root, "Head", {0.0f, 1.2f, 0.0f}, 2.5f);
    head->gameObject()->AddComponent<SphereCollider>()->set_radius(0.12f);
    Limb(spine, hips, {0.0f, -0.25f, 0.0f}, {0.0f, 1.0f, 0.0f});
    Limb(head, spine, {0.0f, -0.15f, 0.0f}, {0.0f, 1.0f, 0.0f});
    for (float side : {-1.0f, 1.0f}) {
        Rigidbody* upper = Part(root, side < 0 ? "UpperArmL" : "UpperArmR", {0.1f, 0.9f, 0.22f * side}, 1.2f);
        Capsule(upper, 0.05f, 0.3f, 0);
        Limb(upper, spine, {-0.15f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
        Rigidbody* lower = Part(root, side < 0 ? "ForeArmL" : "ForeArmR", {0.38f, 0.8f, 0.22f * side}, 0.8f);
        Capsule(lower, 0.04f, 0.3f, 0);
        Limb(lower, upper, {-0.15f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
        Rigidbody* thigh = Part(root, side < 0 ? "ThighL" : "ThighR", {0.1f, 0.35f, 0.12f * side}, 3.5f);
        Capsule(thigh, 0.07f, 0.4f, 0);
        Limb(thigh, hips, {-0.2f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
        Rigidbody* calf = Part(root, side < 0 ? "CalfL" : "CalfR", {0.3f, 0.05f, 0.15f * side}, 2.0f);
        Capsule(calf, 0.05f, 0.4f, 1);
        Limb(calf, thigh, {0.0f, 0.2f, 0.0f}, {0.0f, 1.0f, 0.0f});
    }
    return root;
}

constexpr float kBikeSpacing = 12.0f;

struct Bike {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    Rigidbody* rearWheel = nullptr;
};

struct Ride {
    std::unique_ptr<Runtime> rt;
    std::shared_ptr<Template> vehicle;
    std::vector<Bike> bikes;
    PhysicsWorld* world = nullptr;

    explicit Ride(int count = 1) {
        RuntimeSettings s;
        s.logToConsole = false;
        s.fixedDeltaTime = kDt;
        rt = std::make_unique<Runtime>(s);
        Physics::set_autoSimulation(false);
        // The rider sits on the bike and the wheels turn inside the frame: neither touches it. While riding
        // the rider's bones keep off the track too (a limp rider would drag along it).
        Physics::IgnoreLayerCollision(kBikeLayer, kRiderLayer);
        Physics::IgnoreLayerCollision(0, kRiderLayer);
        Physics::IgnoreLayerCollision(kWheelLayer, kRiderLayer);
        Physics::IgnoreLayerCollision(kWheelLayer, kBikeLayer);
        GameObject* track = GameObject::Create("Track");
        track->AddComponent<MeshCollider>()->set_sharedMesh(TrackMesh());
        vehicle = Template::FromBuilder("Vehicle", &BuildVehicle);
        world = PhysicsSystem::Get()->ActiveWorld();
        bikes.resize(static_cast<std::size_t>(count));
        Spawn();
    }

    void Spawn() {
        for (std::size_t i = 0; i < bikes.size(); ++i) Spawn(bikes[i], kBikeSpacing * static_cast<float>(i));
    }
    void Spawn(Bike& b, float x) {
        if (b.root) Object::DestroyImmediate(b.root);
        b.root = Object::Instantiate(*vehicle, {x, TrackHeight(x) + 1.2f, 0.0f}, QuaternionMath::identity());
        b.body = b.root->transform()->Find("Bike")->GetComponent<Rigidbody>();
        b.rearWheel = b.root->transform()->Find("RearWheel")->GetComponent<Rigidbody>();
        world->Sync();
    }

    // One fixed step with the throttle open, as the drive ability does it, and the rider's lean held
    // by a simple pitch controller (the riding code's torques do this job in the game). A bike that ends
    // on its back is put upright again where it lies.
    void Step() {
        for (Bike& b : bikes) {
            b.rearWheel->AddTorque({0.0f, 0.0f, -60.0f * kDt}, ForceMode::Impulse);
            const Vector3 right = b.body->transform()->right();
            const float pitch = std::atan2(right.y, right.x);
            b.body->AddTorque({0.0f, 0.0f, -(400.0f * pitch + 40.0f * b.body->angularVelocity().z)});
        }
        world->Simulate(kDt);
        for (Bike& b : bikes) {
            if (b.body->transform()->up().y < 0.0f) {
                ++crashes;
                Spawn(b, b.body->position().x);
            }
        }
    }
    float Metres() const {
        float m = 0.0f;
        for (const Bike& b : bikes) m += b.body->position().x;
        return m / static_cast<float>(bikes.size());
    }
    int crashes = 0;
};

// The same ride in a bare Bullet world copied from the engine's after its first step, the same inputs
// each step (the throttle as a torque impulse on the rear wheel, the pitch controller as a torque).
struct BareRide {
    Ride source;
    std::unique_ptr<BareBulletScene> scene;
    struct Parts {
        btRigidBody* body;
        btRigidBody* rearWheel;
    };
    std::vector<Parts> bikes;

    explicit BareRide(int count) : source(count) {
        source.Step();
        scene = std::make_unique<BareBulletScene>(source.world->bulletWorld());
        for (const Bike& b : source.bikes)
            bikes.push_back(
                Parts{scene->Copy(b.body->state().body.get()), scene->Copy(b.rearWheel->state().body.get())});
    }
    void Step() {
        bool upsideDown = false;
        for (const Parts& p : bikes) {
            p.rearWheel->applyTorqueImpulse(btVector3(0.0f, 0.0f, -60.0f * kDt));
            const btMatrix3x3& basis = p.body->getWorldTransform().getBasis();
            const float pitch = std::atan2(basis[1][0], basis[0][0]);
            p.body->applyTorque(btVector3(0.0f, 0.0f, -(400.0f * pitch + 40.0f * p.body->getAngularVelocity().z())));
            p.body->activate(true);
            p.rearWheel->activate(true);
            upsideDown = upsideDown || basis[1][1] < 0.0f;
        }
        scene->Step(kDt);
        if (upsideDown) scene->Reset();
    }
};

double g_usPerStep = 0.0;
double g_raceMs = 0.0;
double g_raceMetres = 0.0;
double g_engineUs[9] = {};
double g_bareUs[9] = {};
double g_sideEngineUs[9] = {};
double g_sideBareUs[9] = {};

void BM_PhysicsStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Ride ride(count);
    int steps = 0;
    for (auto _ : state) {
        ride.Step();
        if (++steps % kRaceSteps == 0) {
            state.PauseTiming();
            ride.Spawn();
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = 15.0 * count;
    state.counters["joints"] = static_cast<double>(ride.world->constraintCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_BareBulletStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BareRide ride(count);
    int steps = 0;
    for (auto _ : state) {
        ride.Step();
        if (++steps % kRaceSteps == 0) {
            state.PauseTiming();
            ride.scene->Reset();
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = ride.scene->bodyCount();
    state.counters["joints"] = ride.scene->constraintCount();
}
BENCHMARK(BM_BareBulletStep)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The engine's ride and the bare copy stepped in turns, 50 steps each, so a change of load on the machine
// meets both alike; the ratio of their times is the engine's cost over Bullet.
void BM_SideBySide(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BareRide bare(count);  // one engine per process at a time: the copy's own source is the engine side
    Ride& ride = bare.source;
    double engineSeconds = 0.0;
    double bareSeconds = 0.0;
    long steps = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 50; ++i) ride.Step();
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 50; ++i) bare.Step();
        const auto t2 = std::chrono::steady_clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        steps += 50;
        if (steps % kRaceSteps == 0) {
            state.PauseTiming();
            ride.Spawn();
            bare.scene->Reset();
            state.ResumeTiming();
        }
    }
    const double engineUs = engineSeconds / static_cast<double>(steps) * 1e6;
    const double bareUs = bareSeconds / static_cast<double>(steps) * 1e6;
    state.counters["engine_us"] = engineUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = engineUs / bareUs;
    g_sideEngineUs[count] = engineUs;
    g_sideBareUs[count] = bareUs;
}
BENCHMARK(BM_SideBySide)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A whole 60 s race from the start line: the figure to hold against 0.15 s of CPU.
void BM_Race60s(benchmark::State& state) {
    Ride ride;
    double seconds = 0.0;
    double metres = 0.0;
    int crashes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ride.Spawn();
        ride.crashes = 0;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kRaceSteps; ++i) ride.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        metres += ride.Metres();
        crashes += ride.crashes;
    }
    const double n = static_cast<double>(state.iterations());
    g_raceMs = seconds / n * 1e3;
    g_usPerStep = seconds / (n * kRaceSteps) * 1e6;
    g_raceMetres = metres / n;
    state.counters["us_per_step"] = g_usPerStep;
    state.counters["metres"] = g_raceMetres;
    state.counters["crashes"] = crashes / n;
}
BENCHMARK(BM_Race60s)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Every body's pose and velocities, bit for bit, after a whole race with `count` bikes: a change that
// only makes the step cheaper leaves this as it was (replays must stay byte-identical).
std::uint64_t PoseDigest(int count) {
    Ride ride(count);
    for (int i = 0; i < kRaceSteps; ++i) ride.Step();
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const btVector3& v) {
        for (int k = 0; k < 3; ++k) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v.m_floats[k], sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        }
    };
    const btCollisionObjectArray& objects = ride.world->bulletWorld().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btRigidBody* b = btRigidBody::upcast(objects[i]);
        if (!b) continue;
        const btTransform& t = b->getWorldTransform();
        mix(t.getOrigin());
        for (int r = 0; r < 3; ++r) mix(t.getBasis()[r]);
        mix(b->getLinearVelocity());
        mix(b->getAngularVelocity());
    }
    return h ^ static_cast<std::uint64_t>(ride.crashes);
}

// Picks the per-step times out of the runs for the summary.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string name = r.benchmark_name();
            const double us = r.GetAdjustedCPUTime();
            const auto slash = name.find('/');
            const int count = slash == std::string::npos ? 1 : std::atoi(name.c_str() + slash + 1);
            if (count < 1 || count > 8) continue;
            if (name.rfind("BM_PhysicsStep", 0) == 0) g_engineUs[count] = us;
            if (name.rfind("BM_BareBulletStep", 0) == 0) g_bareUs[count] = us;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Summary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int count : {1, 2, 4, 8}) {
        if (g_sideEngineUs[count] <= 0.0 || g_sideBareUs[count] <= 0.0) continue;
        std::printf(
            "side by side, %d bike%s: engine %.1f us, bare Bullet %.1f us per step, %.2f times bare "
            "(target at most 1.1)\n",
            count, count == 1 ? "" : "s", g_sideEngineUs[count], g_sideBareUs[count],
            g_sideEngineUs[count] / g_sideBareUs[count]);
    }
    for (int count : {1, 2, 4, 8}) {
        if (g_engineUs[count] <= 0.0) continue;
        std::printf("physics, %d bike%s: %.1f us per 50 Hz step", count, count == 1 ? "" : "s", g_engineUs[count]);
        if (g_bareUs[count] > 0.0)
            std::printf(", bare Bullet %.1f us, %.2f times bare (target at most 1.1)", g_bareUs[count],
                        g_engineUs[count] / g_bareUs[count]);
        std::printf("%s\n", count == 1 ? " (target at most 50)" : "");
    }
    if (!std::getenv("MX_BENCH_NO_DIGEST")) {
        for (int count : {1, 8})
            std::printf("physics: pose digest after a 60 s race with %d bike%s: %016llx\n", count,
                        count == 1 ? "" : "s", static_cast<unsigned long long>(PoseDigest(count)));
    }
    if (g_raceMs > 0.0)
        std::printf("physics: a 60 s race %.0f ms of CPU (target under 150), %.0f m ridden\n", g_raceMs, g_raceMetres);
    benchmark::Shutdown();
    return 0;
}
