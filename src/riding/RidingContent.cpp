/*
 * Turns named assets of the resources into JSON or Bike records for the code that sets up a ride.
 * Text assets go through ReadJson, which gives either an object or null, so one null check tells a
 * caller whether it worked. The rider template takes another path: it is loaded as a Template, and
 * its limbs are mirrored before it is handed out. No result is kept here between calls.
 */
#include "src/riding/RidingContent.h"

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Template.h"
#include "src/riding/LimbMirror.h"

namespace mx {

using json = nlohmann::json;

json RidingContent::ReadJson(const std::string& asset) {
    const std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(asset);
    if (!text) {
        engine::Debug::LogError("Riding content: no \"" + asset + "\" in the resources");
        return nullptr;
    }
    // With exceptions off, bad text comes back as a discarded value instead of a throw, so the
    // next test must stay ahead of any use of it.
    json j = json::parse(text->text(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Debug::LogError("Riding content: \"" + asset + "\" is not a JSON object");
        return nullptr;
    }
    return j;
}

std::vector<RidingContent::Bike> RidingContent::Bikes() {
    std::vector<Bike> out;
    const json list = ReadJson(BikesAsset);
    if (list.is_null()) return out;
    if (!list.contains("bikes") || !list["bikes"].is_array()) {
        engine::Debug::LogError(std::string("Riding content: \"") + BikesAsset + "\" has no \"bikes\" list");
        return out;
    }
    for (const json& entry : list["bikes"]) {
        Bike b;
        if (entry.is_object()) {
            b.id = entry.value("id", std::string());
            b.templateAsset = entry.value("template", std::string());
            b.abilitiesAsset = entry.value("abilities", std::string());
            b.animationAsset = entry.value("animation", std::string());
        }
        if (b.id.empty() || b.templateAsset.empty()) {
            engine::Debug::LogError(std::string("Riding content: a bike in \"") + BikesAsset +
                                    "\" lacks its \"id\" or \"template\"; left out");
            continue;
        }
        out.push_back(std::move(b));
    }
    return out;
}

RidingContent::Bike RidingContent::FindBike(const std::string& id) {
    // Goes through the whole list again on each call; with duplicate ids the earlier entry wins.
    for (Bike& b : Bikes())
        if (b.id == id) return b;
    return {};
}

json RidingContent::RiderTemplate(const Bike& bike) {
    const std::shared_ptr<engine::Template> tpl = engine::Resources::Load<engine::Template>(bike.templateAsset);
    const json* description = tpl ? tpl->description() : nullptr;
    if (description == nullptr) {
        engine::Debug::LogError("Riding content: no rider template \"" + bike.templateAsset + "\" for bike \"" +
                                bike.id + "\"");
        return nullptr;
    }
    return LimbMirror::MirrorLimbs(*description);
}

json RidingContent::AbilityPatches(const Bike& bike) {
    // A bike without abilities is a normal case, so null comes back with no error line.
    if (bike.abilitiesAsset.empty()) return nullptr;
    return ReadJson(bike.abilitiesAsset);
}

json RidingContent::AnimationPatches(const Bike& bike) {
    if (bike.animationAsset.empty()) return nullptr;
    return ReadJson(bike.animationAsset);
}

json RidingContent::TestTrack() {
    return ReadJson(TestTrackAsset);
}

}  // namespace mx
