#pragma once
// The Bullet dynamics world with two changes: after collision detection and before the solver the
// owning PhysicsWorld combines materials and caps depenetration on the fresh contact points; and
// fast-spinning bodies turn by their full angular velocity (Bullet caps a step's turn at 45 degrees,
// which would hold a wheel at 60 rad/s to about 39 at 50 Hz).
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {
class PhysicsWorld;
}

namespace engine::detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(PhysicsWorld& owner, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                  btConstraintSolver* solver, btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), owner_(owner) {}

    void solveConstraints(btContactSolverInfo& info) override;

protected:
    void integrateTransforms(btScalar timeStep) override;
    // The predicted pose serves swept (continuous) bodies only; the others skip it.
    void predictUnconstraintMotion(btScalar timeStep) override;

private:
    struct Spinner {
        btRigidBody* body;
        btQuaternion rotation;
    };
    PhysicsWorld& owner_;
    // Scratch lists of a step, kept to save their allocations.
    std::vector<Spinner> spinners_;
    std::vector<std::pair<btRigidBody*, btScalar>> swept_;
};

}  // namespace engine::detail
