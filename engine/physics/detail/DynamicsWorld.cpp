#include "engine/physics/detail/DynamicsWorld.h"

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    owner_.BeforeSolve(info);
    // A speculative contact of a swept body sits at the body's centre, not where it will touch: it
    // only keeps the body from passing the surface. With friction it would brake a rolling wheel.
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        btPersistentManifold* m = m_predictiveManifolds[i];
        for (int k = 0; k < m->getNumContacts(); ++k) {
            btManifoldPoint& p = m->getContactPoint(k);
            p.m_combinedFriction = 0;
            p.m_combinedRestitution = 0;
        }
    }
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
    std::vector<Spinner>& spinners = spinners_;
    spinners.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        if (!b->isActive() || b->isStaticOrKinematicObject()) continue;
        if (b->getAngularVelocity().length() * timeStep > limit)
            spinners.push_back(Spinner{b, b->getWorldTransform().getRotation()});
    }
    // Swept bodies met what they would hit in this step with a speculative contact before the solver;
    // Bullet's clamp of their motion to the first hit on top of that would hold a wheel back on every
    // curve it rolls over, so it is left out.
    std::vector<std::pair<btRigidBody*, btScalar>>& swept = swept_;
    swept.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        if (b->getCcdMotionThreshold() > btScalar(0)) {
            swept.emplace_back(b, b->getCcdMotionThreshold());
            b->setCcdMotionThreshold(btScalar(0));
        }
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    for (const auto& [body, threshold] : swept) body->setCcdMotionThreshold(threshold);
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
