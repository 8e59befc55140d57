/*
 * Turns the catalogue record of one controller into a tree of items, brands, styles and palettes,
 * and puts the chosen palettes on its model. Sync fetches the record, SyncFrom settles whose
 * palettes may stay, and Setup builds the tree, loads the shop data and assigns the stored
 * choices. After that, changes of look go through AssignMaterial, which also carries them to
 * paired slots and same-named palettes. The index quadruple i, b, s, p means positions in this
 * tree, so it holds only until the next sync builds another.
 */
#include "src/customization/controller/CustomiztionController.h"

#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "src/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/profile/ProfileManager.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/controller/IControllerPanels.h"
#include "src/customization/controller/IMenuCameraPoints.h"
#include "src/customization/controller/IMenuCameraTarget.h"
#include "src/customization/mesh/CustomizableMeshRoot.h"
#include "src/customization/model/CustomizationPreferences.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/customization/model/CustomizationTree.h"
#include "src/customization/prefs/GhostDressUp.h"
#include "src/customization/prefs/StyleBoughtState.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

namespace {

bool InGroup(const CustomizableEndPoint& palette, const std::string& group) {
    return std::find(palette.Groups.begin(), palette.Groups.end(), group) != palette.Groups.end();
}

// A palette with an empty UniqueList is for everybody and stays; a reserved one stays only for a
// listed user. With the list "12", "40" it is kept for user "40" and dropped for "7", and also
// while the user id is still empty.
template <class T>
void DropReserved(std::vector<std::shared_ptr<T>>& palettes, const std::string& userId) {
    std::erase_if(palettes, [&](const std::shared_ptr<T>& p) {
        return !p->UniqueList.empty() &&
               std::find(p->UniqueList.begin(), p->UniqueList.end(), userId) == p->UniqueList.end();
    });
}

}  // namespace

CustomizableMeshRoot* CustomiztionController::MeshRoot() const {
    return MeshRootRef.Get();
}

std::vector<ICustomizableItem*> CustomiztionController::ItemsForCustomize() const {
    std::vector<ICustomizableItem*> result;
    for (const auto& item : Items) result.push_back(item.get());
    return result;
}

std::vector<Preference> CustomiztionController::GetPreferences() const {
    return CustomizationPreferences(_id, Ghost, {}).GetPreferences();
}

std::vector<SimpleCustomizeData> CustomiztionController::GetCurrentStyleBoughtData() const {
    return StyleBoughtState::GetCurrentStyleBoughtData(Items);
}

int CustomiztionController::GetFirstItemIndexesByName(const std::string& itemName) const {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i]->ItemName() == itemName) return static_cast<int>(i);
    return -1;
}

CustomizableItem* CustomiztionController::GetItemForCustomize(const std::string& itemName) const {
    const int index = GetFirstItemIndexesByName(itemName);
    return index < 0 ? nullptr : Items[static_cast<std::size_t>(index)].get();
}

CustomizableItem* CustomiztionController::Item(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Items.size()) return nullptr;
    return Items[static_cast<std::size_t>(index)].get();
}

// A result other than null proves that i, b and s are in range, which is why callers test it first
// and then index Brands and Styles without checks.
CustomizableEndPoint* CustomiztionController::Palette(int iItem, int iBrand, int iStyle, int iPalette) const {
    CustomizableItem* item = Item(iItem);
    if (item == nullptr || iBrand < 0 || static_cast<std::size_t>(iBrand) >= item->Brands.size()) return nullptr;
    const auto& styles = item->Brands[static_cast<std::size_t>(iBrand)].Styles;
    if (iStyle < 0 || static_cast<std::size_t>(iStyle) >= styles.size()) return nullptr;
    return styles[static_cast<std::size_t>(iStyle)]->GetPalette(iPalette);
}

// Call this before Sync: the flag makes the sync skip the wait for the sign-in, and the id taken
// here decides which reserved palettes and special parts the ghost gets.
void CustomiztionController::SetGhost() {
    Ghost = true;
    GhostProfileId = GhostDressUp::GhostProfileId();
}

std::string CustomiztionController::GetUserId() const {
    if (Ghost) return GhostProfileId;
    const std::optional<int> user = CustomizationPrefs::UserId();
    return user ? std::to_string(*user) : std::string();
}

