#pragma once

namespace engine {

// Something that reports sizes to layout: text, images, layout groups, LayoutElement.
// Values below 0 mean "no opinion". Layout reads, per axis, the values of the highest
// layoutPriority on an object (the largest among equals).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.f; }
    virtual float preferredWidth() const { return -1.f; }
    virtual float flexibleWidth() const { return -1.f; }
    virtual float minHeight() const { return -1.f; }
    virtual float preferredHeight() const { return -1.f; }
    virtual float flexibleHeight() const { return -1.f; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
