/*
 * Builds the plain building blocks of a popup in code: a full-size root with a panel, and boxes,
 * labels, pictures and buttons placed inside a given parent. The visible pieces all go through
 * Box, which sets size and position, and then add their own components. Only the panel's and
 * buttons' images keep their default raycast setting.
 */
#include "src/frame/ui/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mx {

// Anchors on the parent's opposite corners with a zero size delta make the root fill whatever it
// is later put under. The root is returned for the template, while panel receives the 800 by 600
// box meant to hold the content.
engine::RectTransform* PopupLayout::Root(const std::string& name, engine::RectTransform*& panel) {
    engine::RectTransform* root = engine::RectTransform::Create(name);
    root->set_anchorMin({0, 0});
    root->set_anchorMax({1, 1});
    root->set_sizeDelta({0, 0});
    root->set_anchoredPosition({0, 0});
    panel = Box("Panel", root->transform(), {0, 0}, {800, 600});
    panel->gameObject()->AddComponent<engine::Image>()->set_color({0.12f, 0.12f, 0.14f, 1.0f});
    return root;
}

engine::RectTransform* PopupLayout::Box(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                        engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return rect;
}

engine::RectTransform* PopupLayout::Box(const std::string& name, engine::RectTransform* parent,
                                        engine::Vector2 position, engine::Vector2 size) {
    // A null parent is passed on as null instead of being dereferenced.
    return Box(name, parent != nullptr ? parent->transform() : nullptr, position, size);
}

engine::Text* PopupLayout::Label(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                 const std::string& text) {
    auto* label = Box(name, parent, position, {700, 60})->gameObject()->AddComponent<engine::Text>();
    label->set_text(text);
    // Keeps the text from catching taps meant for what lies behind it.
    label->set_raycastTarget(false);
    return label;
}

engine::Image* PopupLayout::Picture(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                    engine::Vector2 size) {
    auto* image = Box(name, parent, position, size)->gameObject()->AddComponent<engine::Image>();
    image->set_raycastTarget(false);
    return image;
}

engine::Button* PopupLayout::Button(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                    const std::string& label) {
    engine::RectTransform* rect = Box(name, parent, position, {260, 90});
    // Gives the button a graphic of its own to be tapped on. The label covers the same 260 by 90
    // area on top of it, so its raycast target is switched off below.
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    auto* text = Box("Label", rect->transform(), {0, 0}, {260, 90})->gameObject()->AddComponent<engine::Text>();
    text->set_text(label);
    text->set_raycastTarget(false);
    return button;
}

}  // namespace mx