void CustomiztionController::FilterReserved(const std::string& userId) {
    DropReserved(Catalogue.TexturePaletteItems, userId);
    DropReserved(Catalogue.ModelPaletteItems, userId);
    DropReserved(Catalogue.ColorPaletteItems, userId);
}

engine::Routine CustomiztionController::Sync() {
    LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Registered();
    const LoadedBundlesJson* bundles = LoadedBundlesJson::Registered();
    // Without both holders filled there is nothing to build from; the call ends without a retry,
    // and a later trigger has to call Sync again.
    if (holder == nullptr || !holder->Initialized || bundles == nullptr || !bundles->Initialized()) co_return;
    Syncing = true;
    std::optional<CustomiztionControllerDTO> record = holder->GetCustomiztionControllerCache(_id);
    if (!record) {
        // Shared with the callback, so the slot lives as long as either side needs it. It stays
        // empty when the conversion delivers nothing.
        auto delivered = std::make_shared<std::optional<CustomiztionControllerDTO>>();
        // Made in a statement of its own: temporaries inside a co_await expression are not safe with every
        // compiler.
        LoadedEquipmentsJson::Delivered deliver = [delivered](CustomiztionControllerDTO dto) {
            *delivered = std::move(dto);
        };
        engine::Routine conversion = holder->GetCustomiztionController(_id, std::move(deliver));
        co_await std::move(conversion);
        co_await engine::NextFrame{};
        record = std::move(*delivered);
    }
    // The tree built earlier, if there is one, stays in place.
    if (!record) {
        Syncing = false;
        co_return;
    }
    engine::Routine rest = SyncFrom(std::move(*record));
    co_await std::move(rest);
    Syncing = false;
}

engine::Routine CustomiztionController::SyncFrom(CustomiztionControllerDTO record) {
    Syncing = true;
    Catalogue = record.Clone();
    // A ghost is dressed for its owner, whose id came with the replay; only the player's own controller
    // waits for the sign-in, and not for ever: offline it builds with the palettes everybody has.
    if (!Ghost && !CustomizationPrefs::UserId()) {
        auto known = std::make_shared<bool>(false);
        engine::Routine wait = GhostDressUp::WaitForUserId(UserIdWaitSeconds, known);
        co_await std::move(wait);
        // Remembered so that AllCustomizators::EnableSpecialModels can build this controller again
        // once the id is known.
        SyncedWithoutUser = !*known;
    } else {
        SyncedWithoutUser = false;
    }
    // This has to follow the wait, since the id may be empty before it, and precede Setup, which
    // builds the tree from the filtered catalogue.
    FilterReserved(GetUserId());
    engine::Routine setup = Setup();
    co_await std::move(setup);
    Syncing = false;
}

// Without a root object the tree is still built, but there is no mesh root, and assignments then
// only record choices and raise events. The mesh root is found or added once and reused by later
// builds.
void CustomiztionController::BuildTree() {
    if (RootCustomizableObject.Get() != nullptr) {
        if (MeshRootRef.Get() == nullptr) {
            engine::GameObject* root = RootCustomizableObject.Get()->gameObject();
            CustomizableMeshRoot* found = root->GetComponent<CustomizableMeshRoot>();
            if (found == nullptr) {
                found = root->AddComponent<CustomizableMeshRoot>();
                found->Setup();
            }
            MeshRootRef = found;
        }
        for (const auto& palette : Catalogue.TexturePaletteItems)
            if (palette->Mouldset)
                MeshRootRef.Get()->AddModel(palette->Names.ObjectName, palette->Mouldset.get(), false);
    }
    // Replaces the whole tree. Pointers given out earlier by Item, Palette or ItemsForCustomize
    // belong to the old one and must not be used after this.
    Items = CustomizationTree::BuildAll(Catalogue, *this);
}

// The steps depend on each other: the panels and the shop data need the tree, and the stored
// choices are assigned once prices, flags and the visible detail group are settled. The frame
// waits spread the work over several frames, so other code can run between the steps.
engine::Routine CustomiztionController::Setup() {
    BuildTree();
    co_await engine::NextFrame{};
    if (Panels) Panels->Rebuild(*this);
    co_await engine::NextFrame{};
    // Without a defaults file the catalogue's prices and flags stand.
    const std::vector<SimpleBoughtData> defaults =
        DefaultDataJson.empty() ? std::vector<SimpleBoughtData>{} : StyleBoughtState::ReadDefaults(DefaultDataJson);
    StyleBoughtState::LoadShopData(Items, defaults, Ghost);
    co_await engine::NextFrame{};
    SwitchMxFmxGroups(GetMxFmxDetailsValue());
    AssignApplyedAll();
    EnableSpecialParts();
    // Set last, because BuyAndApply refuses to sell until this flag is up.
    Initialized = true;
}

