#pragma once
// The second way to build a visual rig, when it wakes: the rider and bike models are instantiated under
// Visual and take the layout of a template rig (VisualTemplate): each rig's parent and root its place,
// every template bone its transform (a bone the model lacks but whose parent it has is made, empty), the
// template's IK lean controller its settings, and each rider bone a copy of the template bone's
// components, their references turned to the same-named parts of the visual. The new head's look-at,
// hips and bike parts are then linked to the player's visual control (and the look-at controller) found
// under PlayerMouldset, and the template is switched off. The rig names are fields: the defaults are
// those of a dedicated rig; UseRiderTemplateNames sets our rider templates' own. A scene without a
// player template (the menu's display) has nothing to link.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/rig/RigNameMap.h"

namespace engine {
class Template;
}

namespace mx {

class AssignJackBikeAwake final : public engine::MonoBehaviour {
public:
    AssignJackBikeAwake() = default;
    AssignJackBikeAwake(const AssignJackBikeAwake&) = default;

    engine::Ref<engine::Transform> Visual;          // where the models are instantiated
    engine::Ref<engine::Transform> VisualTemplate;  // the template rig, switched off once copied
    std::shared_ptr<engine::Template> RiderPref;
    std::shared_ptr<engine::Template> BikePref;      // none when the rider's model carries the bike
    engine::Ref<engine::GameObject> PlayerMouldset;  // holds the visual control and the look-at controller

    std::string rigJack = "mixamorig_Hips";
    std::string rigHead = "mixamorig_Head";
    std::string rigBike = "Root";
    std::string rigFrontWheel = "Front_Wheel";
    std::string rigBackWheel = "Back_wheel";
    std::string rigFrontSuspension = "Front_suspension";
    std::string rigBackSuspension = "Back_suspension";

    RigNameMap::Map AllVisualGO, RigJackGO, RigJackTemplateGO, RigBikeGO, RigBikeTemplateGO;
    engine::Ref<engine::GameObject> RiderInst, BikeInst;

    // The rig and part names of our rider templates.
    void UseRiderTemplateNames();

    // Assembles unless Assign already ran (a scene builder calls it to wire other parts to the models).
    void Awake() override;
    // False (logged) when a model does not instantiate or a rig is missing.
    bool Assign();

private:
    void CopyBones(RigNameMap::Map& target, const RigNameMap::Map& from);
    void CopyComponents();
    void Link();
};

}  // namespace mx
