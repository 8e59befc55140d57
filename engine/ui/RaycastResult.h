#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Graphic;

// One UI target under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition{0.f};
    int sortingOrder = 0;
    int depth = 0;  // draw order inside its canvas tree; larger is on top

    bool isValid() const { return gameObject.Get() != nullptr; }
};

}  // namespace engine
