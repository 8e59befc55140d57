#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "src/account/protocol/Preference.h"
#include "src/customization/model/Names.h"
#include "src/customization/model/Previews.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace mx {

class ICustomizationOwner;

// A palette: the leaf of the customization tree that the player applies. The style it belongs to
// (EquipFk) carries its price and bought state on every one of its palettes. The texture, model and
// colour kinds say how a palette shows itself, stores itself and syncs.
class CustomizableEndPoint {
public:
    CustomizableEndPoint() = default;
    CustomizableEndPoint(const CustomizableEndPoint&) = default;
    CustomizableEndPoint& operator=(const CustomizableEndPoint&) = default;
    virtual ~CustomizableEndPoint() = default;

    int PaletteIndex = 0;
    int EquipFk = 0;
    std::string ModelName;
    std::shared_ptr<engine::Template> Mouldset;
    std::vector<std::string> Groups;
    std::vector<std::string> UniqueList;
    int StyleCost = 0;
    int StyleCostCategory = 0;  // 1 gems, anything else coins
    int StyleBought = 0;        // 1 owned
    mx::Names Names;
    mx::Previews Previews;

    // Binds the palette to its controller (kept for the palette's life) and reads its disabled flag.
    virtual void Init(ICustomizationOwner* controller);
    // Shows the palette on the controller's model; false when the model part is missing.
    virtual bool Assign() { return false; }
    // Stores the palette as the applied one.
    virtual void SavePrefs() {}
    virtual std::vector<Preference> GetPreferences() const = 0;
    virtual std::unique_ptr<CustomizableEndPoint> Clone() const = 0;

    ICustomizationOwner* Controller() const { return _controller; }
    std::string UniqName() const;
    std::string UniqStyleName() const;
    std::string DisabledKey() const { return UniqName() + "_IsDisabled"; }
    bool IsStyleBought() const { return StyleBought == 1; }
    bool IsDisName() const { return Names.PaletteName == "dis"; }
    bool IsVisible() const { return CheckUniqueList(); }
    bool IsDisabled() const { return _isDisabled; }
    // Everybody sees a palette without list; otherwise only the listed players (the empty text stands
    // for a player not yet authorized).
    bool CheckUniqueList() const;
    // Shows the palette unless it is disabled, and stores it when its style is owned.
    void AssignCustomization();
    // The skinned renderer of the part under this palette's slot; logged and null when missing.
    engine::SkinnedMeshRenderer* GetRenderer(const std::string& modelName) const;
    void SetDisabled(bool disabled);

protected:
    bool Ghost() const;
    // The controller id, empty before Init.
    std::string Prefix() const;
    // The copy of the fields a clone shares (not the controller, nor the disabled flag).
    void CopyTo(CustomizableEndPoint& clone) const;

private:
    bool _isDisabled = false;
    ICustomizationOwner* _controller = nullptr;
};

}  // namespace mx
