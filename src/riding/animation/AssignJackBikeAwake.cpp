/*
 * Puts the rider and bike models under Visual and makes them match a prepared template rig, bone
 * by bone and by name. Assign runs the stages in order: place the models, find and align both
 * rigs, build name maps, copy bone poses, copy components, and link the result to the player's
 * controls. The maps are shared state: CopyBones adds the bones it creates, and the later stages
 * look them up there. A failed check logs an error and returns false before any map is built.
 */
#include "src/riding/animation/AssignJackBikeAwake.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/animation/LookAtIK.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/animation/LookAtIKController.h"
#include "src/riding/animation/PlayerVisualControl.h"

namespace mx {

namespace {

// Returns null when there is no model or it does not instantiate; the caller decides whether that
// matters.
engine::GameObject* Place(const std::shared_ptr<engine::Template>& model, engine::Transform* parent) {
    if (!model) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(*model, parent);
    if (go == nullptr) return nullptr;
    std::string name = go->name();
    const std::string clone = "(Clone)";
    // Bones and rigs are matched by name, so the suffix has to go: "Bike(Clone)" becomes "Bike".
    if (const auto at = name.find(clone); at != std::string::npos) name.erase(at, clone.size());
    go->set_name(name);
    return go;
}

// The new rig's parent takes the template rig parent's name and local pose; the rig its local place.
void Align(engine::Transform* rig, const engine::Transform* templateRig) {
    engine::Transform* parent = rig->parent();
    const engine::Transform* templateParent = templateRig->parent();
    if (parent != nullptr && templateParent != nullptr) {
        parent->gameObject()->set_name(templateParent->gameObject()->name());
        parent->SetLocalPositionAndRotation(templateParent->localPosition(), templateParent->localRotation());
        parent->set_localScale(templateParent->localScale());
    }
    // Just position and rotation are taken here; the rig's scale comes later, when CopyBones
    // reaches the rig's own entry.
    rig->SetLocalPositionAndRotation(templateRig->localPosition(), templateRig->localRotation());
}

// The first bone of a name wins. The index is taken before the append: with 12 entries the new one
// gets index 12, which is where it lands.
void Enter(RigNameMap::Map& map, const std::string& name, engine::Transform* bone) {
    if (map.count(name) != 0) return;
    map.index[name] = map.entries.size();
    map.entries.emplace_back(name, engine::Ref<engine::Transform>(bone));
}

}  // namespace

// Call this before Assign, which uses these names to find the rigs, and Link, which uses them for
// the head, wheels and suspension.
void AssignJackBikeAwake::UseRiderTemplateNames() {
    rigJack = "Pelvis";
    rigHead = "Head";
    rigBike = "Bike";
    rigFrontWheel = "FrontWheel";
    rigBackWheel = "RearWheel";
    rigFrontSuspension = "FrontFork";
    rigBackSuspension = "RearFork";
}

void AssignJackBikeAwake::Awake() {
    // A scene builder that wires other parts to the models assembles before anything wakes.
    if (!RiderInst) Assign();
}

bool AssignJackBikeAwake::Assign() {
    engine::Transform* visual = Visual.Get();
    engine::Transform* templateRoot = VisualTemplate.Get();
    if (visual == nullptr || templateRoot == nullptr) {
        engine::Debug::LogError("Rig assembly: no Visual or VisualTemplate");
        return false;
    }
    RiderInst = Place(RiderPref, visual);
    BikeInst = Place(BikePref, visual);
    // The rider is required at once. A missing bike instance shows up below, if rigBike is then
    // not found under Visual.
    if (!RiderInst) {
        engine::Debug::LogError("Rig assembly: the rider model does not instantiate");
        return false;
    }
    engine::Transform *jack = nullptr, *bike = nullptr, *templateJack = nullptr, *templateBike = nullptr;
    RigNameMap::FindRigsJackBike(visual, rigJack, rigBike, jack, bike);
    RigNameMap::FindRigsJackBike(templateRoot, rigJack, rigBike, templateJack, templateBike);
    if (jack == nullptr || bike == nullptr || templateJack == nullptr || templateBike == nullptr) {
        engine::Debug::LogError("Rig assembly: Cant find rigJack || rigBike in Visual or VisualTemplate");
        return false;
    }
    // Align renames the rigs' parents, so it has to come before the maps, which are keyed by name.
    Align(jack, templateJack);
    Align(bike, templateBike);
    AllVisualGO = RigNameMap::Build(visual);
    RigJackGO = RigNameMap::Build(jack);
    RigBikeGO = RigNameMap::Build(bike);
    RigJackTemplateGO = RigNameMap::Build(templateJack);
    RigBikeTemplateGO = RigNameMap::Build(templateBike);
    // The rider's rig goes first: bones made for it are entered in AllVisualGO, where the pass for
    // the bike can find them.
    CopyBones(RigJackGO, RigJackTemplateGO);
    CopyBones(RigBikeGO, RigBikeTemplateGO);
    // Comes after the bones, so that newly made ones receive components too, and before Link,
    // which looks for the LookAtIK on the head.
    CopyComponents();
    Link();
    // The template is switched off last, after its poses and components have been read.
    templateRoot->gameObject()->SetActive(false);
    return true;
}

void AssignJackBikeAwake::CopyBones(RigNameMap::Map& target, const RigNameMap::Map& from) {
    // Goes through the template's bones and finds or creates the counterpart of each; bones that
    // exist in the target alone keep their pose.
    for (const auto& [name, ref] : from.entries) {
        const engine::Transform* source = ref.Get();
        if (source == nullptr) continue;
        engine::Transform* bone = target.Find(name);
        // A bone made for a rig nested in this one (our rider sits inside the bike's rig) is this rig's too.
        if (engine::Transform* made = AllVisualGO.Find(name);
            bone == nullptr && made != nullptr && !target.entries.empty() && target.entries.front().second &&
            made->IsChildOf(target.entries.front().second.Get())) {
            bone = made;
            Enter(target, name, bone);
        }
        // A bone can be made just when its parent is already in the target map. For a chain of two
        // missing bones the upper one must therefore come first in the entries; otherwise the
        // lower one is logged as not found.
        if (bone == nullptr && source->parent() != nullptr) {
            const std::string parentName = source->parent()->gameObject()->name();
            if (engine::Transform* parent = target.Find(parentName)) {
                engine::Debug::Log("Rig assembly: " + name + " made under " + parentName);
                bone = engine::GameObject::Create(name)->transform();
                // The new bone's local pose is set further down, so its world position need not be
                // kept.
                bone->SetParent(parent, false);
                bone->gameObject()->set_layer(parent->gameObject()->layer());
                Enter(target, name, bone);
                // Entered in both maps: the rig's map lets children attach to it, the overall map
                // serves the component copy and the other rig.
                Enter(AllVisualGO, name, bone);
            }
        }
        if (bone == nullptr) {
            engine::Debug::Log("not found " + name);
            continue;
        }
        // Existing bones are overwritten as well, so the model takes the template's proportions
        // and not just its missing parts.
        bone->SetLocalPositionAndRotation(source->localPosition(), source->localRotation());
        bone->set_localScale(source->localScale());
    }
}

// Relies on Assign having checked Visual and VisualTemplate and filled the maps, as it uses them
// without testing.
void AssignJackBikeAwake::CopyComponents() {
    // Template parts that have a same-named counterpart in the visual: references to them are turned.
    std::vector<std::pair<const engine::Object*, const engine::Object*>> remap;
    const RigNameMap::Map templateAll = RigNameMap::Build(VisualTemplate.Get());
    for (const auto& [name, ref] : templateAll.entries) {
        const engine::Transform* from = ref.Get();
        const engine::Transform* to = AllVisualGO.Find(name);
        if (from == nullptr || to == nullptr) continue;
        remap.emplace_back(from, to);
        remap.emplace_back(from->gameObject(), to->gameObject());
        for (int i = 0; i < from->gameObject()->componentCount(); ++i) {
            const engine::Component* c = from->gameObject()->GetComponentAtIndex(i);
            for (int j = 0; j < to->gameObject()->componentCount(); ++j) {
                const engine::Component* d = to->gameObject()->GetComponentAtIndex(j);
                // The exact type counts, not a base class, and the first match is taken: two
                // template components of one type both map to the first such component on the
                // visual's object.
                if (typeid(*c) == typeid(*d)) {
                    remap.emplace_back(c, d);
                    break;
                }
            }
        }
    }
    // The IK lean settings, then every rider bone's components.
    auto* templateLean = VisualTemplate->gameObject()->GetComponentInChildren<IKLeanController>(true);
    auto* lean = Visual->gameObject()->GetComponentInChildren<IKLeanController>(true);
    if (templateLean != nullptr && lean != nullptr) {
        // The holder is fetched first, because lean is gone after DestroyImmediate.
        engine::GameObject* holder = lean->gameObject();
        engine::Object::DestroyImmediate(lean);
        engine::Object::CopyComponent(*templateLean, holder, remap);
    }
    for (const auto& [name, ref] : RigJackTemplateGO.entries) {
        const engine::Transform* source = ref.Get();
        engine::Transform* bone = RigJackGO.Find(name);
        if (source == nullptr || bone == nullptr) continue;
        std::vector<const std::type_info*> added;  // one of each type
        for (int i = 0; i < source->gameObject()->componentCount(); ++i) {
            const engine::Component* c = source->gameObject()->GetComponentAtIndex(i);
            // The bone already has its own transform, and the lean settings were copied above, so
            // neither is added again.
            if (c == source || dynamic_cast<const IKLeanController*>(c) != nullptr) continue;
            const std::type_info& type = typeid(*c);
            // A second component of the same type on one template bone is skipped.
            if (std::any_of(added.begin(), added.end(), [&type](const std::type_info* t) { return *t == type; }))
                continue;
            added.push_back(&type);
            engine::Component* copy = engine::Object::CopyComponent(*c, bone->gameObject(), remap);
            // A look-at keeps the template's settings but turns this head on its own spine.
            if (auto* look = dynamic_cast<engine::LookAtIK*>(copy)) {
                look->solver.head = bone;
                look->solver.spine.clear();
                // The spine becomes the head's direct parent alone, or stays empty for a head
                // without a parent.
                if (bone->parent() != nullptr) look->solver.spine.emplace_back(bone->parent());
            }
        }
    }
}

void AssignJackBikeAwake::Link() {
    engine::Transform* head = RigJackGO.Find(rigHead);
    // look stays null when the head or its LookAtIK is not found, and that null is passed on to
    // both controls below.
    engine::LookAtIK* look = head != nullptr ? head->gameObject()->GetComponent<engine::LookAtIK>() : nullptr;
    engine::GameObject* mouldset = PlayerMouldset.Get();
    if (mouldset == nullptr) return;  // no player here: the model only shows
    auto* control = mouldset->GetComponentInChildren<PlayerVisualControl>(true);
    if (control == nullptr) {
        engine::Debug::LogError("assign component not find PlayerVisualControl");
    } else {
        control->HipVisual = RigJackGO.Find(rigJack);
        control->LookAtIk = look;
        control->HeadBone = head;
        // Wheels and suspension are searched in the whole visual, so they may sit outside the two
        // rigs; the hip and head must be in the rider's.
        control->FrontVisualWheel = AllVisualGO.Find(rigFrontWheel);
        control->RearVisualWheel = AllVisualGO.Find(rigBackWheel);
        control->FrontVisualSuspension = AllVisualGO.Find(rigFrontSuspension);
        control->RearVisualSuspension = AllVisualGO.Find(rigBackSuspension);
    }
    // Looked up separately from PlayerVisualControl: when one is missing it is logged and the
    // other is still linked.
    auto* looking = mouldset->GetComponentInChildren<LookAtIKController>(true);
    if (looking == nullptr) {
        engine::Debug::LogError("assign component not find LookAtIKController");
    } else {
        looking->lookAt = look;
    }
}

}  // namespace mx
