#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace engine {

// The on-screen virtual-input layer: named axes that on-screen controls (joysticks, sliders)
// write and game code reads, plus a per-frame update that the controls register for.
//
//   VirtualInput::AxisInput xAxis{"Horizontal"};   // a joystick's member
//   xAxis.StartTracking();  ... xAxis.set_value(0.4f);  ... xAxis.StopTracking();
//   float h = VirtualInput::GetAxis("Horizontal");   // riding code
//
// Several inputs may track one name; the axis reads the value of largest magnitude among
// them. When no tracked input is off zero, GetAxis falls back to the keyboard axis of the
// same name (Input::GetAxis), so a desk build drives the same code as the touch controls.
class VirtualInput {
public:
    class AxisInput {
    public:
        explicit AxisInput(std::string name = {});
        ~AxisInput();
        AxisInput(const AxisInput&) = delete;
        AxisInput& operator=(const AxisInput&) = delete;

        const std::string& name() const { return name_; }
        // Renaming a tracked input moves it to the new axis.
        void set_name(std::string name);
        float value() const { return value_; }
        void set_value(float v) { value_ = v; }
        bool isTracking() const { return tracking_; }

        void StartTracking();
        void StopTracking();

    private:
        friend class VirtualInput;
        std::string name_;
        float value_ = 0.f;
        bool tracking_ = false;
    };

    static float GetAxis(std::string_view name);
    // Only the virtual inputs, without the keyboard fallback.
    static float GetVirtualAxis(std::string_view name);
    static bool AxisExists(std::string_view name);

    // Per-frame callbacks of on-screen controls (listeners whose object is destroyed are
    // skipped by the event list itself).
    static Event<>& OnUpdate();
    // Runs the registered callbacks once; called by the loop each frame (see InputModule).
    static void Update();
    // Drops every tracked input and listener (tests).
    static void Reset();
};

}  // namespace engine
