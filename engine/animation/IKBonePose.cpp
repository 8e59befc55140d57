/*
 * Turns one bone of a chain and swings the later ones about its position, which keeps the
 * distances between them.
 */
#include "engine/animation/IKBonePose.h"

namespace engine {

void IKBonePose::RotateInChain(std::vector<IKBonePose>& chain, size_t index, const glm::quat& q) {
    if (index >= chain.size()) return;
    const glm::vec3 pivot = chain[index].position;
    // Renormalized so repeated turns don't build up rounding error.
    chain[index].rotation = glm::normalize(q * chain[index].rotation);
    for (size_t j = index + 1; j < chain.size(); ++j) {
        chain[j].position = pivot + q * (chain[j].position - pivot);
        chain[j].rotation = glm::normalize(q * chain[j].rotation);
    }
}

}  // namespace engine
