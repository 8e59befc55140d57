/*
 * Replaces the constraint row update with SSE code and gathers joint feedback when a solve ends.
 * Setup lets the base class fill its pools and then puts SolveRow behind its row function
 * pointers. The base class's iterations call SolveRow, which changes a row's applied impulse and
 * the velocity deltas of its two solver bodies. The finish step hands those results to contacts,
 * joints and rigid bodies, and only then empties the pools. Without SSE2 the base class keeps its
 * own row functions and the feedback is summed with btVector3 operators.
 */
#include "engine/physics/detail/RowSolver.h"

#include <btBulletDynamicsCommon.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {

#if defined(__SSE2__)
namespace {

// Bullet's vectors are not 16-byte aligned in this build.
inline __m128 Load(const btVector3& v) {
    // Reads all four floats, so w comes along and has to be dropped before a result is summed or
    // stored.
    return _mm_loadu_ps(v.m_floats);
}

// x + y + z of a vector.
inline float Sum3(__m128 m) {
    // Moves y, then z, into the lowest lane, the only one the scalar adds use: (1, 2, 3, 9) gives
    // 6, and the 9 in w is ignored.
    const __m128 y = _mm_shuffle_ps(m, m, _MM_SHUFFLE(1, 1, 1, 1));
    const __m128 z = _mm_shuffle_ps(m, m, _MM_SHUFFLE(2, 2, 2, 2));
    return _mm_cvtss_f32(_mm_add_ss(_mm_add_ss(m, y), z));
}

// Only x, y and z take part; w keeps what it had.
inline __m128 Xyz(__m128 v) {
    // _mm_set_epi32 lists its lanes from the highest down, so the leading 0 is the one that clears
    // w.
    const __m128 mask = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    return _mm_and_ps(v, mask);
}

// Turns an impulse into velocity deltas. The linear part is scaled by inverse mass here; the
// angular part needs no such step because Bullet's angular components already contain the inverse
// inertia. A solver body with no rigid body behind it is left unmoved.
inline void Apply(btSolverBody& body, __m128 normal, __m128 angular, float impulse) {
    if (!body.m_originalBody) return;
    const __m128 s = _mm_set1_ps(impulse);
    const __m128 lin = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(normal, Load(body.m_invMass)), s), Load(body.m_linearFactor));
    const __m128 ang = _mm_mul_ps(angular, _mm_mul_ps(s, Load(body.m_angularFactor)));
    _mm_storeu_ps(body.m_deltaLinearVelocity.m_floats, _mm_add_ps(Load(body.m_deltaLinearVelocity), Xyz(lin)));
    _mm_storeu_ps(body.m_deltaAngularVelocity.m_floats, _mm_add_ps(Load(body.m_deltaAngularVelocity), Xyz(ang)));
}

// One projected Gauss-Seidel step for one row: find the impulse change that meets the row's
// target, clamp the running total, then push both bodies by the change. Later rows see the new
// deltas at once, so row order affects the result. With kUpper false the upper limit is not
// tested.
template <bool kUpper>
btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
    const __m128 n1 = Load(c.m_contactNormal1);
    const __m128 n2 = Load(c.m_contactNormal2);
    const float applied = c.m_appliedImpulse;
    // The four dot products of the row with the bodies' velocity changes, summed lane by lane first.
    const __m128 terms =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(n1, Load(a.m_deltaLinearVelocity)),
                              _mm_mul_ps(Load(c.m_relpos1CrossNormal), Load(a.m_deltaAngularVelocity))),
                   _mm_add_ps(_mm_mul_ps(n2, Load(b.m_deltaLinearVelocity)),
                              _mm_mul_ps(Load(c.m_relpos2CrossNormal), Load(b.m_deltaAngularVelocity))));
    const float relative = Sum3(terms);
    // With rhs 2, applied 1, cfm 0, relative 1 and m_jacDiagABInv 0.5, delta is 1.5 and the total
    // would be 2.5. An upper limit of 2 cuts delta to 1 and stores 2.
    float delta = c.m_rhs - applied * c.m_cfm - relative * c.m_jacDiagABInv;
    const float sum = applied + delta;
    if (sum < c.m_lowerLimit) {
        // The limit holds for the total, not the change, so a row may take back impulse it gave
        // earlier. Delta is recomputed to keep the bodies in step with the stored total.
        delta = c.m_lowerLimit - applied;
        c.m_appliedImpulse = c.m_lowerLimit;
    } else if (kUpper && sum > c.m_upperLimit) {
        delta = c.m_upperLimit - applied;
        c.m_appliedImpulse = c.m_upperLimit;
    } else {
        c.m_appliedImpulse = sum;
    }
    Apply(a, n1, Load(c.m_angularComponentA), delta);
    Apply(b, n2, Load(c.m_angularComponentB), delta);
    // Undoes the effective mass scaling for the residual the solver gathers; a row with a zero
    // factor reports none.
    return c.m_jacDiagABInv != 0.0f ? delta / c.m_jacDiagABInv : 0.0f;
}

}  // namespace
#endif

