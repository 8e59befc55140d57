#pragma once
// The small parts the customization panels are made of: named UI parts, entry copies beside their
// template, and the templates the customize and garage panels share.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx::panel_parts {

std::string Lower(std::string s);
engine::GameObject* Part(const std::string& name, engine::Transform* parent);
engine::GameObject* ChildNamed(engine::GameObject& go, const std::string& name);
void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& entries);
// A shown copy of the template beside it, named after it and `label`, its label reading `label`.
engine::GameObject* Copy(engine::GameObject& mouldset, const std::string& label);
// The hidden templates: an item button (image, button, label) and a carousel entry (label, view).
engine::GameObject* ItemButtonMouldset(engine::Transform* parent);
engine::GameObject* EntryMouldset(const std::string& name, engine::Transform* parent);

}  // namespace mx::panel_parts
