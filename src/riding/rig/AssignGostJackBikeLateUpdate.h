#pragma once
// A ghost opponent's visual rig: the model of the ghost's bike instantiated under VisualMesh, and a
// StickRig on it for the rider and for the bike, so the visual rider and bike follow the ghost's
// replayed body and hips (its physical rig under Visual). The bikes have no art of their own yet: a
// bike's rider template serves as its model, instantiated without joints or behaviours, its bodies kinematic,, its
// shapes on the ghost-visual layer that touches nothing. Assign runs again at each (re)spawn; the previous instance
// goes first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Template;
}

namespace mx {

class StickRig;

class AssignGostJackBikeLateUpdate final : public engine::MonoBehaviour {
public:
    // One model per bike id.
    struct AssignModel {
        std::string Id;
        std::shared_ptr<engine::Template> Model;
    };

    AssignGostJackBikeLateUpdate() = default;
    AssignGostJackBikeLateUpdate(const AssignGostJackBikeLateUpdate&) = default;

    std::string _rigJack = "mixamorig_Hips";
    std::string _rigBike = "Root";
    engine::Ref<engine::Transform> Visual;      // root of the physical rig
    engine::Ref<engine::Transform> VisualMesh;  // parent of the visual models
    std::vector<AssignModel> AssignMXModels;
    // The ghost's applied bike, as its dress-up names it.
    std::string BikeId;

    engine::Ref<engine::GameObject> BikeInst;
    engine::Ref<StickRig> RiderStick;
    engine::Ref<StickRig> BikeStick;

    // The models of every bike with a rider template, in the given order.
    static std::vector<AssignModel> RiderTemplateModels(const std::vector<std::string>& bikeIds);
    // Builds the visual rig; false (logged) when there is no model or a rig is missing.
    bool Assign();
    // The model of the bike id, else the first; null for an empty list.
    static const AssignModel* ChooseModel(const std::vector<AssignModel>& models, const std::string& bikeId);
};

}  // namespace mx
