/*
 * Rebuilds the contents of an existing Bullet world in a second world, so the same scene can be
 * stepped by Bullet alone. The constructor copies the collision objects first and the constraints
 * after them, because each constraint finds its new bodies through the map that the first pass
 * fills. Step then advances the copy, and Reset puts its moving bodies back to the state they were
 * copied in. Shapes that were not duplicated still belong to the source, so they must outlive this
 * scene.
 */
#include "BareBulletScene.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace {

// Own copies of the bodies' primitive shapes, so the engine may rebuild or destroy its own; anything
// else (the track's mesh, which lives as long as the bench) is shared.
std::unique_ptr<btCollisionShape> CopyShape(const btCollisionShape* shape) {
    std::unique_ptr<btCollisionShape> copy;
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            copy = std::make_unique<btSphereShape>(static_cast<const btSphereShape*>(shape)->getRadius());
            break;
        case BOX_SHAPE_PROXYTYPE: {
            const auto* box = static_cast<const btBoxShape*>(shape);
            // The box constructor takes the margin off by itself, so it must be given the extents
            // that include it.
            copy = std::make_unique<btBoxShape>(box->getHalfExtentsWithMargin());
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            const btScalar r = capsule->getRadius();
            // The capsule constructors want the whole distance between the cap centres: a half
            // height of 0.5 gives 1.0, and with a radius of 0.25 the capsule is 1.5 long.
            const btScalar h = 2.0f * capsule->getHalfHeight();
            switch (capsule->getUpAxis()) {
                case 0:
                    copy = std::make_unique<btCapsuleShapeX>(r, h);
                    break;
                case 2:
                    copy = std::make_unique<btCapsuleShapeZ>(r, h);
                    break;
                default:
                    copy = std::make_unique<btCapsuleShape>(r, h);
                    break;
            }
            break;
        }
        default:
            // Null tells the caller to keep using the source's shape.
            return nullptr;
    }
    copy->setMargin(shape->getMargin());
    copy->setLocalScaling(shape->getLocalScaling());
    return copy;
}

}  // namespace

