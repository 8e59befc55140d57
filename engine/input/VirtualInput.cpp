/*
 * Maps each axis name to the on-screen inputs tracking it, and reads an axis from them. The
 * registry holds plain pointers and owns none, so an input removes itself in StopTracking, which
 * its destructor also calls. Normal calls go through R, which first makes sure the runtime has its
 * input system.
 */
#include "engine/input/VirtualInput.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine {
namespace {

struct Registry {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::vector<VirtualInput::AxisInput*>, std::less<>> axes;
    Event<> onUpdate;
};

Registry& Raw() {
    static Registry r;
    return r;
}

Registry& R() {
    InputSystem::Ensure();
    return Raw();
}

void Track(VirtualInput::AxisInput* in) {
    R().axes[in->name()].push_back(in);
}

// Raw: stopping must never create an input system (it runs while runtimes shut down).
void Untrack(VirtualInput::AxisInput* in) {
    auto it = Raw().axes.find(in->name());
    if (it == Raw().axes.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), in), v.end());
    // Dropping empty lists keeps AxisExists true only while some input tracks the name.
    if (v.empty()) Raw().axes.erase(it);
}

}  // namespace

VirtualInput::AxisInput::AxisInput(std::string name) : name_(std::move(name)) {}

VirtualInput::AxisInput::~AxisInput() {
    StopTracking();
}

void VirtualInput::AxisInput::set_name(std::string name) {
    // Untrack searches under the current name, so it must run before the name changes.
    if (tracking_) Untrack(this);
    name_ = std::move(name);
    if (tracking_) Track(this);
}

void VirtualInput::AxisInput::StartTracking() {
    if (tracking_) return;
    if (name_.empty()) {
        Debug::LogError("VirtualInput: an axis input without a name cannot be tracked");
        return;
    }
    tracking_ = true;
    Track(this);
}

void VirtualInput::AxisInput::StopTracking() {
    if (!tracking_) return;
    tracking_ = false;
    Untrack(this);
}

float VirtualInput::GetVirtualAxis(std::string_view name) {
    auto it = R().axes.find(name);
    if (it == R().axes.end()) return 0.f;
    float best = 0.f;
    for (const AxisInput* in : it->second)
        if (std::fabs(in->value()) > std::fabs(best)) best = in->value();
    return best;
}

float VirtualInput::GetAxis(std::string_view name) {
    float v = GetVirtualAxis(name);
    if (v != 0.f) return v;
    // Other names stop here, since Input::GetAxis would log an error for them.
    if (name == "Horizontal" || name == "Vertical") return Input::GetAxis(name);
    return 0.f;
}

bool VirtualInput::AxisExists(std::string_view name) {
    return R().axes.find(name) != R().axes.end();
}

Event<>& VirtualInput::OnUpdate() {
    return R().onUpdate;
}

void VirtualInput::Update() {
    // A throwing listener is logged rather than breaking out into the frame loop.
    try {
        R().onUpdate.Invoke();
    } catch (const std::exception& e) {
        Debug::LogException(e, "VirtualInput update");
    }
}

void VirtualInput::Reset() {
    // Clearing the flags lets inputs that outlive the reset start tracking again.
    for (auto& [name, list] : Raw().axes)
        for (AxisInput* in : list) in->tracking_ = false;
    Raw().axes.clear();
    Raw().onUpdate.RemoveAll();
}

}  // namespace engine