// Shows one palette on the model and records it as the slot's preview, and as its applied choice
// when isApply is set. It calls itself for paired slots and, through CheckAssignDupl, for
// same-named palettes, so one call can raise OnAssignMaterial several times. An index that leads
// to no palette makes it do nothing.
void CustomiztionController::AssignMaterial(int i, int b, int s, int p, bool isApply, bool checkDupl) {
    CustomizableEndPoint* palette = Palette(i, b, s, p);
    if (palette == nullptr) return;
    CustomizableItem* item = Item(i);
    CustomizableMeshRoot* root = MeshRoot();
    if (root != nullptr && root->ContainRootPart(item->ItemName())) {
        // A palette is drawn only if neither it nor the texture palette sharing its PaletteIndex
        // is disabled. No such texture palette counts as enabled.
        const auto texture = std::find_if(Catalogue.TexturePaletteItems.begin(), Catalogue.TexturePaletteItems.end(),
                                          [&](const auto& t) { return t->PaletteIndex == palette->PaletteIndex; });
        const bool textureDisabled = texture != Catalogue.TexturePaletteItems.end() && (*texture)->IsDisabled();
        if (!palette->IsDisabled() && !textureDisabled) palette->AssignCustomization();
    }
    // Recorded even when nothing was drawn, so the preview indexes follow the selection and not
    // the model.
    item->SetPreviewApplyed(b, s, p);
    if (isApply) item->SetApplied(b, s, p);
    OnAssignMaterial.Invoke(i, b, s, p);
    if (!item->Pairs.Name.empty()) {
        const CustomizableBrand& brand = item->Brands[static_cast<std::size_t>(b)];
        const CustomizableStyle& style = *brand.Styles[static_cast<std::size_t>(s)];
        // A pair takes the choice by name, not by index, because its brands and styles may be
        // ordered differently. A pair without the same brand, style and palette name keeps what it
        // has.
        for (const std::string& pairName : item->Pairs.PairNames) {
            int pi = -1, pb = -1, ps = -1;
            std::vector<int> found;
            if (GetItemIndexesByNames(pairName, brand.BrandName, style.StyleName(), palette->Names.PaletteName, pi, pb,
                                      ps, found) &&
                !found.empty())
                AssignMaterial(pi, pb, ps, found.front(), isApply, true);
        }
    }
    if (checkDupl) CheckAssignDupl(i, b, s, p, isApply);
}

// Assigns all palettes of the style that share the chosen one's name, ending with the one of the
// active detail group. If 0, 3 and 5 share the name and 3 is in that group, the order is 0, 5, 3,
// so 3 is recorded last. With none in the group it is 0, 3, 5. The indexes must already be
// checked, as AssignMaterial does through Palette.
void CustomiztionController::CheckAssignDupl(int i, int b, int s, int p, bool isApply) {
    const CustomizableStyle& style = *Item(i)->Brands[static_cast<std::size_t>(b)].Styles[static_cast<std::size_t>(s)];
    const std::string name = style.GetPalette(p)->Names.PaletteName;
    const std::vector<int> same =
        style.FindAllPaletteIndex([&](const CustomizableEndPoint& e) { return e.Names.PaletteName == name; });
    if (same.size() < 2) return;
    const bool fmx = GetMxFmxDetailsValue();
    const std::string wanted = fmx ? FmxDetailsGroup : MxDetailsGroup;
    int preferred = -1;
    for (int index : same) {
        if (InGroup(*style.GetPalette(index), wanted)) {
            preferred = index;
            break;
        }
    }
    // The false at the end stops these calls from looking for duplicates again, which would never
    // end.
    for (int index : same)
        if (index != preferred) AssignMaterial(i, b, s, index, isApply, false);
    if (preferred >= 0) AssignMaterial(i, b, s, preferred, isApply, false);
}

