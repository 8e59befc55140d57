#pragma once

namespace mx {

class SelectBikeController;

// The garage panel the bike list fills and keeps current.
class IGaragePanel {
public:
    virtual ~IGaragePanel() = default;
    virtual void BuildPanel(SelectBikeController& controller) = 0;
    // The apply button's state after the applied bike or the engine stroke changed.
    virtual void SetupSelectButton() = 0;
    virtual void SetStrokeChanged(bool changed) = 0;
};

}  // namespace mx
