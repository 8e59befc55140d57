/*
 * Creates bare UI objects and simple labelled buttons for the rewards' scene builders, which add
 * their own components and listeners to them.
 */
#include "src/rewards/InstallParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mx {

engine::GameObject* InstallParts::Child(const std::string& name, engine::Transform* parent) {
    return engine::RectTransform::Create(name, parent)->gameObject();
}

engine::Button* InstallParts::LabelledButton(const std::string& name, engine::Transform* parent,
                                             const std::string& label) {
    // The image, the button and the label's parent are one object, so hiding the returned button's
    // object hides the whole control.
    engine::GameObject* go = Child(name, parent);
    go->AddComponent<engine::Image>();
    Child("label", go->transform())->AddComponent<engine::Text>()->set_text(label);
    return go->AddComponent<engine::Button>();
}

}  // namespace mx