// Must run while the row and body pools are still filled, and needs a non-zero time step. It
// treats each run of rows with the same owner as one joint.
void RowSolver::WriteBackJoints(const btContactSolverInfo& info) {
    const float invDt = 1.0f / info.m_timeStep;
    const int rows = m_tmpSolverNonContactConstraintPool.size();
    // A joint's rows lie side by side: its four feedback sums are kept in registers over its rows and
    // stored once, each row still adding its terms in the order Bullet does.
    for (int j = 0; j < rows;) {
        auto* constraint =
            static_cast<btTypedConstraint*>(m_tmpSolverNonContactConstraintPool[j].m_originalContactPoint);
        // For owners J, J, J, K the first run is rows 0 to 2 and the second is row 3.
        int end = j + 1;
        while (end < rows && m_tmpSolverNonContactConstraintPool[end].m_originalContactPoint == constraint) ++end;
        // Null when nobody asked for feedback; the impulse and break handling below still runs.
        btJointFeedback* fb = constraint->getJointFeedback();
        const btRigidBody& rbA = constraint->getRigidBodyA();
        const btRigidBody& rbB = constraint->getRigidBodyB();
#if defined(__SSE2__)
        const __m128 r = _mm_set1_ps(invDt);
        __m128 forceA = _mm_setzero_ps();
        __m128 forceB = _mm_setzero_ps();
        __m128 torqueA = _mm_setzero_ps();
        __m128 torqueB = _mm_setzero_ps();
        // The sums continue from what the feedback holds, as the += of the plain branch does.
        if (fb) {
            forceA = Load(fb->m_appliedForceBodyA);
            forceB = Load(fb->m_appliedForceBodyB);
            torqueA = Load(fb->m_appliedTorqueBodyA);
            torqueB = Load(fb->m_appliedTorqueBodyB);
        }
#endif
        for (; j < end; ++j) {
            const btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[j];
            const float impulse = row.m_appliedImpulse;
            if (fb) {
                const btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
                const btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
                // A solver body made for its rigid body holds that body's factors; the shared static one
                // holds ones instead, so a static body's own are read.
                const btVector3& linearA = a.m_originalBody == &rbA ? a.m_linearFactor : rbA.getLinearFactor();
                const btVector3& angularA = a.m_originalBody == &rbA ? a.m_angularFactor : rbA.getAngularFactor();
                const btVector3& linearB = b.m_originalBody == &rbB ? b.m_linearFactor : rbB.getLinearFactor();
                const btVector3& angularB = b.m_originalBody == &rbB ? b.m_angularFactor : rbB.getAngularFactor();
#if defined(__SSE2__)
                const __m128 s = _mm_set1_ps(impulse);
                // force += n * impulse * linear factor / dt; torque += (r x n) * angular factor * impulse / dt.
                forceA = _mm_add_ps(
                    forceA, Xyz(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(row.m_contactNormal1), s), Load(linearA)), r)));
                forceB = _mm_add_ps(
                    forceB, Xyz(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(row.m_contactNormal2), s), Load(linearB)), r)));
                torqueA = _mm_add_ps(
                    torqueA,
                    Xyz(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(row.m_relpos1CrossNormal), Load(angularA)), s), r)));
                torqueB = _mm_add_ps(
                    torqueB,
                    Xyz(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(row.m_relpos2CrossNormal), Load(angularB)), s), r)));
#else
                // Between two btVector3 the * is component-wise, so a factor of 0 on an axis
                // removes that axis from the feedback.
                fb->m_appliedForceBodyA += row.m_contactNormal1 * impulse * linearA * invDt;
                fb->m_appliedForceBodyB += row.m_contactNormal2 * impulse * linearB * invDt;
                fb->m_appliedTorqueBodyA += row.m_relpos1CrossNormal * angularA * impulse * invDt;
                fb->m_appliedTorqueBodyB += row.m_relpos2CrossNormal * angularB * impulse * invDt;
#endif
            }
            // Each row overwrites the value, so the joint ends with the impulse of its last row.
            constraint->internalSetAppliedImpulse(impulse);
            // The threshold is tested row by row against an impulse, not against the joint's
            // summed force, and one row reaching it disables the joint.
            if (btFabs(impulse) >= constraint->getBreakingImpulseThreshold()) constraint->setEnabled(false);
        }
#if defined(__SSE2__)
        if (fb) {
            // Stores four floats; w goes back as it was loaded because each added term had its w
            // cleared.
            _mm_storeu_ps(fb->m_appliedForceBodyA.m_floats, forceA);
            _mm_storeu_ps(fb->m_appliedForceBodyB.m_floats, forceB);
            _mm_storeu_ps(fb->m_appliedTorqueBodyA.m_floats, torqueA);
            _mm_storeu_ps(fb->m_appliedTorqueBodyB.m_floats, torqueB);
        }
#endif
    }
}

btScalar RowSolver::solveGroupCacheFriendlyFinish(btCollisionObject**, int, const btContactSolverInfo& info) {
    // Contact impulses are kept on the manifold points as the starting guess of the next solve,
    // which only warm starting uses.
    if (info.m_solverMode & SOLVER_USE_WARMSTARTING)
        writeBackContacts(0, m_tmpSolverContactConstraintPool.size(), info);
    WriteBackJoints(info);
    writeBackBodies(0, m_tmpSolverBodyPool.size(), info);
    // Sets the sizes to zero but keeps the memory for the next group. Nothing may read the rows or
    // solver bodies after this.
    m_tmpSolverContactConstraintPool.resizeNoInitialize(0);
    m_tmpSolverNonContactConstraintPool.resizeNoInitialize(0);
    m_tmpSolverContactFrictionConstraintPool.resizeNoInitialize(0);
    m_tmpSolverContactRollingFrictionConstraintPool.resizeNoInitialize(0);
    m_tmpSolverBodyPool.resizeNoInitialize(0);
    return 0.0f;
}

btScalar RowSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                 btPersistentManifold** manifolds, int numManifolds,
                                                 btTypedConstraint** constraints, int numConstraints,
                                                 const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
    const btScalar r = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
#if defined(__SSE2__)
    // Installed after the base call, which could otherwise overwrite them, and on every setup.
    // Rows bounded on both sides take the first, contact normals the second.
    setConstraintRowSolverGeneric(&SolveRow<true>);
    setConstraintRowSolverLowerLimit(&SolveRow<false>);
#endif
    return r;
}

}  // namespace engine::detail
