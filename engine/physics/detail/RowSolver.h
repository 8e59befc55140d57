#pragma once
// The sequential impulse solver with its innermost loop, the constraint row update, written with SSE:
// the packaged library is built without it. The algorithm is the plain projected Gauss-Seidel row step.
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class RowSolver : public btSequentialImpulseConstraintSolver {
protected:
    // As the base class's, with the joints' written back through WriteBackJoints.
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                           const btContactSolverInfo& info) override;

    // The base class picks its row functions again here whenever the solver mode changes.
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                          int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;

private:
    // Bullet's joint write-back (applied impulse, break threshold, force feedback), with the same
    // arithmetic in the same order, so the same values, but reading the bodies' axis factors from the
    // solver's body list the iterations just used instead of from each rigid body, and with SSE.
    void WriteBackJoints(const btContactSolverInfo& info);
};

}  // namespace engine::detail
