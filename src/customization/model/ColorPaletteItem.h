#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "src/customization/model/CustomizableEndPoint.h"

namespace mx {

// A palette that tints the materials of one or more model parts with a colour the player picks. While
// the menu previews a colour it keeps the one from before, so the preview can be undone.
class ColorPaletteItem : public CustomizableEndPoint {
public:
    ColorPaletteItem() = default;
    ColorPaletteItem(std::vector<std::string> paintedModels, engine::Color color)
        : _paintedModels(std::move(paintedModels)), _color(color) {}

    // Takes the model's colour, then the stored one when all four channels are stored; shows it unless
    // disabled.
    void Init(ICustomizationOwner* controller) override;
    // Tints every painted model found; false when any is missing.
    bool Assign() override;
    void SavePrefs() override;
    // The disabled flag, then the four channels (no values unless all four are stored).
    std::vector<Preference> GetPreferences() const override;
    std::unique_ptr<CustomizableEndPoint> Clone() const override;

    std::string AssignedRKey() const { return UniqName() + "_Assigned_r"; }
    std::string AssignedGKey() const { return UniqName() + "_Assigned_g"; }
    std::string AssignedBKey() const { return UniqName() + "_Assigned_b"; }
    std::string AssignedAKey() const { return UniqName() + "_Assigned_a"; }

    const engine::Color& Color() const { return _color; }
    const std::vector<std::string>& PaintedModels() const { return _paintedModels; }
    const std::optional<engine::Color>& LastColor() const { return _lastColor; }
    // Keeps the colour from before the first preview, then takes the new one (shown by Assign).
    void SetPreviewColor(const engine::Color& color);
    // Back to the colour from before the preview; false when no preview is open.
    bool SetLastColor();
    void ResetLastColor() { _lastColor.reset(); }

private:
    std::vector<std::string> _paintedModels;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<engine::Color> _lastColor;
};

}  // namespace mx
