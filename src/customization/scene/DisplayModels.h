#pragma once
// The display models of the menu and the track scene, built from the bikes' rider templates as the
// riding's visual models are (shapes only: no joints or behaviours, bodies kinematic, touching
// nothing). A template is the rider on the bike; a display may split it into the bike and the rider.
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace mx {

class DisplayModels {
public:
    DisplayModels() = delete;
    static constexpr const char* RiderNode = "Bike/Rider";

    // The bike's rider template: the riding's registered one, else read from the content; the first
    // bike's for an unknown id; null when there is none.
    static std::shared_ptr<engine::Template> Template(const std::string& bikeId);
    // The rider on the bike, under `parent`; null (logged) when the bike has no model.
    static engine::GameObject* Whole(const std::string& bikeId, engine::Transform* parent);
    // The bike without its rider.
    static engine::GameObject* BikeOnly(const std::string& bikeId, engine::Transform* parent);
    // The rider of the bike's template alone, under `parent`, seated where it sits on the bike.
    static engine::Transform* RiderOnly(const std::string& bikeId, engine::Transform* parent);
    // The bike alone and its rider seated apart, under `parent`: the template rig a display's rider and
    // bike are laid out on, once its ragdoll is stripped (its shapes and bodies would be copied onto the models').
    static void Layout(const std::string& bikeId, engine::Transform* parent);
    // Templates of the rider alone (seated) and of the bike alone, for an assembly to instantiate.
    static std::shared_ptr<engine::Template> RiderModel(const std::string& bikeId);
    static std::shared_ptr<engine::Template> BikeModel(const std::string& bikeId);
};

}  // namespace mx
