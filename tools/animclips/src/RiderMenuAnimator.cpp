/*
 * Builds a second controller around the clips of the riding controller, with its own parameters,
 * states and layers. Of the input it reads the "clips" list alone. The states find their clips by
 * the names RiderAnimator gives them, such as "Idle", "Trick_5" or "ScrubIn_0", so renaming a clip
 * there breaks the preview here. Tricks run on the base layer, while each kind of variant has a
 * layer of its own.
 */
#include "tools/animclips/src/RiderMenuAnimator.h"

#include <string>

#include "tools/animclips/src/RiderPoses.h"

namespace tools::animclips {

namespace {

using json = nlohmann::json;

json Parameter(const std::string& name, const char* type, float value = 0.0f) {
    json p = {{"name", name}, {"type", type}};
    // Triggers get no default value. The type is wrapped in a std::string because comparing two
    // char pointers would compare addresses.
    if (std::string(type) == "float") p["default"] = value;
    return p;
}

json If(const std::string& trigger) {
    return {{"mode", "If"}, {"parameter", trigger}};
}

json AtEndTo(const std::string& to) {
    return {{"to", to}, {"hasExitTime", true}, {"exitTime", 1.0f}, {"duration", 0.15f}, {"fixedDuration", true}};
}

json Blend(const std::string& parameter, const std::string& clipPrefix) {
    json children = json::array();
    // The threshold equals the variant number, so setting the parameter to 1 shows variant 1
    // unmixed.
    for (int v = 0; v < RiderPoses::Variants; ++v)
        children.push_back({{"clip", clipPrefix + std::to_string(v)}, {"threshold", static_cast<float>(v)}});
    return {{"parameter", parameter}, {"children", children}};
}

// A variant tab's layer: at rest in "Empty"; its trigger plays the variant once.
json VariantLayer(const std::string& name, const std::string& trigger, const std::string& parameter,
                  const std::string& clipPrefix) {
    // The trigger is tested on the way out of "Empty" and nowhere else, so a variant plays to its
    // end before it can start again. The layer and its playing state share one name.
    json states = json::array();
    states.push_back({{"name", "Empty"},
                      {"transitions", json::array({{{"to", name},
                                                    {"duration", 0.1f},
                                                    {"fixedDuration", true},
                                                    {"conditions", json::array({If(trigger)})}}})}});
    states.push_back({{"name", name},
                      {"blendTree", Blend(parameter, clipPrefix)},
                      {"transitions", json::array({AtEndTo("Empty")})}});
    return {{"name", name}, {"weight", 0.0f}, {"defaultState", "Empty"}, {"states", states}};
}

}  // namespace

json RiderMenuAnimator::Build(const json& riding) {
    json clips = json::array();
    // Each clip is taken by value, so clearing its events leaves the riding controller untouched.
    // If the input object has no "clips" key, the list stays empty.
    for (json clip : riding.value("clips", json::array())) {
        clip["events"] = json::array();
        clips.push_back(std::move(clip));
    }
    json parameters = json::array({Parameter("Trick", "float", -1.0f), Parameter("DoTrick", "trigger"),
                                   Parameter("Idle_menu_stand", "trigger"), Parameter("idle_tricks", "trigger"),
                                   Parameter("CurrentScrub", "float"), Parameter("CurrentWhip", "float"),
                                   Parameter("Current360", "float"), Parameter("DoScrub", "trigger"),
                                   Parameter("DoWhip", "trigger"), Parameter("Do360", "trigger")});

    json toTricks = json::array();
    json base = json::array();
    // Both views show the same "Idle" clip, but this one has no transition to the tricks, so
    // "DoTrick" starts nothing from here.
    base.push_back({{"name", "Idle_menu_stand"}, {"clip", "Idle"}});
    for (int n = 0; n < RiderPoses::TrickCount; ++n) {
        const std::string name = "Trick_" + std::to_string(n);
        base.push_back({{"name", name}, {"clip", name}, {"transitions", json::array({AtEndTo("idle_tricks")})}});
        toTricks.push_back(
            {{"to", name},
             {"duration", 0.1f},
             {"fixedDuration", true},
             {"conditions",
              json::array({If("DoTrick"), {{"mode", "Equals"}, {"parameter", "Trick"}, {"threshold", n}}})}});
    }
    // This state is added after the loop because the loop collects its transitions, one per trick.
    base.push_back({{"name", "idle_tricks"}, {"clip", "Idle"}, {"transitions", toTricks}});
    json any = json::array();
    // Each name serves as both trigger and target state, so the two must stay spelled alike. As
    // any-state entries they can also cut off a trick that is still playing.
    for (const char* view : {"Idle_menu_stand", "idle_tricks"}) {
        any.push_back(
            {{"to", view}, {"duration", 0.2f}, {"fixedDuration", true}, {"conditions", json::array({If(view)})}});
    }

    json layers = json::array();
    layers.push_back({{"name", "Base Layer"},
                      {"weight", 1.0f},
                      {"defaultState", "Idle_menu_stand"},
                      {"states", base},
                      {"anyState", any}});
    // The In clips are enough for a preview: each one goes from rest to the full pose and back.
    layers.push_back(VariantLayer("Scrub", "DoScrub", "CurrentScrub", "ScrubIn_"));
    layers.push_back(VariantLayer("Whip", "DoWhip", "CurrentWhip", "WhipIn_"));
    layers.push_back(VariantLayer("360", "Do360", "Current360", "Trick360_"));
    return {{"name", "RiderMenu"}, {"clips", clips}, {"parameters", parameters}, {"layers", layers}};
}

}  // namespace tools::animclips
