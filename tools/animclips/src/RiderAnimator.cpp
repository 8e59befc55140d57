/*
 * Turns the poses of RiderPoses into animation clips and assembles them with parameters, states
 * and layers into one JSON controller. Clip writes the curves, small helpers write the repeated
 * JSON shapes, and Build joins everything. States refer to clips, parameters and other states by
 * name alone, so a name changed in one place must be changed wherever it is used. Poses are keyed
 * at fractions of a clip's length, while event times are written in the same unit as the length
 * itself.
 */
#include "tools/animclips/src/RiderAnimator.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/animclips/src/RiderPoses.h"

namespace tools::animclips {

namespace {

using json = nlohmann::json;
using Keys = std::vector<std::pair<float, Pose>>;

constexpr float TrickLength = 0.8f;     // room for a held pose within a kicker's air time
// This is a fraction of the clip, not a time. With a length of 0.8 the pose is held from 0.32 to
// 0.48, and the event lands at 0.45 * 0.8 = 0.36.
constexpr float TrickHoldTime = 0.45f;  // inside the held part of the pose (0.4 .. 0.6)

// A clip keying the bones of its poses; `allBones` keys every bone (at rest where a pose leaves it
// out), as the base layer must, or a bone would keep the last trick's angle.
json Clip(const RiderSkeleton& skeleton, const std::string& name, float length, bool loop, const Keys& keys,
          bool allBones) {
    // A set removes the duplicates of bones that appear in several keys and gives the curves a
    // stable order by bone name.
    std::set<std::string> bones;
    if (allBones) {
        for (const auto& [bone, path] : skeleton.bones()) bones.insert(bone);
    } else {
        for (const auto& [time, pose] : keys)
            for (const auto& [bone, angles] : pose) bones.insert(bone);
    }
    json curves = json::array();
    for (const std::string& bone : bones) {
        const std::string path = skeleton.PathOf(bone);
        // A bone the skeleton has no path for gets no curve, and the clip is still built without
        // it.
        if (path.empty()) continue;
        json rotation = json::array();
        for (const auto& [time, pose] : keys) {
            const auto it = pose.find(bone);
            // A bone missing from one key but present in another is keyed at zero there, so it
            // moves back to rest. In a start clip, for example, the head turns from its pose at
            // 0.7 to zero at 1.0.
            const Euler e = it == pose.end() ? Euler{0.0f, 0.0f, 0.0f} : it->second;
            // Key times are scaled here: 0.4 in a clip of length 1.5 is written as 0.6.
            rotation.push_back(json::array({time * length, json::array({e[0], e[1], e[2]})}));
        }
        curves.push_back({{"path", path}, {"rotation", rotation}});
    }
    return {{"name", name}, {"length", length}, {"loop", loop}, {"events", json::array()}, {"curves", curves}};
}

json Event(float time, const std::string& function) {
    return {{"time", time}, {"function", function}, {"string", ""}};
}

json Float(const std::string& name, float value = 0.0f) {
    return {{"name", name}, {"type", "float"}, {"default", value}};
}

json Trigger(const std::string& name) {
    return {{"name", name}, {"type", "trigger"}};
}

// Thresholds are the clip indexes, so a parameter value of 2 selects clips[2] alone and a value
// between two indexes mixes the neighbours.
json BlendTree(const std::string& parameter, const std::vector<std::string>& clips) {
    json children = json::array();
    for (std::size_t i = 0; i < clips.size(); ++i)
        children.push_back({{"clip", clips[i]}, {"threshold", static_cast<float>(i)}});
    return {{"parameter", parameter}, {"children", children}};
}

json ExitTo(const std::string& to, float duration) {
    return {{"to", to}, {"hasExitTime", true}, {"exitTime", 1.0f}, {"duration", duration}, {"fixedDuration", true}};
}

json Names(const std::string& prefix, int count) {
    json out = json::array();
    for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

std::vector<std::string> List(const std::string& prefix, int count) {
    return Names(prefix, count).get<std::vector<std::string>>();
}

// The scrub and whip layers: the slider plays "ScrubIn" up to half way and "ScrubOut" from there.
json SlideLayer(const std::string& name, const std::string& variantParameter, const std::string& clipPrefix) {
    json states = json::array();
    states.push_back({{"name", "Empty"}});
    states.push_back({{"name", "ScrubIn"}, {"blendTree", BlendTree(variantParameter, List(clipPrefix + "In_", 2))}});
    states.push_back({{"name", "ScrubOut"}, {"blendTree", BlendTree(variantParameter, List(clipPrefix + "Out_", 2))}});
    return {{"name", name}, {"weight", 0.0f}, {"defaultState", "Empty"}, {"states", states}};
}

}  // namespace

json RiderAnimator::Build(const RiderSkeleton& skeleton) {
    // An empty pose means every bone at rest, because Clip fills in zeros when it keys all bones.
    const Pose rest;
    json clips = json::array();
    clips.push_back(Clip(skeleton, "Idle", 1.0f, true, {{0.0f, rest}, {1.0f, rest}}, true));
    for (int i = 0; i < RiderPoses::StartPoses; ++i) {
        const Pose p = RiderPoses::Start(i);
        // The pose is held for 70 percent of the clip and then eases to rest, where "Idle" begins,
        // so the change to that state causes no jump.
        clips.push_back(
            Clip(skeleton, "Start_" + std::to_string(i), 1.0f, false, {{0.0f, p}, {0.7f, p}, {1.0f, rest}}, true));
    }
    for (int i = 0; i < RiderPoses::FinishPoses; ++i) {
        const Pose p = RiderPoses::Finish(i);
        // The pose is reached at 0.4 * 1.5 = 0.6, which is the event time set below; a new length
        // or key needs a new event time. The last key repeats the pose, so the clip ends in it.
        json clip =
            Clip(skeleton, "Finish_" + std::to_string(i), 1.5f, false, {{0.0f, rest}, {0.4f, p}, {1.0f, p}}, true);
        // Tells the scene which finish pose is showing, once the pose is reached.
        clip["events"].push_back({{"time", 0.6f}, {"function", "AnimationEvenCalled"}, {"int", i}});
        clips.push_back(clip);
    }
    for (int n = 0; n < RiderPoses::TrickCount; ++n) {
        const Pose p = RiderPoses::Trick(n);
        // The clip starts and ends at rest, so it joins "Idle" on both sides.
        json clip = Clip(skeleton, "Trick_" + std::to_string(n), TrickLength, false,
                         {{0.0f, rest}, {0.4f, p}, {0.6f, p}, {1.0f, rest}}, true);
        clip["events"].push_back(Event(TrickHoldTime * TrickLength, "Fix"));
        clips.push_back(clip);
    }
    for (int v = 0; v < RiderPoses::Variants; ++v) {
        Keys keys;
        // Five keys split the turn into steps of 90 degrees: 0, 90, 180, 270 and 360. The first
        // and last keys are the same orientation, so the keys in between are what make the spin
        // and its direction clear.
        for (int k = 0; k <= 4; ++k) keys.emplace_back(k / 4.0f, RiderPoses::Spin360(v, k / 4.0f));
        clips.push_back(Clip(skeleton, "Trick360_" + std::to_string(v), 1.2f, false, keys, true));
    }
    // The order must match the thresholds -1, 0 and 1 of the "IdleStand" layer below, which names
    // these clips by index.
    const float leans[] = {-1.0f, 0.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const Pose p = RiderPoses::IdleStand(leans[i]);
        // Keying just the bones of the pose leaves the others to the layers beneath.
        clips.push_back(Clip(skeleton, "IdleStand_" + std::to_string(i), 1.0f, true, {{0.0f, p}, {1.0f, p}}, false));
    }
    for (int v = 0; v < RiderPoses::Variants; ++v) {
        for (const auto& [prefix, pose] : {std::pair<std::string, Pose>{"Scrub", RiderPoses::Scrub(v)},
                                           std::pair<std::string, Pose>{"Whip", RiderPoses::Whip(v)}}) {
            Pose still = pose;
            for (auto& [bone, angles] : still) angles = {0.0f, 0.0f, 0.0f};
            // In and Out share these keys, with the full pose at the middle. The slider can
            // therefore change from one clip to the other at half way without a visible jump.
            const Keys keys{{0.0f, still}, {0.5f, pose}, {1.0f, still}};
            json in = Clip(skeleton, prefix + "In_" + std::to_string(v), 1.0f, false, keys, false);
            // Only the In clip carries this event, so playing Out does not raise it again. The
            // whip's In clip raises the same function.
            in["events"].push_back({{"time", 0.02f}, {"function", "StartScrub"}, {"argument", "none"}});
            clips.push_back(in);
            clips.push_back(Clip(skeleton, prefix + "Out_" + std::to_string(v), 1.0f, false, keys, false));
        }
    }

    // "Trick" starts at -1, which matches no trick number, and "TrickSpeed" at 1, so tricks run at
    // normal speed until someone sets it.
    json parameters =
        json::array({Float("RandomStartAnimation"), Trigger("ToStartRandom"), Float("RandomFinishAnimation"),
                     Trigger("ToFinishRandom"), Float("Trick", -1.0f), Trigger("DoTrick"), Float("TrickSpeed", 1.0f),
                     Float("IdleStandLean"), Float("ScrubSlider"), Float("CurrentScrub"), Float("CurrentWhip"),
                     Float("Current360"), Float("ScrubOrWhip")});

    json base = json::array();
    json any = json::array();
    base.push_back({{"name", "Start"},
                    {"blendTree", BlendTree("RandomStartAnimation", List("Start_", RiderPoses::StartPoses))},
                    {"transitions", json::array({ExitTo("Idle", 0.25f)})}});
    // "Idle" has no transitions of its own; it is left through the any-state list below.
    base.push_back({{"name", "Idle"}, {"clip", "Idle"}});
    for (int n = 0; n < RiderPoses::TrickCount; ++n) {
        const std::string name = "Trick_" + std::to_string(n);
        base.push_back({{"name", name},
                        {"clip", name},
                        {"speedParameter", "TrickSpeed"},
                        {"tag", "Trick"},
                        {"behaviours", json::array({"TrickBehaviour"})},
                        {"transitions", json::array({ExitTo("Idle", 0.15f)})}});
        // Both conditions must hold, so "Trick" has to carry its number when "DoTrick" is set.
        // With "Trick" = 5, only the entry for "Trick_5" matches.
        any.push_back({{"to", name},
                       {"duration", 0.1f},
                       {"fixedDuration", true},
                       {"conditions", json::array({{{"mode", "If"}, {"parameter", "DoTrick"}},
                                                   {{"mode", "Equals"}, {"parameter", "Trick"}, {"threshold", n}}})}});
    }
    base.push_back({{"name", "Trick_360"},
                    {"blendTree", BlendTree("Current360", List("Trick360_", RiderPoses::Variants))},
                    {"speedParameter", "TrickSpeed"},
                    {"tag", "Trick"},
                    {"behaviours", json::array({"TrickBehaviour"})},
                    {"transitions", json::array({ExitTo("Idle", 0.15f)})}});
    // The animated tricks use 0 to 63, so 64 is the first free number. It must stay outside that
    // range, or two entries would match the same value.
    any.push_back({{"to", "Trick_360"},
                   {"duration", 0.1f},
                   {"fixedDuration", true},
                   {"conditions", json::array({{{"mode", "If"}, {"parameter", "DoTrick"}},
                                               {{"mode", "Equals"}, {"parameter", "Trick"}, {"threshold", 64}}})}});
    // The race intro's start animations play the start poses again.
    any.push_back({{"to", "Start"},
                   {"duration", 0.2f},
                   {"fixedDuration", true},
                   {"conditions", json::array({{{"mode", "If"}, {"parameter", "ToStartRandom"}}})}});
    // Without an exit transition the rider stays in the finish pose until an any-state entry
    // fires.
    base.push_back({{"name", "Finish"},
                    {"blendTree", BlendTree("RandomFinishAnimation", List("Finish_", RiderPoses::FinishPoses))}});
    any.push_back({{"to", "Finish"},
                   {"duration", 0.2f},
                   {"fixedDuration", true},
                   {"conditions", json::array({{{"mode", "If"}, {"parameter", "ToFinishRandom"}}})}});

    // The position in this array is the layer's index, so the order is part of the format that
    // users of the controller depend on.
    json layers = json::array();
    layers.push_back({{"name", "Base Layer"},
                      {"weight", 1.0f},
                      {"ikPass", true},
                      {"defaultState", "Start"},
                      {"states", base},
                      {"anyState", any}});
    layers.push_back(SlideLayer("Scrub", "CurrentScrub", "Scrub"));
    layers.push_back({{"name", "IdleStand"},
                      {"weight", 0.0f},
                      {"defaultState", "IdleStand"},
                      {"states", json::array({{{"name", "IdleStand"},
                                               {"blendTree",
                                                {{"parameter", "IdleStandLean"},
                                                 {"children", json::array({
                                                                  {{"clip", "IdleStand_0"}, {"threshold", -1.0f}},
                                                                  {{"clip", "IdleStand_1"}, {"threshold", 0.0f}},
                                                                  {{"clip", "IdleStand_2"}, {"threshold", 1.0f}},
                                                              })}}}}})}});
    layers.push_back(SlideLayer("Whip", "CurrentWhip", "Whip"));
    return {{"name", "Rider"}, {"clips", clips}, {"parameters", parameters}, {"layers", layers}};
}

}  // namespace tools::animclips