void CustomiztionController::AssignColorMaterial(const engine::Color& color, int i, int b, int s, int p, bool isApply) {
    CustomizableEndPoint* palette = Palette(i, b, s, p);
    if (palette == nullptr) return;
    const CustomizableStyle& style = *Item(i)->Brands[static_cast<std::size_t>(b)].Styles[static_cast<std::size_t>(s)];
    // All colour palettes of that name get the colour before the assignment, because
    // AssignMaterial goes on to assign each of them and must find the new colour there.
    for (int index : style.FindAllPaletteIndex(
             [&](const CustomizableEndPoint& e) { return e.Names.PaletteName == palette->Names.PaletteName; }))
        if (auto* colour = dynamic_cast<ColorPaletteItem*>(style.GetPalette(index))) colour->SetPreviewColor(color);
    AssignMaterial(i, b, s, p, isApply, true);
}

// Restores a slot in two passes: first the colour palettes for which SetLastColor succeeds, which
// can be several per slot, then the single stored choice.
void CustomiztionController::AssignApplied(int i) {
    CustomizableItem* item = Item(i);
    if (item == nullptr) return;
    for (std::size_t b = 0; b < item->Brands.size(); ++b) {
        const auto& styles = item->Brands[b].Styles;
        for (std::size_t s = 0; s < styles.size(); ++s) {
            for (int p = 0; p < styles[s]->PalettesLength(); ++p) {
                auto* colour = dynamic_cast<ColorPaletteItem*>(styles[s]->GetPalette(p));
                if (colour != nullptr && colour->SetLastColor())
                    AssignMaterial(i, static_cast<int>(b), static_cast<int>(s), p, true, true);
            }
        }
    }
    int b = 0, s = 0, e = 0;
    item->GetApplied(b, s, e);
    // Colour palettes were dealt with in the loop above, so one that is also the stored choice is
    // not assigned a second time.
    if (dynamic_cast<ColorPaletteItem*>(Palette(i, b, s, e)) != nullptr) return;
    AssignMaterial(i, b, s, e, true, true);
}

void CustomiztionController::AssignApplyedAll() {
    for (std::size_t i = 0; i < Items.size(); ++i) AssignApplied(static_cast<int>(i));
}

// Assigns the previewed choices again without applying them, so that the duplicate check picks the
// palettes of the detail group now active. Slots previewing a colour palette are left alone.
void CustomiztionController::RefreshPreviewApplied() {
    for (std::size_t i = 0; i < Items.size(); ++i) {
        int b = 0, s = 0, e = 0;
        Items[i]->GetPreviewApplyed(b, s, e);
        const int index = static_cast<int>(i);
        if (dynamic_cast<ColorPaletteItem*>(Palette(index, b, s, e)) == nullptr)
            AssignMaterial(index, b, s, e, false, true);
    }
}

bool CustomiztionController::Applied(int i, int b, int s, int p) const {
    const CustomizableEndPoint* palette = Palette(i, b, s, p);
    // A disabled palette shows nothing and stores nothing of its own.
    if (palette == nullptr || palette->IsDisabled()) return false;
    // A colour palette keeps its colour, not the choice.
    if (dynamic_cast<const ColorPaletteItem*>(palette) != nullptr) return true;
    const CustomizableItem& item = *Item(i);
    // A slot with no stored choice does not count as applied, whatever indexes GetApplied would
    // report for it.
    if (!PrefsHelper::HasKey(item.GetStyleAppliedKey())) return false;
    int ab = -1, as = -1, ap = -1;
    item.GetApplied(ab, as, ap);
    return ab == b && as == s && ap == p;
}

