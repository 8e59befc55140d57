#pragma once
// The track scene's camera mode switcher as the pause popup drives it: the MX or FMX framing and the
// close or far distance, applied together (MX close 0, MX far 1, FMX close 2, FMX far 3). The camera
// side implements it; null when the scene has none.
namespace mx {

class ICameraModes {
public:
    virtual ~ICameraModes() = default;
    static ICameraModes* Current() { return current_; }
    static void set_Current(ICameraModes* modes) { current_ = modes; }

    virtual void set_CameraModesSwitcher(bool fmx) = 0;
    virtual void set_CloseFarSwitcher(bool far) = 0;
    virtual void ChangeMode(bool snap) = 0;

private:
    static inline ICameraModes* current_ = nullptr;
};

}  // namespace mx
