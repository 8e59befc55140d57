#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// One component of a template node: its registered type name and field values as
// JSON. A field value may be a reference:
//   {"asset": "name"}                      another asset of the same bundle
//   {"asset": "name", "type": "Sprite"}    ... of a given kind
//   {"ref": "Child/Grandchild"}            an object of the built copy ("" = its root)
//   {"ref": "Child", "component": "Rigidbody"}  a component on such an object
struct TemplateComponent {
    std::string type;
    bool enabled = true;
    nlohmann::json fields = nlohmann::json::object();
};

// One object of a template hierarchy.
struct TemplateNode {
    std::string name;
    int layer = 0;
    std::string layerName;  // when given by name; resolved at instantiation
    bool active = true;
    std::string tag;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler angles in degrees
    glm::vec3 scale{1.0f};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

}  // namespace engine
