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
    return _mm_loadu_ps(v.m_floats);
}

// x + y + z of a vector.
inline float Sum3(__m128 m) {
    const __m128 y = _mm_shuffle_ps(m, m, _MM_SHUFFLE(1, 1, 1, 1));
    const __m128 z = _mm_shuffle_ps(m, m, _MM_SHUFFLE(2, 2, 2, 2));
    return _mm_cvtss_f32(_mm_add_ss(_mm_add_ss(m, y), z));
}

// Only x, y and z take part; w keeps what it had.
inline __m128 Xyz(__m128 v) {
    const __m128 mask = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    return _mm_and_ps(v, mask);
}

inline void Apply(btSolverBody& body, __m128 normal, __m128 angular, float impulse) {
    if (!body.m_originalBody) return;
    const __m128 s = _mm_set1_ps(impulse);
    const __m128 lin = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(normal, Load(body.m_invMass)), s), Load(body.m_linearFactor));
    const __m128 ang = _mm_mul_ps(angular, _mm_mul_ps(s, Load(body.m_angularFactor)));
    _mm_storeu_ps(body.m_deltaLinearVelocity.m_floats, _mm_add_ps(Load(body.m_deltaLinearVelocity), Xyz(lin)));
    _mm_storeu_ps(body.m_deltaAngularVelocity.m_floats, _mm_add_ps(Load(body.m_deltaAngularVelocity), Xyz(ang)));
}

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
    float delta = c.m_rhs - applied * c.m_cfm - relative * c.m_jacDiagABInv;
    const float sum = applied + delta;
    if (sum < c.m_lowerLimit) {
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
    return c.m_jacDiagABInv != 0.0f ? delta / c.m_jacDiagABInv : 0.0f;
}

}  // namespace
#endif

btScalar RowSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                 btPersistentManifold** manifolds, int numManifolds,
                                                 btTypedConstraint** constraints, int numConstraints,
                                                 const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
    const btScalar r = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
#if defined(__SSE2__)
    setConstraintRowSolverGeneric(&SolveRow<true>);
    setConstraintRowSolverLowerLimit(&SolveRow<false>);
#endif
    return r;
}

}  // namespace engine::detail
