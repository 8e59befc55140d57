/*
 * Turns mixer groups and decibel parameters into linear gains. Groups name their parent and their
 * volume parameter, and EffectiveGain looks both up in the mixer each time it runs, so a SetFloat
 * takes effect the next time a gain is asked for. A mixer is built in code, from JSON or as the
 * default one. The mutex guards the pointer to the shared main mixer, not the mixer's contents.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {
namespace {
std::mutex g_mainMutex;
std::shared_ptr<AudioMixer> g_main;
}  // namespace

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    const AudioMixerGroup* g = this;
    // Parents are linked by name and nothing rejects a cycle, so the walk stops after 32 groups.
    // An unknown parent ends it early. Levels multiply: -20 dB under a parent at -20 dB gives 0.1
    // * 0.1 = 0.01.
    for (int depth = 0; g && depth < 32; ++depth) {
        float dB = 0.0f;
        if (!g->volumeParameter_.empty() && mixer_ && mixer_->GetFloat(g->volumeParameter_, dB)) {
            gain *= AudioMixer::DecibelToLinear(dB);
        }
        g = g->parent_.empty() || !mixer_ ? nullptr : mixer_->FindGroup(g->parent_);
    }
    return gain;
}

// Levels of -80 dB and below are cut to exact silence, and boosts stop at 20 dB, a factor of 10.
float AudioMixer::DecibelToLinear(float dB) {
    if (!std::isfinite(dB) || dB <= -80.0f) return 0.0f;
    return std::pow(10.0f, std::min(dB, 20.0f) / 20.0f);
}

// The floor matches DecibelToLinear, as 0.0001 is -80 dB; it also keeps zero and negative input
// away from log10.
float AudioMixer::LinearToDecibel(float linear) {
    if (!std::isfinite(linear) || linear <= 0.0001f) return -80.0f;
    return 20.0f * std::log10(linear);
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
    auto m = std::make_shared<AudioMixer>();
    m->set_name("Master");
    m->ExposeParameter("MusicVolume", 0.0f);
    m->ExposeParameter("SoundsVolume", 0.0f);
    m->AddGroup("Master", "", "");
    m->AddGroup("Music", "Master", "MusicVolume");
    m->AddGroup("Sounds", "Master", "SoundsVolume");
    return m;
}

std::shared_ptr<AudioMixer> AudioMixer::main() {
    std::lock_guard lock(g_mainMutex);
    // After set_main(nullptr) the next call builds a fresh default, so the result is never null.
    if (!g_main) g_main = CreateDefault();
    return g_main;
}

void AudioMixer::set_main(std::shared_ptr<AudioMixer> m) {
    std::lock_guard lock(g_mainMutex);
    g_main = std::move(m);
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
    // Only the default changes; a value set with SetFloat stays in force.
    params_[name].defaultValue = std::isfinite(defaultValue) ? defaultValue : 0.0f;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, const std::string& parent,
                                      const std::string& volumeParameter) {
    // An existing group is returned as it is; the parent and parameter passed in are ignored.
    if (auto* g = FindGroup(name)) return g;
    if (!volumeParameter.empty() && !params_.count(volumeParameter)) ExposeParameter(volumeParameter, 0.0f);
    // The vector holds pointers, so groups keep their address as it grows and pointers returned
    // earlier stay valid while the mixer lives.
    groups_.push_back(std::make_unique<AudioMixerGroup>(this, name, parent, volumeParameter));
    return groups_.back().get();
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        Debug::LogError("AudioMixer '" + this->name() + "': no exposed parameter '" + name + "'");
        return false;
    }
    if (!std::isfinite(value)) {
        Debug::LogError("AudioMixer '" + this->name() + "': refusing a non-finite value for '" + name + "'");
        return false;
    }
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    // A value from SetFloat wins over the default until ClearFloat empties it.
    value = it->second.value.value_or(it->second.defaultValue);
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    it->second.value.reset();
    return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : params_) out.push_back(k);
    return out;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) return g.get();
    }
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : groups_) {
        // An empty subPath matches every group.
        if (g->name().find(subPath) != std::string::npos) out.push_back(g.get());
    }
    return out;
}

float AudioMixer::GroupGain(const std::string& group) const {
    const AudioMixerGroup* g = FindGroup(group);
    return g ? g->EffectiveGain() : 1.0f;
}

// One malformed entry discards the whole mixer and returns null, so a caller never gets a
// half-built one.
std::shared_ptr<AudioMixer> AudioMixer::FromJson(const std::string& text) {
    try {
        const auto j = nlohmann::json::parse(text);
        auto m = std::make_shared<AudioMixer>();
        m->set_name(j.value("name", std::string("Mixer")));
        for (const auto& p : j.value("parameters", nlohmann::json::array())) {
            m->ExposeParameter(p.at("name").get<std::string>(), p.value("value", 0.0f));
        }
        for (const auto& g : j.value("groups", nlohmann::json::array())) {
            m->AddGroup(g.at("name").get<std::string>(), g.value("parent", std::string()),
                        g.value("volumeParameter", std::string()));
        }
        return m;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("AudioMixer: bad mixer data: ") + e.what());
        return nullptr;
    }
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("AudioMixer: cannot open '" + path + "'");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromJson(ss.str());
}

}  // namespace engine
