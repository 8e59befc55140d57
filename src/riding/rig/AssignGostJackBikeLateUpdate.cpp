/*
 * Picks the model for the ghost's bike and has RigVisualModel assemble it under the visual parent,
 * then keeps the resulting stick rigs. BikeId and the model list must be filled in before Assign
 * runs.
 */
#include "src/riding/rig/AssignGostJackBikeLateUpdate.h"

#include <string>

#include "engine/core/Template.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/rig/RigVisualModel.h"
#include "src/riding/rig/StickRig.h"

namespace mx {

std::vector<AssignGostJackBikeLateUpdate::AssignModel> AssignGostJackBikeLateUpdate::RiderTemplateModels(
    const std::vector<std::string>& bikeIds) {
    std::vector<AssignModel> models;
    for (const std::string& id : bikeIds) {
        // Bikes without a template are left out, so the result can be shorter than the id list.
        if (auto tpl = RiderTemplates::Find(id)) models.push_back({id, std::move(tpl)});
    }
    return models;
}

// An unknown id falls back to the first model, so list order matters. The pointer refers into the
// given vector and holds only while that vector is unchanged.
const AssignGostJackBikeLateUpdate::AssignModel* AssignGostJackBikeLateUpdate::ChooseModel(
    const std::vector<AssignModel>& models, const std::string& bikeId) {
    for (const AssignModel& model : models) {
        if (model.Id == bikeId) return &model;
    }
    return models.empty() ? nullptr : &models.front();
}

bool AssignGostJackBikeLateUpdate::Assign() {
    const AssignModel* model = ChooseModel(AssignMXModels, BikeId);
    // Leaving here keeps the current instance and stick references as they were.
    if (model == nullptr || !model->Model) return false;
    RigVisualModel::Rigs rigs;
    const bool built = RigVisualModel::Assemble(*model->Model, model->Id, Visual.Get(), VisualMesh.Get(), _rigJack,
                                                _rigBike, 2, BikeInst, rigs);
    // Both references are replaced even when assembly reports failure, so they reflect the latest
    // attempt, not an earlier rig.
    RiderStick = rigs.riderStick;
    BikeStick = rigs.bikeStick;
    return built;
}

}  // namespace mx
