/*
 * Loads a side-on track description, answers questions about its surface and builds its colliders.
 * The static accessors and Build all go through Current, which finds or creates the track system
 * of the running engine and fills it by way of Read. Read checks the whole description before it
 * stores a thing, so the other methods can rely on a sorted profile and positive sizes. The
 * surface queries and the built mesh use the same points, which keeps HeightAt in step with the
 * ground that bodies touch.
 */
#include "src/riding/TestTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "src/riding/RidingContent.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/crash/FoamPitTrigger.h"
#include "src/riding/crash/RespawnPoint.h"

namespace mx {

using engine::Vector2;
using engine::Vector3;
using json = nlohmann::json;

namespace {

// Writes to out on success only, so a refused value leaves the caller's default as it was.
bool Number(const json& j, float& out) {
    if (!j.is_number()) return false;
    const float v = j.get<float>();
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

bool TestTrack::Read(const json& d, std::string* why) {
    auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (!d.is_object()) return fail("not a JSON object");
    std::vector<Vector2> profile;
    if (!d.contains("profile") || !d["profile"].is_array()) return fail("no \"profile\" list of points");
    for (const json& p : d["profile"]) {
        Vector2 v;
        if (!p.is_array() || p.size() != 2 || !Number(p[0], v.x) || !Number(p[1], v.y))
            return fail("a profile point is not two finite numbers");
        // Written as a negated "greater than" so that equal x is refused too. HeightAt and SlopeAt
        // search by x and divide by or measure the gap between neighbours, so vertical steps and
        // backward points cannot be allowed in.
        if (!profile.empty() && !(v.x > profile.back().x)) return fail("the profile's x does not rise");
        profile.push_back(v);
    }
    if (profile.size() < 2) return fail("the profile needs two points or more");
    // An absent optional value keeps its default, but one that is present and bad rejects the
    // whole track.
    float halfWidth = 3.0f;
    if (d.contains("halfWidth") && (!Number(d["halfWidth"], halfWidth) || !(halfWidth > 0.0f)))
        return fail("\"halfWidth\" must be a positive number");
    float friction = 1.0f;
    if (d.contains("friction") && (!Number(d["friction"], friction) || friction < 0.0f))
        return fail("\"friction\" must be 0 or more");
    Vector3 spawn(0.0f, 0.05f, 0.0f);
    if (d.contains("spawn")) {
        const json& s = d["spawn"];
        if (!s.is_array() || s.size() != 2 || !Number(s[0], spawn.x) || !Number(s[1], spawn.y))
            return fail("\"spawn\" must be two numbers (x, y)");
    }
    std::map<std::string, float> marks;
    if (d.contains("marks") && d["marks"].is_object()) {
        for (auto it = d["marks"].begin(); it != d["marks"].end(); ++it) {
            float v = 0.0f;
            if (!Number(it.value(), v)) return fail("mark \"" + it.key() + "\" is not a number");
            marks[it.key()] = v;
        }
    }
    std::vector<RespawnZone> zones;
    if (d.contains("respawnPoints")) {
        if (!d["respawnPoints"].is_array()) return fail("\"respawnPoints\" must be a list");
        for (const json& z : d["respawnPoints"]) {
            RespawnZone zone;
            // Each contains() must come before its lookup: the JSON is const here, and indexing a
            // const object by a key it lacks is not allowed.
            if (!z.is_object() || !z.contains("x") || !Number(z["x"], zone.x) || !z.contains("length") ||
                !Number(z["length"], zone.length) || !(zone.length > 0.0f))
                return fail("a respawn point needs a finite \"x\" and a positive \"length\"");
            zone.toLeft = z.value("toLeft", false);
            zones.push_back(zone);
        }
    }
    std::vector<FoamPit> pits;
    if (d.contains("foamPits")) {
        if (!d["foamPits"].is_array()) return fail("\"foamPits\" must be a list");
        for (const json& f : d["foamPits"]) {
            FoamPit pit;
            if (!f.is_object() || !f.contains("from") || !Number(f["from"], pit.fromX) || !f.contains("to") ||
                !Number(f["to"], pit.toX) || !(pit.toX > pit.fromX) || !f.contains("height") ||
                !Number(f["height"], pit.height) || !(pit.height > 0.0f))
                return fail("a foam pit needs \"from\" below \"to\" and a positive \"height\"");
            pits.push_back(pit);
        }
    }
    // Everything above went into locals, so a failed Read leaves the members untouched and loaded_
    // as it was; from here on nothing can be refused.
    profile_ = std::move(profile);
    marks_ = std::move(marks);
    respawnZones_ = std::move(zones);
    foamPits_ = std::move(pits);
    halfWidth_ = halfWidth;
    friction_ = friction;
    spawn_ = spawn;
    loaded_ = true;
    return true;
}

// Finds the track of the running engine or loads it on first use. Without a Runtime it answers
// with a shared, never loaded track, so the accessors still return their fallback values.
const TestTrack& TestTrack::Current() {
    static const TestTrack kNone;
    engine::Runtime* rt = engine::Runtime::Current();
    if (rt == nullptr) return kNone;
    if (TestTrack* found = rt->FindSystem<TestTrack>()) return *found;
    // The system is created before the content is read and stays even if reading fails. Later
    // calls then find it at once, so a broken file is neither read again nor reported again.
    TestTrack& track = rt->GetSystem<TestTrack>();
    std::string why;
    const json description = RidingContent::TestTrack();
    // A null description was already reported by ReadJson; only a refusal by Read needs a line
    // here.
    if (!description.is_null() && !track.Read(description, &why))
        engine::Debug::LogError(std::string("TestTrack: \"") + RidingContent::TestTrackAsset + "\" " + why);
    return track;
}

// An unknown name gives 0, the same answer as a mark placed at x = 0, so the result alone does not
// show whether the mark exists.
float TestTrack::Mark(const std::string& name) {
    const TestTrack& t = Current();
    auto it = t.marks_.find(name);
    return it == t.marks_.end() ? 0.0f : it->second;
}
// The profile rises in x, so its first and last points are the ends of the track.
float TestTrack::StartX() {
    const TestTrack& t = Current();
    return t.profile_.empty() ? 0.0f : t.profile_.front().x;
}
float TestTrack::EndX() {
    const TestTrack& t = Current();
    return t.profile_.empty() ? 0.0f : t.profile_.back().x;
}
float TestTrack::KickerStartX() {
    return Mark("kickerStart");
}
float TestTrack::KickerLipX() {
    return Mark("kickerLip");
}
float TestTrack::LandingStartX() {
    return Mark("landingStart");
}
float TestTrack::SlopeEndX() {
    return Mark("slopeEnd");
}
// Unlike the marks, this and the friction do not fall to 0 without a loaded track: they keep the
// member defaults, 3 and 1.
float TestTrack::HalfWidth() {
    return Current().halfWidth_;
}
float TestTrack::GroundFriction() {
    return Current().friction_;
}
std::vector<Vector2> TestTrack::Profile() {
    return Current().profile_;
}

// Interpolates between the two profile points around x and holds the end heights beyond them. With
// points (10, 0) and (14, 2), x = 12 gives t = 0.5 and a height of 1.
float TestTrack::HeightAt(float x) {
    const std::vector<Vector2>& p = Current().profile_;
    if (p.empty()) return 0.0f;
    if (x <= p.front().x) return p.front().y;
    // Finds the first point at or past x. The early return above has dealt with x at or before the
    // first point, so the iterator is never begin() and stepping back one below is valid.
    auto it = std::lower_bound(p.begin(), p.end(), x, [](const Vector2& a, float v) { return a.x < v; });
    if (it == p.end()) return p.back().y;
    const Vector2& b = *it;
    const Vector2& a = *(it - 1);
    const float t = (x - a.x) / std::max(b.x - a.x, 1e-6f);
    return a.y + (b.y - a.y) * t;
}

float TestTrack::SlopeAt(float x) {
    const std::vector<Vector2>& p = Current().profile_;
    if (p.size() < 2) return 0.0f;
    // At a point shared by two segments the search stops on that point, so the slope is that of
    // the segment on its left.
    auto it = std::lower_bound(p.begin(), p.end(), x, [](const Vector2& a, float v) { return a.x < v; });
    // At or before the first point there is no segment to the left, so the first one is used; past
    // the last point the slope is 0. A segment from (10, 0) to (14, 4) gives 45 degrees.
    if (it == p.begin()) ++it;
    if (it == p.end()) return 0.0f;
    const Vector2& b = *it;
    const Vector2& a = *(it - 1);
    return std::atan2(b.y - a.y, b.x - a.x) * engine::Mathf::Rad2Deg;
}

Vector3 TestTrack::SpawnPosition() {
    return Current().spawn_;
}

std::vector<TestTrack::RespawnZone> TestTrack::RespawnZones() {
    return Current().respawnZones_;
}

std::vector<TestTrack::FoamPit> TestTrack::FoamPits() {
    return Current().foamPits_;
}

engine::GameObject* TestTrack::Build() {
    // Comes before the track's objects are made, so the layer matrix is already set when their
    // colliders appear.
    RidingLayers::Install();
    const TestTrack& t = Current();
    if (!t.loaded_) {
        engine::Debug::LogError("TestTrack: no track to build");
        return nullptr;
    }
    const std::vector<Vector2>& profile = t.profile_;
    // Two rows of vertices (z = -w and z = +w), two triangles per segment, wound to face up.
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    vertices.reserve(profile.size() * 2);
    for (const Vector2& p : profile) {
        vertices.emplace_back(p.x, p.y, -t.halfWidth_);
        vertices.emplace_back(p.x, p.y, t.halfWidth_);
    }
    // Vertices come in pairs, so neighbouring segments share a pair: segment 0 uses 0 to 3 and
    // segment 1 uses 2 to 5. For a, b, c the cross product (b - a) x (c - a) points to +y.
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        const std::uint32_t a = 2 * i;      // near, left
        const std::uint32_t b = 2 * i + 1;  // far, left
        const std::uint32_t c = 2 * i + 2;  // near, right
        const std::uint32_t d = 2 * i + 3;  // far, right
        triangles.insert(triangles.end(), {a, b, c, c, b, d});
    }
    auto mesh = std::make_shared<engine::CollisionMesh>("TestTrackGround", std::move(vertices), std::move(triangles));
    auto material = std::make_shared<engine::PhysicMaterial>("TestTrackDirt");
    material->set_dynamicFriction(t.friction_);
    material->set_staticFriction(t.friction_);

    engine::GameObject* track = engine::GameObject::Create("TestTrack");
    track->set_layer(RidingLayers::Ground);
    auto* collider = track->AddComponent<engine::MeshCollider>();
    collider->set_sharedMesh(mesh);
    collider->set_sharedMaterial(material);

    for (const RespawnZone& zone : t.respawnZones_) {
        engine::GameObject* marker = engine::GameObject::Create("RespawnPoint");
        marker->transform()->SetParent(track->transform(), false);
        marker->transform()->set_position(Vector3(zone.x, HeightAt(zone.x), 0.0f));
        engine::GameObject* length = engine::GameObject::Create("Length");
        length->transform()->SetParent(marker->transform(), false);
        // The zone's length is carried as the x scale of this child, which the respawn point is
        // given as its _lengthObject.
        length->transform()->set_localScale(Vector3(zone.length, 1.0f, 1.0f));
        auto* point = marker->AddComponent<RespawnPoint>();
        point->_lengthObject = length->transform();
        point->_respawnToLeft = zone.toLeft;
    }
    for (const FoamPit& pit : t.foamPits_) {
        const float mid = 0.5f * (pit.fromX + pit.toX);
        engine::GameObject* foam = engine::GameObject::Create("FoamPit");
        foam->transform()->SetParent(track->transform(), false);
        // Raised by half the height so that the box stands on the ground at its middle. A pit from
        // 40 to 50 with height 2 is centred at x = 45, 1 above the ground there, and is 10 long.
        foam->transform()->set_position(Vector3(mid, HeightAt(mid) + 0.5f * pit.height, 0.0f));
        auto* volume = foam->AddComponent<engine::BoxCollider>();
        volume->set_size(Vector3(pit.toX - pit.fromX, pit.height, 2.0f * t.halfWidth_));
        volume->set_isTrigger(true);
        engine::GameObject* splash = engine::GameObject::Create("Splash");
        splash->transform()->SetParent(foam->transform(), false);
        splash->SetActive(false);
        auto* trigger = foam->AddComponent<FoamPitTrigger>();
        trigger->Particle = splash->transform();
        // A mask with the one bit of the bike layer, 1 << 9 = 512, so the rider's layer is not in
        // it.
        trigger->TriggerLayers = 1 << RidingLayers::Bike;
    }
    return track;
}

void TestTrack::RegisterScene() {
    // The result can be dropped because Build logs its own failure; the scene is then left without
    // a track.
    engine::SceneManager::RegisterScene(SceneName, [](engine::Scene) { Build(); });
}

}  // namespace mx
