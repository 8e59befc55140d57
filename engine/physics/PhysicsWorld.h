#pragma once
// PhysicsWorld: the Bullet world of one scene. Components register while they are enabled; changes
// are gathered and applied before each step and before each query. A step (Simulate):
//   1. apply pending changes: attachments of colliders to bodies, shapes, layers, teleports, joints;
//   2. integrate gravity, gathered forces, drag and the angular speed cap into the velocities;
//   3. one Bullet step (contacts, joints, integration);
//   4. write body poses to their transforms;
//   5. break overloaded joints (OnJointBreak), then deliver contact and trigger messages.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btContactSolverInfo;
class btRigidBody;
class btCollisionObject;
class btPersistentManifold;
class btDiscreteDynamicsWorld;

namespace engine {

class PhysicsSystem;
class Rigidbody;
class Collider;
class Joint;
class MonoBehaviour;
class ContactPoint;

namespace detail {
class DynamicsWorld;
class BroadphaseFilter;
}  // namespace detail

class PhysicsWorld {
public:
    PhysicsWorld(PhysicsSystem& system, int sceneHandle);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsSystem& system() const { return system_; }
    int sceneHandle() const { return sceneHandle_; }
    bool empty() const { return bodies_.empty() && colliders_.empty() && joints_.empty(); }
    std::uint64_t stepCount() const { return stepCount_; }
    // What Bullet holds right now (diagnostics and tests).
    int collisionObjectCount() const;
    int constraintCount() const;
    int overlappingPairCount() const;  // broadphase pairs
    int touchingPairCount() const;     // narrow-phase manifolds with contact points
    // The Bullet world underneath, for benchmarks that hold a bare Bullet scene against this one.
    const btDiscreteDynamicsWorld& bulletWorld() const;

    void Simulate(float dt);
    // Applies every pending change (the step does this first; so does Physics::SyncTransforms).
    void Sync();
    // What queries apply first: structural changes, and transform moves only with autoSyncTransforms.
    void SyncForQuery();

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction q);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction q);
    std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask,
                                         QueryTriggerInteraction q, bool firstOnly);

    // Rendering interpolation of bodies that ask for it (alpha 0..1 past the last step).
    void InterpolatePoses(float alpha);
    void RestorePoses();

    // --- registration by the components ---
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    void MarkAttachmentsDirty() { attachmentsDirty_ = true; }
    void EnsureAttachments() {
        if (attachmentsDirty_) ResolveAttachments();
    }
    void MarkFiltersDirty() { filtersDirty_ = true; }
    void MarkStructureDirty() { structureDirty_ = true; }
    // Kinematic state, mass or freeze flags of a body changed.
    void OnBodyPropertiesChanged(Rigidbody& rb);
    // Makes sure a body's Bullet state reflects its colliders (for getters such as centerOfMass).
    void EnsureBodyBuilt(Rigidbody& rb);
    // Moves a body to the pose of its transform at once.
    void TeleportToTransform(Rigidbody& rb);

    // Called from inside the Bullet step, after collision detection and before the solver.
    void BeforeSolve(btContactSolverInfo& info);

    // The shared body that joints without a connected body hold on to.
    btRigidBody& fixedBody() { return *fixedBody_; }

private:
    // The ray queries' one walk: the closest hit only, or every hit sorted by distance.
    std::vector<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                    QueryTriggerInteraction q, bool all);
    struct PairState {
        std::uint64_t key = 0;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        std::uint64_t lastStep = 0;
        // Its message in the step's list while lastStep is the current step (a second manifold of the
        // pair adds its points there).
        static constexpr std::size_t kNoMessage = ~std::size_t{0};
        std::size_t message = kNoMessage;
    };
    struct PendingMessage;

    void ResolveAttachments();
    Rigidbody* FindBodyFor(Collider& c) const;
    void Detach(Collider& c);
    void Attach(Collider& c, Rigidbody* body);
    void UnhookSolid(Rigidbody& rb, Collider& c);
    void EnsureShape(Collider& c);
    void AddOwnObject(Collider& c);
    void RemoveOwnObject(Collider& c);
    void RebuildBody(Rigidbody& rb);
    void UpdateBodyFilter(Rigidbody& rb);
    void AddBodyToWorld(Rigidbody& rb);
    void RemoveBodyFromWorld(Rigidbody& rb);
    void SyncStaticPoses();
    void SyncBodies();
    void SyncJoints();
    void BuildJoint(Joint& j);
    void DestroyJointConstraint(Joint& j);
    void ApplyJointAxes(Joint& j, float dt);
    void Integrate(float dt);
    void PlaceBodyTriggers();
    void WriteBack();
    void BreakJoints();
    // A message list's first `count` messages are in use; the ones after it keep their room for reuse.
    static PendingMessage& AddMessage(std::vector<PendingMessage>& list, std::size_t& count);
    void GatherContacts(std::vector<PendingMessage>& out, std::size_t& count);
    void Deliver(std::vector<PendingMessage>& messages, std::size_t count);
    Collider* ColliderOfPoint(const btCollisionObject* obj, int slot, int serial) const;
    bool HasRoom(const std::string& what);

    PhysicsSystem& system_;
    int sceneHandle_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<detail::BroadphaseFilter> filter_;
    std::unique_ptr<detail::DynamicsWorld> world_;
    std::unique_ptr<btRigidBody> fixedBody_;

    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> ownObjects_;  // the colliders with their own object in the world, in order
    bool ownObjectsDirty_ = true;
    std::vector<Collider*> slots_;  // slot -> collider (index 0 unused)
    std::vector<int> freeSlots_;
    std::vector<Joint*> joints_;
    std::uint32_t nextSerial_ = 1;
    bool attachmentsDirty_ = true;
    bool filtersDirty_ = false;
    bool structureDirty_ = false;
    std::uint64_t seenLayerVersion_ = 0;  // LayerVersion when Sync last looked at the colliders
    bool stepping_ = false;
    bool fullReported_ = false;
    float lastDt_ = 0.02f;
    std::uint64_t stepCount_ = 0;

    // The bodies parents first (for the write-back), as of the body list and object tree counts.
    std::vector<Rigidbody*> writeOrder_;
    std::uint64_t bodiesVersion_ = 1;  // grows when a body joins or leaves
    std::uint64_t comChanges_ = 0;     // grows when a body's centre-of-mass frame changes
    std::uint64_t syncedComChanges_ = 0;
    std::uint64_t writeOrderBodies_ = 0;
    std::uint64_t writeOrderTree_ = 0;
    // Scratch space the step reuses: the message list.
    std::vector<PendingMessage> messageScratch_;
    std::vector<ContactPoint> contactScratch_;        // a second manifold's points before they join its pair's
    std::vector<Ref<MonoBehaviour>> behaviourStack_;  // the behaviours a message goes to (Deliver)

    // The collider pairs in touch in first-seen order (a stable message order), and where each one is.
    std::vector<PairState> pairs_;
    std::unordered_map<std::uint64_t, std::size_t> pairIndex_;
};

}  // namespace engine
