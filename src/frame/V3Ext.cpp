#include "src/frame/V3Ext.h"

#include "engine/core/Mathf.h"

namespace mx {

using engine::Mathf;

glm::vec3 V3Ext::LerpAngles(const glm::vec3& from, const glm::vec3& to, float t) {
    return {Mathf::LerpAngle(from.x, to.x, t), Mathf::LerpAngle(from.y, to.y, t), Mathf::LerpAngle(from.z, to.z, t)};
}

glm::vec3 V3Ext::MoveTowardsAngles(const glm::vec3& from, const glm::vec3& to, float maxDelta) {
    return {Mathf::MoveTowardsAngle(from.x, to.x, maxDelta), Mathf::MoveTowardsAngle(from.y, to.y, maxDelta),
            Mathf::MoveTowardsAngle(from.z, to.z, maxDelta)};
}

}  // namespace mx
