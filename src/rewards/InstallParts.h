#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace mx {

// The rewards' scene builders' small UI parts.
class InstallParts {
public:
    InstallParts() = delete;

    // An empty UI object under parent (none: a root).
    static engine::GameObject* Child(const std::string& name, engine::Transform* parent);
    // A button with an image and a "label" text child showing label.
    static engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const std::string& label);
};

}  // namespace mx
