#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/account/customization/ICustomiztionController.h"
#include "src/customization/model/CustomizableItem.h"
#include "src/customization/model/ICustomizationOwner.h"
#include "src/customization/unpack/CustomiztionControllerDTO.h"

namespace mx {

class CustomizableMeshRoot;
class IControllerPanels;
struct ProfileResponse;

// The customization of one customizable object: the rider ("rider") or one bike (its id). Builds its
// tree from the unpacked catalogue of its id, applies the stored choices to its model, applies new ones
// on request, buys styles and gives the profile sync its values. A ghost's controller dresses an
// opponent from the override table and writes nothing. Main thread only.
class CustomiztionController : public engine::MonoBehaviour,
                               public ICustomiztionController,
                               public ICustomizationOwner {
public:
    static constexpr const char* RiderId = "rider";
    static constexpr const char* MxDetailsGroup = "MxDetails";
    static constexpr const char* FmxDetailsGroup = "FmxDetails";
    // A sync waits this long for the player's id before it builds with what it has; it syncs again
    // once the player is authorized.
    static constexpr float UserIdWaitSeconds = 5.0f;

    std::string _id;
    std::string DefaultDataJson;  // the defaults file's text, optional
    engine::Ref<engine::Transform> RootCustomizableObject;
    engine::Ref<CustomizableMeshRoot> MeshRootRef;
    // The menu panels of this controller; none outside the menu.
    std::shared_ptr<IControllerPanels> Panels;
    engine::Ref<engine::Transform> StaticCamera;
    float cameraXOffset = 0.0f;
    float cameraYOffset = 0.0f;
    float cameraZOffset = 0.0f;

    std::vector<std::shared_ptr<CustomizableItem>> Items;
    CustomiztionControllerDTO Catalogue;

    bool Initialized = false;
    bool Ghost = false;
    std::string GhostProfileId;
    // True when the last sync built without the player's id; the authorization syncs it again.
    bool SyncedWithoutUser = false;
    // True while a sync runs.
    bool Syncing = false;

    engine::Event<int, int, int, int> OnAssignMaterial;
    engine::Event<int> OnItemSelected;
    // True when the rider's butt patch is focused (its light goes on), false for any other item.
    engine::Event<bool> ButtpatchLight;

    // ICustomizationOwner
    std::string ControllerId() const override { return _id; }
    bool IsGhost() const override { return Ghost; }
    CustomizableMeshRoot* MeshRoot() const override;

    // ICustomiztionController
    bool IsInitialize() const override { return Initialized; }
    std::vector<ICustomizableItem*> ItemsForCustomize() const override;
    std::vector<Preference> GetPreferences() const override;
    std::vector<SimpleCustomizeData> GetCurrentStyleBoughtData() const override;
    int GetFirstItemIndexesByName(const std::string& itemName) const override;
    void AssignMaterial(int iItem, int iBrand, int iStyle, int iPalette, bool isApply, bool checkDupl) override;

    engine::Routine Sync();
    // The part of a sync after the catalogue record is in: the bounded wait for the player's id, the
    // reserved palettes of other players left out, the set-up.
    engine::Routine SyncFrom(CustomiztionControllerDTO record);
    engine::Routine Setup();
    void SetGhost();
    // The dressed player's id: the opponent's in ghost mode, else the signed-in player's (empty before).
    std::string GetUserId() const;

    void AssignColorMaterial(const engine::Color& color, int iItem, int iBrand, int iStyle, int iPalette, bool isApply);
    void AssignApplied(int iItem);
    void AssignApplyedAll();
    void RefreshPreviewApplied();
    // Buys the style (free when asked) and applies its palette; the purchase is uploaded once the apply
    // took. A charge whose apply does not take is given back and never uploaded, so the player never pays
    // for nothing and the server never holds it. False when nothing was bought.
    bool BuyAndApply(int iItem, int iBrand, int iStyle, int iPalette, bool isFree);

    void SwitchGroup(const std::string& group, bool on);
    void SwitchMxFmxGroups(bool fmxOn);
    void SwitchMxFmxDetails(bool fmxOn);
    bool GetMxFmxDetailsValue() const;
    void EnableSpecialParts();
    void ItemSelected(int iItem);

    bool GetItemIndexesByNames(const std::string& item, const std::string& brand, const std::string& style,
                               const std::string& palette, int& iItem, int& iBrand, int& iStyle,
                               std::vector<int>& palettes) const;
    CustomizableItem* GetItemForCustomize(const std::string& itemName) const;
    CustomizableItem* Item(int index) const;
    CustomizableEndPoint* Palette(int iItem, int iBrand, int iStyle, int iPalette) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTree();
    // The choice is the item's applied one and its palette shows.
    bool Applied(int iItem, int iBrand, int iStyle, int iPalette) const;
    void CheckAssignDupl(int iItem, int iBrand, int iStyle, int iPalette, bool isApply);
    void FilterReserved(const std::string& userId);
    void OnProfileResponse(const ProfileResponse& response);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
};

}  // namespace mx
