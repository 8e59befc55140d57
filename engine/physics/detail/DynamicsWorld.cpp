#include "engine/physics/detail/DynamicsWorld.h"

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    owner_.BeforeSolve(info);
    btDiscreteDynamicsWorld::solveConstraints(info);
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        if (b->isStaticOrKinematicObject()) continue;
        if (b->getCcdSquareMotionThreshold() > btScalar(0)) {
            b->predictIntegratedTransform(timeStep, b->getInterpolationWorldTransform());
        } else {
            b->setInterpolationWorldTransform(b->getWorldTransform());  // keeps its bounds unswept
        }
    }
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    // Bullet's own per-step turn limit (a quarter of a half turn).
    const btScalar limit = btScalar(0.5) * SIMD_HALF_PI * btScalar(0.999);
    struct Spinner {
        btRigidBody* body;
        btQuaternion rotation;
    };
    std::vector<Spinner> spinners;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        if (!b->isActive() || b->isStaticOrKinematicObject()) continue;
        if (b->getAngularVelocity().length() * timeStep > limit)
            spinners.push_back(Spinner{b, b->getWorldTransform().getRotation()});
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    for (const Spinner& s : spinners) {
        const btVector3 w = s.body->getAngularVelocity();
        const btScalar speed = w.length();
        if (speed <= btScalar(0)) continue;
        btQuaternion turned = btQuaternion(w / speed, speed * timeStep) * s.rotation;
        turned.normalize();
        s.body->setCenterOfMassTransform(btTransform(turned, s.body->getWorldTransform().getOrigin()));
    }
}

}  // namespace engine::detail
