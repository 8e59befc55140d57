#pragma once

namespace engine {

// Something that sets sizes and positions during layout: layout groups (their children) and
// self controllers such as ContentSizeFitter (their own rectangle, applied before groups).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool isSelfController() const { return false; }
};

}  // namespace engine
