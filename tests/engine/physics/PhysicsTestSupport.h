/*
 * Gives each physics test its own world and a way to read back what happened in it. SetUp builds
 * the log capture and then the runtime, the builders put bodies into that runtime, and Steps moves
 * it forward. A Recorder added to an object turns the physics callbacks into a list, which the
 * test searches with Count and Last after stepping. The builders hand out raw pointers that the
 * test does not own or delete.
 */
#pragma once
// Shared fixture of the physics tests: a fresh headless Runtime per test (one fixed step per frame),
// builders for common bodies and a behaviour that records the physics messages it receives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace phystest {

// Used both as the runtime's frame delta and as the argument of RunFrames, so the two agree;
// Steps(50) is one simulated second.
constexpr float kDt = 0.02f;

// Records every physics message with what came with it.
class Recorder : public engine::MonoBehaviour {
public:
    // What is filled depends on the message: collisions set other and one normal per contact,
    // triggers set other alone, and a joint break sets force and leaves other null.
    struct Entry {
        std::string what;
        engine::Collider* other = nullptr;
        std::vector<engine::Vector3> normals;
        float force = 0.0f;
    };
    void OnCollisionEnter(const engine::Collision& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider& c) override { entries.push_back({"TriggerEnter", &c, {}, 0.0f}); }
    void OnTriggerStay(engine::Collider& c) override { entries.push_back({"TriggerStay", &c, {}, 0.0f}); }
    void OnTriggerExit(engine::Collider& c) override { entries.push_back({"TriggerExit", &c, {}, 0.0f}); }
    void OnJointBreak(float f) override { entries.push_back({"JointBreak", nullptr, {}, f}); }

    // The name must equal one of the strings pushed above exactly; an unknown name simply counts
    // 0.
    int Count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : entries) n += e.what == what ? 1 : 0;
        return n;
    }
    // Searches from the newest entry back and gives null if there is none. The pointer goes into
    // the vector, so do not keep it across further steps: the next recorded message may
    // reallocate.
    const Entry* Last(const std::string& what) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->what == what) return &*it;
        return nullptr;
    }
    std::vector<Entry> entries;

private:
    // Copies the normals out, so an entry does not depend on the Collision once the callback has
    // returned.
    void Add(const char* what, const engine::Collision& c) {
        Entry e{what, c.collider(), {}, 0.0f};
        for (const engine::ContactPoint& p : c.contacts()) e.normals.push_back(p.normal());
        entries.push_back(std::move(e));
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeSettings s;
        s.logToConsole = false;
        s.persistentDataPath = ::testing::TempDir() + "mx_physics_persistent";
        s.frameDeltaTime = kDt;
        // The capture is made before the runtime and dropped after it, so it spans the runtime's
        // whole life.
        log = std::make_unique<engine::LogCapture>();
        rt = std::make_unique<engine::Runtime>(s);
    }
    void TearDown() override {
        rt.reset();
        log.reset();
    }

    // Frames of one fixed step each.
    void Steps(int n) { rt->RunFrames(n, kDt); }

    // A static box whose top face is at y = top.
    engine::BoxCollider* Ground(float top = 0.0f, const engine::Vector3& size = {40.0f, 1.0f, 40.0f}) {
        engine::GameObject* go = engine::GameObject::Create("Ground");
        // The position is the box's centre, hence half the height below top: top = 0 with height 1
        // puts it at y = -0.5.
        go->transform()->set_position({0.0f, top - size.y * 0.5f, 0.0f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->set_size(size);
        return box;
    }

    engine::Rigidbody* Ball(const engine::Vector3& pos, float radius = 0.5f, float mass = 1.0f,
                            const std::string& name = "Ball") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->set_position(pos);
        go->AddComponent<engine::SphereCollider>()->set_radius(radius);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->set_mass(mass);
        return rb;
    }

    // The size is in full edge lengths, so a unit crate resting on Ground() has its centre at y =
    // 0.5.
    engine::Rigidbody* Crate(const engine::Vector3& pos, const engine::Vector3& size = {1.0f, 1.0f, 1.0f},
                             float mass = 1.0f) {
        engine::GameObject* go = engine::GameObject::Create("Crate");
        go->transform()->set_position(pos);
        go->AddComponent<engine::BoxCollider>()->set_size(size);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->set_mass(mass);
        return rb;
    }

    // Declared before rt, so plain member destruction also takes the runtime down first.
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Runtime> rt;
};

}  // namespace phystest
