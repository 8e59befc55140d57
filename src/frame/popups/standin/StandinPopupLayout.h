#pragma once

#include <string>

#include "engine/core/MathTypes.h"

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace mx::standin {

// Plain layouts for the stand-in popups: a full-screen root with a centred panel, boxes and labelled
// buttons.
class StandinPopupLayout {
public:
    StandinPopupLayout() = delete;

    // The root (full screen); `panel` receives the centred panel.
    static engine::RectTransform* Root(const std::string& name, engine::RectTransform*& panel);
    static engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                      engine::Vector2 size);
    static engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                  const std::string& label);
};

}  // namespace mx::standin
