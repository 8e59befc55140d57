#pragma once
// Makes one tutorial step from its content record: the component of the record's "type" on a new
// object under the queue's, with its fields; hints, the closing text and the triggers it needs come
// from the scene's parts. Null (with an error) for an unknown or broken record.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace mx {

class TutorialEvent;

struct TutorialSceneParts {
    engine::Transform* steps = nullptr;     // where step objects go
    engine::Transform* hints = nullptr;     // the hint canvas
    engine::Transform* triggers = nullptr;  // where trigger volumes go
    engine::Ref<engine::CanvasGroup> completeText;
    engine::Ref<engine::Text> completeLabel;
};

class TutorialStepReader {
public:
    TutorialStepReader() = delete;
    static TutorialEvent* Make(const nlohmann::json& record, const std::string& where, TutorialSceneParts& parts);
};

}  // namespace mx