// Buys the style, applies it and then reads the choice back through Applied; only a confirmed
// choice is uploaded and reported as true. Ghosts, controllers not yet set up and bad indexes are
// refused before any purchase is tried.
bool CustomiztionController::BuyAndApply(int i, int b, int s, int p, bool isFree) {
    if (!Initialized || Ghost || Palette(i, b, s, p) == nullptr) return false;
    CustomizableStyle& style = *Item(i)->Brands[static_cast<std::size_t>(b)].Styles[static_cast<std::size_t>(s)];
    if (!style.Purchase(isFree)) return false;
    AssignMaterial(i, b, s, p, true, true);
    if (Applied(i, b, s, p)) {
        // Uploaded only now that it took.
        CustomizationPrefs::SaveBoughtToServer(Ghost);
        return true;
    }
    engine::Debug::LogError("Customization: the bought style " + style.GetBoughtKey() + " did not apply, refunded");
    if (!isFree) {
        if (CurrencyController* currencies = CurrencyController::Instance()) {
            // The price goes back to the account that CostCategory names: a style costing 500 with
            // category 1 returns 500 gems, with any other category 500 coins. A free one returns
            // nothing.
            Currency& account = style.CostCategory() == 1 ? currencies->Gems : currencies->Coins;
            account.Increase(style.Cost());
        }
    }
    // The bought flag sits on each palette, so all palettes of the style have to be reset.
    for (int index = 0; index < style.PalettesLength(); ++index) style.GetPalette(index)->StyleBought = 0;
    // Out of the session's bought set too: no upload has claimed it, and none will.
    CustomizationPrefs::SetItemNotBought(style.GetBoughtKey(), Ghost);
    return false;
}

// Works on whole slots: one palette in the group is enough to hide or show the slot, in the item
// list and on the model alike. Slots without such a palette keep their state.
void CustomiztionController::SwitchGroup(const std::string& group, bool on) {
    CustomizableMeshRoot* root = MeshRoot();
    for (const auto& item : Items) {
        bool hasGroup = false;
        for (const auto& brand : item->Brands)
            for (const auto& style : brand.Styles)
                for (int p = 0; p < style->PalettesLength() && !hasGroup; ++p)
                    hasGroup = InGroup(*style->GetPalette(p), group);
        if (!hasGroup) continue;
        item->SetHidden(!on);
        if (root != nullptr) root->SetActiveRoot(item->ItemName(), on);
    }
}

void CustomiztionController::SwitchMxFmxGroups(bool fmxOn) {
    // Switching off comes first, so a slot with palettes in both groups is hidden and then shown
    // again, and ends visible.
    SwitchGroup(fmxOn ? MxDetailsGroup : FmxDetailsGroup, false);
    SwitchGroup(fmxOn ? FmxDetailsGroup : MxDetailsGroup, true);
}

void CustomiztionController::SwitchMxFmxDetails(bool fmxOn) {
    SwitchMxFmxGroups(fmxOn);
    const std::string key = PrefsKeys::GetMxFmxBikeDetails(_id);
    // Stored before the refresh below, because CheckAssignDupl reads the value back to choose
    // between same-named palettes; the other way round it would still pick the old group.
    CustomizationPrefs::SetInt(key, fmxOn ? 1 : 0, Ghost);
    CustomizationPrefs::Send(Preference(key, fmxOn ? "1" : "0", PreferenceType::Int), Ghost);
    RefreshPreviewApplied();
}

bool CustomiztionController::GetMxFmxDetailsValue() const {
    const std::string key = PrefsKeys::GetMxFmxBikeDetails(_id);
    // A missing key reads as false, which selects the mx details.
    return CustomizationPrefs::Has(key, Ghost) && CustomizationPrefs::GetInt(key, 0, Ghost) == 1;
}

// Only switches renderers on. It needs the mesh root, so it does nothing before the tree is built
// on a root object.
void CustomiztionController::EnableSpecialParts() {
    const LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Registered();
    CustomizableMeshRoot* root = MeshRoot();
    if (holder == nullptr || root == nullptr) return;
    for (const SpecialModel& model : holder->GetAllSpecialModels(_id, GetUserId()))
        root->EnableRenderer(model.RootName, model.PartName);
}

