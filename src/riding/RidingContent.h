#pragma once
// The riding's shipped content (built into the resources bundle from content/resources/Riding): the
// list of bikes with their rider templates and ability patches, and the riding test track. A missing
// or broken asset is an error line naming it and an empty answer.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mx {

class RidingContent {
public:
    RidingContent() = delete;

    static constexpr const char* BikesAsset = "Riding/Bikes";
    static constexpr const char* TestTrackAsset = "Riding/TestTrack";

    struct Bike {
        std::string id;
        std::string templateAsset;   // the riding core's rider template (left limbs only)
        std::string abilitiesAsset;  // patches that add the abilities to it; may be empty
        std::string animationAsset;  // patches that add the rider's animation and IK after them; may be empty
    };

    // The bikes in the list, in its order.
    static std::vector<Bike> Bikes();
    // The bike of that id in the list; an empty id when there is none.
    static Bike FindBike(const std::string& id);
    // The rider template's description with its right limbs built from the left ones; null on failure.
    static nlohmann::json RiderTemplate(const Bike& bike);
    // The bike's ability patches (see AbilityRiderTemplates); null when it has none or they fail.
    static nlohmann::json AbilityPatches(const Bike& bike);
    // The bike's animation patches (same form); null when it has none or they fail.
    static nlohmann::json AnimationPatches(const Bike& bike);
    // The test track's description; null on failure.
    static nlohmann::json TestTrack();
    // A JSON text asset of the resources, parsed; null with an error line when missing or broken.
    static nlohmann::json ReadJson(const std::string& asset);
};

}  // namespace mx
