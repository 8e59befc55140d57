/*
 * Holds layout sizes set by hand and reports them through the ILayoutElement getters. Each size
 * starts without an opinion, so only the values that were set compete with those of other
 * components on the object.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Overrides the sizes layout reads for its object (priority 1, above text and images);
// ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout() const { return ignoreLayout_; }
    // LayoutUtility::IgnoresLayout reads this from enabled elements, and layout groups then leave
    // the object out when they gather children.
    void set_ignoreLayout(bool v) { ignoreLayout_ = v; }
    float minWidth() const override { return minWidth_; }
    // Stored unchecked, as in the other size setters; a negative value withdraws the override.
    void set_minWidth(float v) { minWidth_ = v; }
    float minHeight() const override { return minHeight_; }
    void set_minHeight(float v) { minHeight_ = v; }
    float preferredWidth() const override { return preferredWidth_; }
    void set_preferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const override { return preferredHeight_; }
    void set_preferredHeight(float v) { preferredHeight_ = v; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void set_flexibleWidth(float v) { flexibleWidth_ = v; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void set_flexibleHeight(float v) { flexibleHeight_ = v; }
    int layoutPriority() const override { return layoutPriority_; }
    void set_layoutPriority(int v) { layoutPriority_ = v; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.f, minHeight_ = -1.f, preferredWidth_ = -1.f, preferredHeight_ = -1.f;
    float flexibleWidth_ = -1.f, flexibleHeight_ = -1.f;
    // At 1, a preferred width of 120 beats an image's 64 at priority 0. Set to 0, the larger of
    // the two would win.
    int layoutPriority_ = 1;
};

}  // namespace engine
