#pragma once
// The simple drawn parts the decorations are made of: a flat plate seen from both sides, and a part that
// draws one in a plain colour.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace engine

namespace mx {

class DecorationParts {
public:
    static std::shared_ptr<engine::Mesh> Plate(float width, float height);
    static engine::GameObject* Part(const std::string& name, engine::Transform* parent, const engine::Vector3& at,
                                    std::shared_ptr<engine::Mesh> mesh, const engine::Color& color);
};

}  // namespace mx
