#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column. Along the main axis they get their min size, growing toward
// their preferred size as room allows, then share what is left by flexible size (force
// expand counts every child as flexible 1). Across it each child fills the free height or
// width, between its min and preferred (or all of it when flexible). Without childControl
// the sizes are read and kept, only positions are set.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float spacing() const { return spacing_; }
    void set_spacing(float s) { spacing_ = s; }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void set_childForceExpandWidth(bool v) { forceExpand_[0] = v; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void set_childForceExpandHeight(bool v) { forceExpand_[1] = v; }
    bool childControlWidth() const { return control_[0]; }
    void set_childControlWidth(bool v) { control_[0] = v; }
    bool childControlHeight() const { return control_[1]; }
    void set_childControlHeight(bool v) { control_[1] = v; }
    bool childScaleWidth() const { return useScale_[0]; }
    void set_childScaleWidth(bool v) { useScale_[0] = v; }
    bool childScaleHeight() const { return useScale_[1]; }
    void set_childScaleHeight(bool v) { useScale_[1] = v; }
    bool reverseArrangement() const { return reverse_; }
    void set_reverseArrangement(bool v) { reverse_ = v; }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;

    float spacing_ = 0.f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {false, false};
    bool useScale_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace engine
