#pragma once
// The sequential impulse solver with its innermost loop, the constraint row update, written with SSE:
// the packaged library is built without it. The algorithm is the plain projected Gauss-Seidel row step.
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class RowSolver : public btSequentialImpulseConstraintSolver {
protected:
    // The base class picks its row functions again here whenever the solver mode changes.
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                          int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;
};

}  // namespace engine::detail
