/*
 * Teaches the engine's component registry how to create and fill the components named in track,
 * prop and background templates. Each registration pairs a template name with a type and, where
 * there are fields to read, a function that copies them from the JSON into the new component.
 * Plain values are read directly, while references to other objects and assets go through the read
 * context. The registration has to run before templates that use these names are read.
 */
#include "src/levels/track/TrackComponentTypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateFields.h"
#include "engine/render/RenderComponentTypes.h"
#include "src/levels/props/AdditionRoadApplying.h"
#include "src/levels/props/AdditionalRoadData.h"
#include "src/levels/props/RoadVertexPreprocess.h"
#include "src/levels/props/ShowFirstProps.h"
#include "src/levels/props/ShowLastProps.h"
#include "src/levels/props/ShowMiddleProps.h"
#include "src/levels/props/VeskRandomProps.h"
#include "src/race/finish/EndPoint.h"
#include "src/race/finish/FinishTrigger.h"
#include "src/race/start/StartGate.h"
#include "src/race/views/WheelieBox.h"

namespace mx {

namespace {

using engine::TemplateFields;
using json = nlohmann::json;

// The three group visibility types differ only in class and name, so one reader serves them. A
// missing or non-text "_group" leaves the component's own default in place.
template <class T>
void RegisterGroup(const char* name) {
    engine::ComponentRegistry::Register<T>(name, [](T& c, const json& f, engine::TemplateReadContext&) {
        if (const json* g = TemplateFields::Field(f, "_group"); g && g->is_string()) c._group = g->get<std::string>();
    });
}

}  // namespace

void RegisterTrackComponentTypes() {
    using engine::ComponentRegistry;
    // Tracks, props and tiles are drawn through the engine's mesh filters and renderers.
    engine::RegisterRenderComponentTypes();
    // Each number is read with the component's current value as its fallback, so a template needs
    // to carry only the fields that differ from the defaults in the class.
    ComponentRegistry::Register<RoadVertexPreprocess>(
        "RoadVertexPreprocess", [](RoadVertexPreprocess& c, const json& f, engine::TemplateReadContext&) {
            c.heightTreshold = TemplateFields::Float(f, "heightTreshold", c.heightTreshold);
            c.raycastHeight = TemplateFields::Float(f, "raycastHeight", c.raycastHeight);
            c.raycastOffset = TemplateFields::Float(f, "raycastOffset", c.raycastOffset);
            c.edgeDetectOffset = TemplateFields::Float(f, "edgeDetectOffset", c.edgeDetectOffset);
            c.depthMapSize = TemplateFields::Int(f, "depthMapSize", c.depthMapSize);
        });
    ComponentRegistry::Register<AdditionRoadApplying>(
        "AdditionRoadApplying", [](AdditionRoadApplying& c, const json& f, engine::TemplateReadContext& ctx) {
            TemplateFields::ReadRef(f, "roadVertexPreprocess", ctx, c.roadVertexPreprocess);
            // The list is rebuilt from the template, so entries already in the component do not
            // mix with those read here.
            c.readyAdditionalData.clear();
            for (const std::string& name : TemplateFields::Names(f, "readyAdditionalData", {})) {
                // Each placed road holds its own copy, so it outlives the bundle it came from.
                auto* mesh = dynamic_cast<engine::Mesh*>(ctx.ResolveAsset(name));
                // A name that resolves to no mesh still adds a null entry, which keeps each
                // position in step with the template's list; code that walks the list must expect
                // nulls.
                c.readyAdditionalData.push_back(mesh ? std::make_shared<engine::Mesh>(*mesh) : nullptr);
            }
        });
    // Registered without a reader, so this registration copies no template fields into the
    // component.
    ComponentRegistry::Register<AdditionalRoadData>("AdditionalRoadData");
    RegisterGroup<ShowFirstProps>("ShowFirstProps");
    RegisterGroup<ShowMiddleProps>("ShowMiddleProps");
    RegisterGroup<ShowLastProps>("ShowLastProps");
    // The race parts a track object carries: its start gate, finish volume and end point.
    ComponentRegistry::Register<StartGate>("StartGate",
                                           [](StartGate& c, const json& f, engine::TemplateReadContext& ctx) {
                                               c.targetAngle = TemplateFields::Float(f, "targetAngle", c.targetAngle);
                                               c.IsGhost = TemplateFields::Bool(f, "IsGhost", c.IsGhost);
                                               // The joint is a component elsewhere in the
                                               // template, so it is looked up through the context
                                               // instead of being read as a value.
                                               TemplateFields::ReadComponent(f, "GateJoint", ctx, c.GateJoint);
                                           });
    ComponentRegistry::Register<FinishTrigger>(
        "FinishTrigger", [](FinishTrigger& c, const json& f, engine::TemplateReadContext&) {
            c.FinishDelay = TemplateFields::Float(f, "FinishDelay", c.FinishDelay);
            // The mask travels as a plain integer of layer bits; the fallback therefore uses the
            // current mask's raw value.
            c.maskFinish = TemplateFields::Int(f, "maskFinish", c.maskFinish.value);
        });
    ComponentRegistry::Register<EndPoint>("EndPoint");
    // A stretch where wheelies and stoppies score.
    ComponentRegistry::Register<WheelieBox>(
        "WheelieBox", [](WheelieBox& c, const json& f, engine::TemplateReadContext&) {
            c._playerOffset = TemplateFields::Float(f, "_playerOffset", c._playerOffset);
        });
    ComponentRegistry::Register<VeskRandomProps>(
        "VeskRandomProps", [](VeskRandomProps& c, const json& f, engine::TemplateReadContext& ctx) {
            TemplateFields::ReadRefList(f, "allBanners", ctx, c.allBanners);
        });
}

}  // namespace mx