// Aims the menu camera at the selected slot and tells the listeners. A fixed StaticCamera wins,
// then a point named for the slot, then a position worked out from the part. Without a camera
// service, or with none of the three, the camera is not moved but both events still fire.
void CustomiztionController::ItemSelected(int i) {
    CustomizableItem* item = Item(i);
    if (item == nullptr) return;
    CustomizableMeshRoot* root = MeshRoot();
    engine::SkinnedMeshRenderer* mesh = root != nullptr ? root->GetCurrentMesh(item->ItemName()) : nullptr;
    engine::Transform* part = root != nullptr ? root->GetTransform(item->ItemName()) : nullptr;
    // The mesh centre is preferred, then the part's own position; with neither, the origin
    // remains.
    engine::Vector3 lookAt(0.0f);
    if (mesh != nullptr) {
        lookAt = mesh->bounds().center;
    } else if (part != nullptr) {
        lookAt = part->position();
    }
    if (auto* camera = AllServices::Container().Single<IMenuCameraTarget>()) {
        const auto* points = AllServices::Container().Single<IMenuCameraPoints>();
        engine::Transform* named = points != nullptr ? points->GetByName(item->ItemName(), _id) : nullptr;
        if (engine::Transform* point = StaticCamera.Get()) {
            // The point keeps its own direction and only the target's distance follows the slot.
            // From (0, 1, -3) facing +z with the slot at (4, 1, 0), d is 5 and the target is (0,
            // 1, 2).
            const float d = glm::length(point->position() - lookAt);
            camera->SetTarget(point->position(), point->position() + point->forward() * d, 0.2f);
        } else if (named != nullptr) {
            camera->SetTarget(named->position(),
                              part != nullptr || mesh != nullptr ? lookAt : named->position() + named->forward(), 0.2f);
        } else if (part != nullptr) {
            const float size = mesh != nullptr ? glm::length(mesh->bounds().extents * 2.0f) : 1.7f;
            // The distance grows with the mesh but never falls below 1.7: a size of 1.2 with an
            // offset of 0.2 gives 1.7, a size of 2.0 gives 2.2. It is taken along the world z
            // axis, whatever way the part is turned.
            const float d = std::max(size + cameraZOffset, 1.7f);
            engine::Vector3 position = part->position() - engine::Vector3(0.0f, 0.0f, 1.0f) * d;
            position.x += 0.5f + cameraXOffset;
            position.y = lookAt.y + cameraYOffset;
            camera->SetTarget(position, lookAt, 0.2f);
        }
    }
    // Fired on every valid selection, so choosing another slot sends false and ends the earlier
    // true.
    ButtpatchLight.Invoke(_id == RiderId && item->ItemName() == "Buttpatch");
    OnItemSelected.Invoke(i);
}

// Returns true once item, brand and style are found, even if no palette has the name, so callers
// must also test the list for being empty. On false, iItem may already be set while the other
// outputs are untouched.
bool CustomiztionController::GetItemIndexesByNames(const std::string& itemName, const std::string& brandName,
                                                   const std::string& styleName, const std::string& paletteName,
                                                   int& iItem, int& iBrand, int& iStyle,
                                                   std::vector<int>& palettes) const {
    iItem = GetFirstItemIndexesByName(itemName);
    if (iItem < 0) return false;
    const CustomizableItem& item = *Items[static_cast<std::size_t>(iItem)];
    for (std::size_t b = 0; b < item.Brands.size(); ++b) {
        // The scan goes on after a brand without the style, so a second brand of the same name can
        // still supply it.
        if (item.Brands[b].BrandName != brandName) continue;
        const auto& styles = item.Brands[b].Styles;
        for (std::size_t s = 0; s < styles.size(); ++s) {
            if (styles[s]->StyleName() != styleName) continue;
            iBrand = static_cast<int>(b);
            iStyle = static_cast<int>(s);
            palettes = styles[s]->FindAllPaletteIndex(
                [&](const CustomizableEndPoint& e) { return e.Names.PaletteName == paletteName; });
            return true;
        }
    }
    return false;
}

void CustomiztionController::OnEnable() {
    engine::SceneManager::sceneLoaded.Add(this, &CustomiztionController::OnSceneLoaded);
    if (ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>())
        profile->ProfileResponseEvent.AddListener(this, &CustomiztionController::OnProfileResponse);
}

void CustomiztionController::OnDisable() {
    engine::SceneManager::sceneLoaded.Remove(this, &CustomiztionController::OnSceneLoaded);
    if (ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>())
        profile->ProfileResponseEvent.RemoveListener(this, &CustomiztionController::OnProfileResponse);
}

// The menu's controllers sync through the registry's order; a race or other scene's sync on its load.
void CustomiztionController::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() == Loader::MenuScene || scene.name() == Loader::LoadingScene) return;
    StartCoroutine(Sync());
}

void CustomiztionController::OnProfileResponse(const ProfileResponse&) {
    // Emptied before the sync, so that it converts the record anew and does not rebuild from the
    // cached one. The cache is shared, so other controllers convert again at their next sync too.
    if (LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Registered()) holder->ClearCash();
    StartCoroutine(Sync());
}

}  // namespace mx
