#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace mx {

// One entry of a tutorial or practice scene list, set where the list is built.
struct TutorialItem {
    std::string TuorialName;
    std::string AdditionalInfo;
    std::shared_ptr<engine::Texture2D> TutorialPreview;
    std::shared_ptr<engine::Sprite> TutorialSpritePreview;  // kept with the record; the view does not show it
};

}  // namespace mx
