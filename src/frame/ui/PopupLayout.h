#pragma once

#include <string>

#include "engine/core/MathTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace mx {

// Plain layouts for templates built in code (the install code of the frame, content and levels, the
// social popups, the in-app shop): a full-screen root with a centred panel, boxes, texts, images and
// labelled buttons. The templates only need their references right; the art is scene data.
class PopupLayout {
public:
    PopupLayout() = delete;

    // The root (full screen); `panel` receives the centred panel.
    static engine::RectTransform* Root(const std::string& name, engine::RectTransform*& panel);
    static engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                      engine::Vector2 size);
    static engine::RectTransform* Box(const std::string& name, engine::RectTransform* parent, engine::Vector2 position,
                                      engine::Vector2 size);
    static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                               const std::string& text = {});
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                  engine::Vector2 size);
    static engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                  const std::string& label);
};

}  // namespace mx