BareBulletScene::BareBulletScene(const btDiscreteDynamicsWorld& source) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    const float extent = 1.0e5f;
    // The sweep's bounds are fixed here at 100000 units each way from the origin, and the last
    // argument caps how many objects it can hold.
    broadphase_ = std::make_unique<bt32BitAxisSweep3>(btVector3(-extent, -extent, -extent),
                                                      btVector3(extent, extent, extent), 16002u);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world_->getSolverInfo() = const_cast<btDiscreteDynamicsWorld&>(source).getSolverInfo();
    // A massless body at the identity pose that stands in for a constraint's missing second body.
    // It is never added to the world.
    fixed_ = std::make_unique<btRigidBody>(0.0f, nullptr, nullptr);

    const btCollisionObjectArray& objects = source.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* o = objects[i];
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        // An object without a proxy gets group 1 and a mask with all bits set, so its own mask
        // excludes nothing.
        const int group = proxy ? proxy->m_collisionFilterGroup : 1;
        const int mask = proxy ? proxy->m_collisionFilterMask : -1;
        // A rigid body with zero inverse mass enters neither branch and gets no copy.
        if (const btRigidBody* b = btRigidBody::upcast(o); b && b->getInvMass() > 0.0f) {
            // Bullet stores the inverse inertia but its constructor wants the inertia. Zero stays
            // zero, which keeps that axis locked: (0.5, 0, 4) becomes (2, 0, 0.25).
            const btVector3 inv = b->getInvInertiaDiagLocal();
            const btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                                    inv.z() > 0 ? 1 / inv.z() : 0);
            btCollisionShape* shape = const_cast<btCollisionShape*>(b->getCollisionShape());
            if (std::unique_ptr<btCollisionShape> own = CopyShape(shape)) {
                shape = own.get();
                // The body holds only a raw pointer to its shape, so shapes_ keeps the copy alive.
                shapes_.push_back(std::move(own));
            }
            btRigidBody::btRigidBodyConstructionInfo ci(1.0f / b->getInvMass(), nullptr, shape, inertia);
            ci.m_friction = b->getFriction();
            ci.m_restitution = b->getRestitution();
            auto copy = std::make_unique<btRigidBody>(ci);
            copy->setWorldTransform(b->getWorldTransform());
            copy->setLinearFactor(b->getLinearFactor());
            copy->setAngularFactor(b->getAngularFactor());
            copy->setLinearVelocity(b->getLinearVelocity());
            copy->setAngularVelocity(b->getAngularVelocity());
            copy->setSleepingThresholds(b->getLinearSleepingThreshold(), b->getAngularSleepingThreshold());
            // Must come before addRigidBody, which reads the flags to decide whether the body
            // receives the world's gravity.
            copy->setFlags(b->getFlags());
            copy->setCcdMotionThreshold(b->getCcdMotionThreshold());
            copy->setCcdSweptSphereRadius(b->getCcdSweptSphereRadius());
            world_->addRigidBody(copy.get(), group, mask);
            copies_[o] = copy.get();
            starts_.push_back(
                Start{copy.get(), b->getWorldTransform(), b->getLinearVelocity(), b->getAngularVelocity()});
            bodies_.push_back(std::move(copy));
        } else if (!b) {
            auto copy = std::make_unique<btCollisionObject>();
            copy->setCollisionShape(const_cast<btCollisionShape*>(o->getCollisionShape()));
            copy->setWorldTransform(o->getWorldTransform());
            copy->setFriction(o->getFriction());
            // Bullet calls its global contact-added callback only for pairs where an object has
            // this flag. Without it, a callback installed elsewhere in the process does not run
            // for these contacts.
            copy->setCollisionFlags(o->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            world_->addCollisionObject(copy.get(), group, mask);
            statics_.push_back(std::move(copy));
        }
    }
    for (int i = 0; i < source.getNumConstraints(); ++i) {
        auto* c = dynamic_cast<btGeneric6DofSpring2Constraint*>(
            const_cast<btDiscreteDynamicsWorld&>(source).getConstraint(i));
        // Constraints of other types are left out.
        if (c == nullptr) continue;
        btRigidBody* a = Copy(&c->getRigidBodyA());
        btRigidBody* b = Copy(&c->getRigidBodyB());
        if (a == nullptr) continue;
        // With fixed_ as the second body, frame B is in effect a world pose, since fixed_ sits at
        // the identity.
        auto copy = std::make_unique<btGeneric6DofSpring2Constraint>(*a, b ? *b : *fixed_, c->getFrameOffsetA(),
                                                                     c->getFrameOffsetB(), c->getRotationOrder());
        *copy->getTranslationalLimitMotor() = *c->getTranslationalLimitMotor();
        // The translational motor covers three axes in one object, while rotation has one motor
        // for each axis.
        for (int k = 0; k < 3; ++k) *copy->getRotationalLimitMotor(k) = *c->getRotationalLimitMotor(k);
        copy->setBreakingImpulseThreshold(c->getBreakingImpulseThreshold());
        // Reads back from the source pair whether linked bodies ignore each other, as the
        // constraint itself does not tell.
        const bool apart = !c->getRigidBodyA().checkCollideWith(&c->getRigidBodyB());
        world_->addConstraint(copy.get(), apart);
        constraints_.push_back(std::move(copy));
    }
}

BareBulletScene::~BareBulletScene() {
    // Constraints go first because they refer to the bodies, which must still exist while they are
    // detached.
    for (auto& c : constraints_) world_->removeConstraint(c.get());
    for (auto& b : bodies_) world_->removeRigidBody(b.get());
    for (auto& o : statics_) world_->removeCollisionObject(o.get());
}

// Null when the body was not copied; the scene keeps ownership of the result.
btRigidBody* BareBulletScene::Copy(const btRigidBody* sourceBody) const {
    auto it = copies_.find(sourceBody);
    return it == copies_.end() ? nullptr : it->second;
}

void BareBulletScene::Step(float dt) {
    // With zero substeps allowed, Bullet makes exactly one step of length dt and carries no
    // leftover time into the next call. A dt of zero makes no step.
    world_->stepSimulation(dt, 0, dt);
}

void BareBulletScene::Reset() {
    for (const Start& s : starts_) {
        s.body->setWorldTransform(s.pose);
        // Bullet keeps this pose separately, so it would otherwise still hold the one from the
        // last step.
        s.body->setInterpolationWorldTransform(s.pose);
        s.body->setLinearVelocity(s.velocity);
        s.body->setAngularVelocity(s.spin);
        s.body->clearForces();
        // Forced, so a body that fell asleep in the previous run moves again.
        s.body->activate(true);
    }
}
