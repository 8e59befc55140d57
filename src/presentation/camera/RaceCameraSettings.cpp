/*
 * Reads the race cameras' settings from JSON over a set of built-in defaults. Shipped loads the
 * text and passes it to Read, which starts from a default object and lets Take and TakeVector
 * overwrite single fields. A bad value therefore costs just its own field, while a "modes" or
 * "ramps" list of the wrong length is refused whole. Shipped keeps one static result and parses
 * again when a different text object is loaded.
 */
#include "src/presentation/camera/RaceCameraSettings.h"

#include <memory>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include <nlohmann/json.hpp>

namespace mx {

namespace {

template <class T>
void Take(const nlohmann::json& from, const char* key, T& into) {
    // An absent key is normal and passes without a log line; this check also lets callers hand in
    // a section or row that is not an object.
    if (!from.is_object() || !from.contains(key)) return;
    try {
        // The conversion throws before the assignment, so the field still holds its default when
        // the error is logged.
        into = from.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Debug::LogError(std::string("Race camera: \"") + key + "\" has the wrong type; the default is kept");
    }
}

void TakeVector(const nlohmann::json& from, const char* key, engine::Vector3& into) {
    if (!from.is_object() || !from.contains(key)) return;
    const nlohmann::json& v = from.at(key);
    // The vector is replaced whole or not at all, so file values and defaults never mix within
    // one. Whole numbers are accepted as well as fractions.
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        engine::Debug::LogError(std::string("Race camera: \"") + key + "\" needs three numbers; the default is kept");
        return;
    }
    into = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace

RaceCameraSettings RaceCameraSettings::Read(const nlohmann::json& description) {
    RaceCameraSettings s;
    const nlohmann::json none = nlohmann::json::object();
    // An absent section becomes an empty object, from which each Take below returns at once. The
    // reference keeps the temporary copy alive to the end of the function.
    const nlohmann::json& follow = description.is_object() ? description.value("follow", none) : none;
    Take(follow, "distanceDamping", s.distanceDamping);
    Take(follow, "height", s.height);
    Take(follow, "heightDamping", s.heightDamping);
    if (description.is_object() && description.contains("modes")) {
        const nlohmann::json& modes = description.at("modes");
        // Rows are matched to modes by index, so the count must be exact. Within an accepted list,
        // a row keeps the defaults of its own index for keys it lacks: a third row with just a
        // distance of 16 still has offsets 1.5 and -1.5.
        if (!modes.is_array() || modes.size() != s.modes.size()) {
            engine::Debug::LogError("Race camera: \"modes\" needs four rows; the default framings are kept");
        } else {
            for (std::size_t i = 0; i < s.modes.size(); ++i) {
                CameraModeRow& row = s.modes[i];
                Take(modes[i], "targetOffsetX", row.targetOffsetX);
                Take(modes[i], "lookatOffsetX", row.lookatOffsetX);
                Take(modes[i], "distance", row.distance);
                Take(modes[i], "joystick", row.joystick);
                Take(modes[i], "button360", row.button360);
            }
        }
    }
    const nlohmann::json& intro = description.is_object() ? description.value("intro", none) : none;
    Take(intro, "awaitBeforeCinematicIntro", s.awaitBeforeCinematicIntro);
    Take(intro, "cinematicIntroDuration", s.cinematicIntroDuration);
    Take(intro, "crossfadeDuration", s.crossfadeDuration);
    Take(intro, "randomDuration", s.randomDuration);
    Take(intro, "clipsDurationMin", s.clipsDurationMin);
    Take(intro, "clipsDurationMax", s.clipsDurationMax);
    Take(intro, "clipsDurationsFixed", s.clipsDurationsFixed);
    Take(intro, "firstAnimationsCount", s.firstAnimationsCount);
    Take(intro, "otherAnimationsCount", s.otherAnimationsCount);
    Take(intro, "controller", s.introController);
    if (description.is_object() && description.contains("ramps")) {
        const nlohmann::json& ramps = description.at("ramps");
        // The views go by index like the mode rows, so the count must match here too.
        if (!ramps.is_array() || ramps.size() != s.ramps.size()) {
            engine::Debug::LogError("Race camera: \"ramps\" needs two views; the default ramp views are kept");
        } else {
            for (std::size_t i = 0; i < s.ramps.size(); ++i) {
                TakeVector(ramps[i], "from", s.ramps[i].from);
                TakeVector(ramps[i], "lookAt", s.ramps[i].lookAt);
            }
        }
    }
    return s;
}

const RaceCameraSettings& RaceCameraSettings::Shipped() {
    // A weak reference notices a reload without keeping the text in memory. The settings are one
    // shared object: a reference handed out earlier shows the new values after a reload.
    static std::weak_ptr<engine::TextAsset> read;
    static RaceCameraSettings settings;
    const std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(Asset);
    if (!text) {
        engine::Debug::LogError(std::string("Race camera: no \"") + Asset +
                                "\" in the resources; the defaults are used");
        settings = RaceCameraSettings{};
        // Forgetting the last text makes the next one that loads be parsed. Until then, each call
        // logs the error again.
        read.reset();
        return settings;
    }
    if (read.lock() == text) return settings;
    // Noted before parsing, so a broken text is parsed and logged once for as long as that text
    // object stays loaded.
    read = text;
    const nlohmann::json description = nlohmann::json::parse(text->text(), nullptr, false);
    if (description.is_discarded() || !description.is_object()) {
        engine::Debug::LogError(std::string("Race camera: \"") + Asset +
                                "\" is not a JSON object; the defaults are used");
        settings = RaceCameraSettings{};
    } else {
        settings = Read(description);
    }
    return settings;
}

}  // namespace mx
