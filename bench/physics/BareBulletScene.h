#pragma once
// A bare Bullet scene copied from one of our physics worlds: the same bodies (mass, inertia, own copies
// of their shapes,
// pose, axis freezes, friction, collision groups), the same static mesh, the same joints (frames,
// limits, springs and motors of each 6-dof constraint) and the same solver settings, in a plain
// btDiscreteDynamicsWorld with Bullet's own solver and gravity. It is stepped with the inputs the
// engine's ride gets, so the two can be timed side by side.
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

class BareBulletScene {
public:
    explicit BareBulletScene(const btDiscreteDynamicsWorld& source);
    ~BareBulletScene();
    BareBulletScene(const BareBulletScene&) = delete;
    BareBulletScene& operator=(const BareBulletScene&) = delete;

    // The copy of a body of the source world (null for one it does not have).
    btRigidBody* Copy(const btRigidBody* sourceBody) const;
    void Step(float dt);
    // Every body back to its pose and velocity at the copy.
    void Reset();
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int constraintCount() const { return world_->getNumConstraints(); }

private:
    struct Start {
        btRigidBody* body;
        btTransform pose;
        btVector3 velocity;
        btVector3 spin;
    };
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btRigidBody> fixed_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
    std::unordered_map<const btCollisionObject*, btRigidBody*> copies_;
    std::vector<Start> starts_;
};
