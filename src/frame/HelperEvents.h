#pragma once

// Serializable component events: typed event lists whose listeners can come from scene data or be
// added at run time; listeners run in the order added.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/frame/Helper.h"

namespace engine {
class Collision;
class GameObject;
}  // namespace engine

namespace mx {

class Helper::BoolVantraEvent : public engine::Event<bool> {};
class Helper::FloatVantraEvent : public engine::Event<float> {};
class Helper::IntVantraEvent : public engine::Event<int> {};
class Helper::StringVantraEvent : public engine::Event<const std::string&> {};
class Helper::StringStringVantraEvent : public engine::Event<const std::string&, const std::string&> {};
class Helper::CollisionVantraEvent : public engine::Event<const engine::Collision&> {};
class Helper::ScenenodeEvent : public engine::Event<engine::GameObject*> {};

}  // namespace mx
