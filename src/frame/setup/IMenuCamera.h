#pragma once

namespace mx {

// The menu camera's predefined views, as the first rider setup moves between them. Registered in the
// service container by the menu camera; without one the setup leaves the camera alone.
class IMenuCamera {
public:
    virtual ~IMenuCamera() = default;
    virtual void SetFromPredefined(int index) = 0;
    virtual void SetDefault() = 0;
};

}  // namespace mx
