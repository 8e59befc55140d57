// PhysicsWorld: contacts (materials and depenetration before the solver, contact and trigger messages).
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/JointState.h"
#include "engine/physics/detail/WorldHelpers.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/detail/PendingMessage.h"

namespace engine {

using detail::FromBt;
using detail::Guarded;
using detail::PairKey;
using detail::TagOf;

namespace {

// Below this tangential speed at a contact the static friction applies, above it the dynamic one.
constexpr float kStickSpeed = 0.05f;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Materials of fresh contact points

void PhysicsWorld::BeforeSolve(btContactSolverInfo& info) {
    // Rewrites the contact points just before the solver reads them: friction and bounce from the
    // two materials, and depth limited by the bodies' depenetration speed. The threshold is copied
    // on each call, so a changed setting takes effect with the next solve.
    info.m_restitutionVelocityThreshold = system_.bounceThreshold;
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Triggers carry CF_NO_CONTACT_RESPONSE and are not solved, so their points need no
        // material.
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
        const btRigidBody* b0 = btRigidBody::upcast(o0);
        const btRigidBody* b1 = btRigidBody::upcast(o1);
        // The smaller limit of the two bodies counts. Kinematic bodies and objects without a body
        // set none; if neither side does, the cap stays infinite and depth is left alone.
        float cap = Mathf::Infinity;
        const detail::ObjectTag* t0 = TagOf(o0);
        const detail::ObjectTag* t1 = TagOf(o1);
        if (t0 && t0->body && !t0->body->isKinematic()) cap = std::min(cap, t0->body->maxDepenetrationVelocity());
        if (t1 && t1->body && !t1->body->isKinematic()) cap = std::min(cap, t1->body->maxDepenetrationVelocity());
        float depthLimit = Mathf::Infinity;
        if (std::isfinite(cap)) {
            // The solver pushes apart at about depth * erp / timeStep, so this is the depth at
            // which that speed equals the cap. A cap of 10 with a step of 0.02 and an erp of 0.2
            // gives 10 * 0.02 / 0.2 = 1.
            depthLimit = cap * info.m_timeStep / info.m_erp;
            // With split impulse, points deeper than the threshold (a negative distance) are
            // corrected with erp2, so the limit is worked out again but not below the threshold.
            // With threshold -0.04, cap 1, step 0.02, erp 0.2 and erp2 0.8, the first limit is
            // 0.1; erp2 gives 0.025, so 0.04 is used.
            if (info.m_splitImpulse && depthLimit > -info.m_splitImpulsePenetrationThreshold)
                depthLimit = std::max(-info.m_splitImpulsePenetrationThreshold, cap * info.m_timeStep / info.m_erp2);
        }
        for (int k = 0; k < count; ++k) {
            btManifoldPoint& p = m->getContactPoint(k);
            // Looked up for each point, because the points of one manifold can lie on different
            // colliders of a body with several shapes.
            const Collider* c0 = ColliderOfPoint(o0, p.m_partId0, p.m_index0);
            const Collider* c1 = ColliderOfPoint(o1, p.m_partId1, p.m_index1);
            const PhysicMaterial* m0 = c0 ? c0->sharedMaterial() : nullptr;
            const PhysicMaterial* m1 = c1 ? c1->sharedMaterial() : nullptr;
            // A side without a collider or material takes part as Average, with the default
            // friction and bounciness below.
            const PhysicMaterialCombine fr0 = m0 ? m0->frictionCombine() : PhysicMaterialCombine::Average;
            const PhysicMaterialCombine fr1 = m1 ? m1->frictionCombine() : PhysicMaterialCombine::Average;
            const PhysicMaterialCombine bo0 = m0 ? m0->bounceCombine() : PhysicMaterialCombine::Average;
            const PhysicMaterialCombine bo1 = m1 ? m1->bounceCombine() : PhysicMaterialCombine::Average;
            btVector3 va(0, 0, 0);
            btVector3 vb(0, 0, 0);
            // Velocity at the contact point includes spin, so a turning wheel can slide at the
            // contact while its centre rests. A side that is no rigid body stays at zero.
            if (b0) va = b0->getVelocityInLocalPoint(p.getPositionWorldOnA() - b0->getCenterOfMassPosition());
            if (b1) vb = b1->getVelocityInLocalPoint(p.getPositionWorldOnB() - b1->getCenterOfMassPosition());
            btVector3 rel = va - vb;
            // Takes out the part along the normal, leaving the sliding speed. With normal (0, 1,
            // 0), a relative velocity of (0.03, -2, 0) becomes (0.03, 0, 0); its square 0.0009 is
            // below 0.0025, so static friction applies.
            rel -= p.m_normalWorldOnB * rel.dot(p.m_normalWorldOnB);
            const bool sticking = rel.length2() < kStickSpeed * kStickSpeed;
            const float f0 =
                m0 ? (sticking ? m0->staticFriction() : m0->dynamicFriction()) : PhysicMaterial::kDefaultFriction;
            const float f1 =
                m1 ? (sticking ? m1->staticFriction() : m1->dynamicFriction()) : PhysicMaterial::kDefaultFriction;
            p.m_combinedFriction = PhysicMaterial::Combine(f0, fr0, f1, fr1);
            p.m_combinedRestitution =
                PhysicMaterial::Combine(m0 ? m0->bounciness() : PhysicMaterial::kDefaultBounciness, bo0,
                                        m1 ? m1->bounciness() : PhysicMaterial::kDefaultBounciness, bo1);
            // Replaces whatever Bullet combined from the objects, so rolling and spinning are not
            // braked by friction of their own.
            p.m_combinedRollingFriction = 0.0f;
            p.m_combinedSpinningFriction = 0.0f;
            // Penetration is a negative distance. With a limit of 0.1, a point at -0.3 is treated
            // as -0.1, so deep overlaps are resolved over several steps instead of in one violent
            // push. An infinite limit changes nothing.
            if (p.m_distance1 < -depthLimit) p.m_distance1 = -depthLimit;
        }
    }
}

// Finds the collider behind one side of a contact point. The point's part id carries the slot and
// its index the serial.
Collider* PhysicsWorld::ColliderOfPoint(const btCollisionObject* obj, int slot, int serial) const {
    const detail::ObjectTag* tag = TagOf(obj);
    if (!tag) return nullptr;
    // Objects that stand for one collider name it in the tag, so the slot and serial are not
    // needed.
    if (tag->collider) return tag->collider;
    if (slot > 0 && static_cast<std::size_t>(slot) < slots_.size()) {
        Collider* c = slots_[static_cast<std::size_t>(slot)];
        // Both must match. If slot 5 went from serial 12 to a new collider with serial 40, an old
        // point carrying (5, 12) is not credited to the newcomer.
        if (c && static_cast<int>(c->state().serial) == serial) return c;
    }
    // A point that can't be resolved is credited to the body's first solid, so the contact still
    // counts for that body.
    if (tag->body && !tag->body->state().solids.empty()) return tag->body->state().solids.front();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Contact and trigger messages

void PhysicsWorld::GatherContacts(std::vector<PendingMessage>& out, std::size_t& count) {
    // Turns this step's manifolds into enter and stay messages, then turns pairs that were not
    // seen into exits, so exits come last in the list. A pair is known by the serials of its
    // colliders and lives in pairs_ from step to step, with pairIndex_ giving its position.
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet keeps a manifold while the bounds overlap, so one without points is no contact.
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const detail::ObjectTag* t0 = TagOf(o0);
        const detail::ObjectTag* t1 = TagOf(o1);
        if (!t0 || !t1) continue;
        // The first point decides the pair for the whole manifold; its other points are reported
        // under the same two colliders.
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* c0 = ColliderOfPoint(o0, first.m_partId0, first.m_index0);
        Collider* c1 = ColliderOfPoint(o1, first.m_partId1, first.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        // Bullet also keeps points that are slightly apart. The larger offset decides: with
        // offsets 0.01 and 0.02, a point at distance 0.015 counts as touching. A pair with no
        // point inside the offset is not marked as seen and so ends below.
        const float offset = std::max(c0->contactOffset(), c1->contactOffset());
        bool touching = false;
        for (int k = 0; k < points && !touching; ++k) touching = m->getContactPoint(k).getDistance() < offset;
        if (!touching) continue;
        const bool trigger = t0->trigger || t1->trigger;
        // One active object is enough to keep the messages coming.
        const bool asleep = !o0->isActive() && !o1->isActive();

        const std::uint64_t key = PairKey(c0->state().serial, c1->state().serial);
        // For a new pair the index is the size before the append, so the entry must be appended
        // right away to land there.
        const auto [at, inserted] = pairIndex_.try_emplace(key, pairs_.size());
        if (inserted) pairs_.emplace_back().key = key;
        PairState& ps = pairs_[at->second];
        const bool again = !inserted && ps.lastStep == stepCount_;  // a second manifold of the same pair
        const bool entering = inserted;
        if (inserted) {
            ps.a = c0;
            ps.b = c1;
            ps.trigger = trigger;
        }
        ps.lastStep = stepCount_;
        // Drops the index left from an earlier step, which would point into a different set of
        // messages.
        if (!again) ps.message = PairState::kNoMessage;
        // lastStep is already set here, so a sleeping pair is not mistaken for a separated one. A
        // pair that starts asleep still gets its enter message.
        if (asleep && !entering) continue;  // sleeping pairs stay in contact without messages

        // Contacts as seen by c0: Bullet's normal on body 1 points toward body 0. A new message takes
        // them in its own list; a second manifold's go to the scratch list first.
        PendingMessage* fresh = again ? nullptr : &AddMessage(out, count);
        std::vector<ContactPoint>& contacts = fresh ? fresh->contactsA : contactScratch_;
        // The scratch list still holds the points of its previous use.
        contacts.clear();
        Vector3 impulse(0.0f);
        // Trigger messages carry no points and a zero impulse.
        if (!trigger) {
            contacts.reserve(static_cast<std::size_t>(points));
            for (int k = 0; k < points; ++k) {
                const btManifoldPoint& p = m->getContactPoint(k);
                if (p.getDistance() >= offset) continue;
                const Vector3 normal = FromBt(p.m_normalWorldOnB);
                const Vector3 point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
                contacts.emplace_back(point, normal, p.getDistance(), p.getAppliedImpulse(), c0, c1);
                // Sum of the pushes along the normals, without friction: impulses 2 and 3 on a
                // normal of (0, 1, 0) give (0, 5, 0).
                impulse += normal * p.getAppliedImpulse();
            }
        }
        if (again) {
            // No message means that the pair was skipped as asleep by its first manifold this
            // step, so these points are dropped too.
            if (ps.message != PairState::kNoMessage) {
                PendingMessage& msg = out[ps.message];
                // The second manifold may hold the two colliders in the other order. Normals and
                // impulse are then negated to fit the side of msg.a, while the length of the
                // impulse stays as it is.
                const bool flipped = msg.a.Get() != c0;
                for (const ContactPoint& cp : contacts) {
                    const Vector3 nrm = flipped ? -cp.normal() : cp.normal();
                    msg.contactsA.emplace_back(cp.point(), nrm, cp.separation(), glm::length(cp.impulse()), msg.a.Get(),
                                               msg.b.Get());
                }
                msg.impulseA += flipped ? -impulse : impulse;
            }
            continue;
        }
        PendingMessage& msg = *fresh;
        if (trigger) {
            msg.kind = entering ? PendingMessage::Kind::TriggerEnter : PendingMessage::Kind::TriggerStay;
        } else {
            msg.kind = entering ? PendingMessage::Kind::CollisionEnter : PendingMessage::Kind::CollisionStay;
        }
        msg.a = c0;
        msg.b = c1;
        msg.bodyA = c0->state().body;
        msg.bodyB = c1->state().body;
        msg.impulseA = impulse;
        const Vector3 v0 = c0->state().body ? c0->state().body->state().stepLinearVelocity : Vector3(0.0f);
        const Vector3 v1 = c1->state().body ? c1->state().body->state().stepLinearVelocity : Vector3(0.0f);
        // Velocity of b as seen from a: with a at 3 and b at -1 along an axis it is -4, and
        // Deliver negates it to 4 for b. A collider without a body counts as standing still.
        msg.relativeVelocityA = v1 - v0;
        // Remembered so that a second manifold of this pair can add its points to the same
        // message.
        ps.message = count - 1;
    }

    // Pairs not seen this step have separated. Colliders that were disabled or destroyed get no exit.
    // The pairs kept close up in their order.
    std::size_t kept = 0;
    // Closes the gaps in place. With pairs 0, 1, 2 and pair 1 gone, pair 2 moves to position 1 and
    // its index entry is changed to 1. Since kept is at most i, no unread entry is overwritten.
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        PairState& ps = pairs_[i];
        if (ps.lastStep == stepCount_) {
            if (kept != i) {
                pairs_[kept] = ps;
                pairIndex_[ps.key] = kept;
            }
            ++kept;
            continue;
        }
        Collider* a = ps.a.Get();
        Collider* b = ps.b.Get();
        // Both colliders must still exist and be attached in this world; otherwise the pair is
        // forgotten without a message.
        if (a && b && a->state().world == this && b->state().world == this && a->state().attached &&
            b->state().attached) {
            PendingMessage& msg = AddMessage(out, count);
            msg.kind = ps.trigger ? PendingMessage::Kind::TriggerExit : PendingMessage::Kind::CollisionExit;
            msg.a = a;
            msg.b = b;
            msg.bodyA = a->state().body;
            msg.bodyB = b->state().body;
        }
        pairIndex_.erase(ps.key);
    }
    pairs_.resize(kept);
}

void PhysicsWorld::Deliver(std::vector<PendingMessage>& messages, std::size_t count) {
    using Kind = PendingMessage::Kind;
    // The behaviours of an object, taken as references so that a callback destroying one is safe. They
    // go on top of a list the world keeps (a callback that steps the world again stacks its own above
    // and takes them off before it returns), so a message needs no list of its own.
    std::vector<Ref<MonoBehaviour>>& stack = behaviourStack_;
    // Copies the behaviours before any callback runs, so components added or removed by a callback
    // do not disturb the walk.
    auto pushBehavioursOf = [&stack](GameObject* go) {
        if (!go) return;
        for (int i = 0; i < go->componentCount(); ++i) {
            if (MonoBehaviour* mb = go->GetComponentAtIndex(i)->asMonoBehaviour()) stack.emplace_back(mb);
        }
    };

    // Bounded by count and not by the size of the list, since the caller says how many entries
    // belong to this delivery.
    for (std::size_t at = 0; at < count; ++at) {
        PendingMessage& m = messages[at];
        if (m.kind == Kind::JointBreak) {
            Joint* j = m.joint.Get();
            if (!j) continue;
            const std::size_t base = stack.size();
            pushBehavioursOf(j->gameObject());
            // Walks by index, because a callback that steps the world again can grow the list and
            // move its storage, which would break iterators.
            for (std::size_t i = base; i < stack.size(); ++i) {
                if (MonoBehaviour* b = stack[i].Get()) Guarded("OnJointBreak", [&] { b->OnJointBreak(m.breakForce); });
            }
            stack.resize(base);
            // The joint is destroyed after its listeners have run, and looked up again because one
            // of them may have destroyed it already.
            if (Joint* still = m.joint.Get()) Object::Destroy(still);
            continue;
        }
        // Each message is told twice, once from each collider's side. The colliders are looked up
        // again for the second side, so if a callback of the first destroyed one of them, the
        // second is skipped.
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? m.a : m.b).Get();
            Collider* other = (side == 0 ? m.b : m.a).Get();
            if (!self || !other) continue;
            Rigidbody* selfBody = (side == 0 ? m.bodyA : m.bodyB).Get();
            Rigidbody* otherBody = (side == 0 ? m.bodyB : m.bodyA).Get();
            const bool trigger =
                m.kind == Kind::TriggerEnter || m.kind == Kind::TriggerStay || m.kind == Kind::TriggerExit;
            // The record is made for the first behaviour that takes it: most colliders (the track's) have
            // no listener, and no callback runs before it, so it holds what it would have held up front.
            Collider* const recordOther = other;
            std::optional<Collision> record;
            auto makeRecord = [&] {
                std::vector<ContactPoint> contacts;
                contacts.reserve(m.contactsA.size());
                for (const ContactPoint& cp : m.contactsA) {
                    // Points are stored as a sees them, so b gets the opposite normal, and below
                    // the opposite velocity and impulse.
                    const Vector3 nrm = side == 0 ? cp.normal() : -cp.normal();
                    contacts.emplace_back(cp.point(), nrm, cp.separation(), glm::length(cp.impulse()), self,
                                          recordOther);
                }
                record.emplace(recordOther, otherBody, std::move(contacts),
                               side == 0 ? m.relativeVelocityA : -m.relativeVelocityA,
                               side == 0 ? m.impulseA : -m.impulseA);
            };
            // The collider's object, then its body's object when that is another one.
            Ref<GameObject> targets[2] = {self->gameObject(), nullptr};
            if (selfBody && selfBody->gameObject() != self->gameObject()) targets[1] = selfBody->gameObject();
            for (Ref<GameObject>& target : targets) {
                GameObject* go = target.Get();
                if (!go) continue;
                const std::size_t base = stack.size();
                pushBehavioursOf(go);
                for (std::size_t i = base; i < stack.size(); ++i) {
                    MonoBehaviour* b = stack[i].Get();
                    // Looked up before each callback: an earlier behaviour may have destroyed the
                    // other collider, and the remaining ones are then not called.
                    other = (side == 0 ? m.b : m.a).Get();
                    if (!b || !other) continue;
                    // Made at most once per side and shared by both target objects; trigger
                    // callbacks take the collider instead.
                    if (!trigger && !record) makeRecord();
                    switch (m.kind) {
                        case Kind::CollisionEnter:
                            Guarded("OnCollisionEnter", [&] { b->OnCollisionEnter(*record); });
                            break;
                        case Kind::CollisionStay:
                            Guarded("OnCollisionStay", [&] { b->OnCollisionStay(*record); });
                            break;
                        case Kind::CollisionExit:
                            Guarded("OnCollisionExit", [&] { b->OnCollisionExit(*record); });
                            break;
                        case Kind::TriggerEnter:
                            Guarded("OnTriggerEnter", [&] { b->OnTriggerEnter(*other); });
                            break;
                        case Kind::TriggerStay:
                            Guarded("OnTriggerStay", [&] { b->OnTriggerStay(*other); });
                            break;
                        case Kind::TriggerExit:
                            Guarded("OnTriggerExit", [&] { b->OnTriggerExit(*other); });
                            break;
                        // Handled at the top of the loop, so this case is not reached.
                        case Kind::JointBreak:
                            break;
                    }
                }
                // Back to the length found on entry, so an outer delivery finds its own entries
                // unchanged.
                stack.resize(base);
            }
        }
    }
}

}  // namespace engine
