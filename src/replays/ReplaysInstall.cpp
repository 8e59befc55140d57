/*
 * Builds the opponent-search popup in code and puts the match entry into the menu scene. The popup
 * is only registered here as a named factory, so its objects come into being when the template is
 * built. The menu entry is created at once and then bound to whatever level menus the scene holds,
 * which therefore have to exist first. A way back from a level reaches the entry through a static
 * flag on its class, not through a pointer to it.
 */
#include "src/replays/ReplaysInstall.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/bundles/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/PopupLayout.h"
#include "src/levels/LevelManager.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/levels/menus/UIDivisionsBuilder.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/search/FindOpponentCorousel.h"
#include "src/replays/search/IAvatarLight.h"

namespace mx {

namespace {

using engine::RectTransform;

// The picture component sits on the same object as the box, so the box's rectangle places and
// sizes the picture.
engine::RawImage* Raw(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                      engine::Vector2 size) {
    RectTransform* rect = PopupLayout::Box(name, parent, position, size);
    return rect->gameObject()->AddComponent<engine::RawImage>();
}

// A soft light behind an avatar, made before it so it is drawn beneath.
void AvatarLight(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    // At 260 square behind a 170 avatar with the same centre, the light shows as a rim 45 wide on
    // each side.
    engine::Image* light = PopupLayout::Picture(name, parent, position, {260, 260});
    light->set_color(engine::Color(1.0f, 0.86f, 0.45f, 0.6f));
    IAvatarLight::Dress(*light);
}

// Root hands back two rectangles: the outer root, which carries the view component and is what the
// template yields, and through the second argument the panel that the visible parts are parented
// to.
engine::GameObject* BuildCarousel(const std::string& name) {
    RectTransform* panel = nullptr;
    RectTransform* root = PopupLayout::Root(name, panel);
    auto* view = root->gameObject()->AddComponent<FindOpponentCorousel>();

    // The player's card on the left.
    AvatarLight("PlayerAvatarLight", panel->transform(), {-300, 60});
    view->PlayerAvatar = Raw("PlayerAvatar", panel->transform(), {-300, 60}, {170, 170});
    view->PlayerNickname = PopupLayout::Label("PlayerNickname", panel->transform(), {-300, -60});
    view->PlayerRank = PopupLayout::Picture("PlayerRank", panel->transform(), {-300, -120}, {60, 60});
    view->PlayerTrophies = PopupLayout::Label("PlayerTrophies", panel->transform(), {-300, -180});
    // Each flag sits 100 to the right of its card's centre and 60 above the avatar: -300 + 100 =
    // -200 here, 300 + 100 = 400 for the opponent.
    view->PlayerFlag = Raw("PlayerFlag", panel->transform(), {-200, 120}, {50, 34});

    // The reel on the right: a masked window one picture high.
    AvatarLight("OpponentAvatarLight", panel->transform(), {300, 60});
    RectTransform* reel = PopupLayout::Box("Reel", panel, {300, 60}, {170, 170});
    // The three opponent pictures are children of the reel, not of the panel, so their positions
    // are relative to the window. All start on the same spot and each fills it exactly.
    view->OpponentAvatar1 = Raw("OpponentAvatar1", reel->transform(), {0, 0}, {170, 170});
    view->OpponentAvatar2 = Raw("OpponentAvatar2", reel->transform(), {0, 0}, {170, 170});
    view->OpponentAvatarFinal = Raw("OpponentAvatarFinal", reel->transform(), {0, 0}, {170, 170});
    view->OpponentNickname = PopupLayout::Label("OpponentNickname", panel->transform(), {300, -60});
    view->OpponentRank = PopupLayout::Picture("OpponentRank", panel->transform(), {300, -120}, {60, 60});
    view->OpponentTrophies = PopupLayout::Label("OpponentTrophies", panel->transform(), {300, -180});
    view->OpponentFlag = Raw("OpponentFlag", panel->transform(), {400, 120}, {50, 34});
    // The reel's pictures: the shipped flags, all distinct.
    for (const auto& picture : engine::Resources::LoadAll<engine::Texture2D>("Flags")) {
        // Textures that failed to load are left out, so the list holds no null picture.
        if (picture) view->AllTextures.push_back(picture);
    }

    view->RacePrize = PopupLayout::Label("RacePrize", panel->transform(), {0, 60});
    view->tryAgain = PopupLayout::Button("TryAgain", panel->transform(), {0, -260}, "TRY AGAIN");
    // Both buttons go into one list, so the view can treat them as the same way out.
    view->_closeButtons = {PopupLayout::Button("CloseButton", panel->transform(), {420, 300}, "X"),
                           PopupLayout::Button("BackButton", panel->transform(), {-420, 300}, "BACK")};
    return root->gameObject();
}

}  // namespace

// Looking the name up first makes a repeated call harmless: the template already there stays. The
// factory captures the name by value because it runs after this function's local is gone.
void ReplaysInstall::RegisterTemplates() {
    const std::string name = PopupDictioary::TemplateName(PopupType::FindOpponentCarousele1V1);
    if (engine::Template::Find(name)) return;
    engine::Template::Register(name, [name] { return BuildCarousel(name); });
}

void ReplaysInstall::ListenToLevels() {
    static bool listening = false;
    if (listening) return;
    // The flag lasts for the whole run, so a menu that is built again does not add a second
    // handler to the static event.
    listening = true;
    // The handler captures nothing and writes a static, so it does not need an entry object to be
    // alive when the level is left.
    LevelManager::OnQuitToMenu.Add([] { MultiplayerReplaysLoader::QuitFromGame = true; });
}

// Binding goes from the essential to the optional and stops at the first thing the scene lacks.
// Without level menus the entry still exists with its default picture; without a divisions panel
// it also has its buttons, but both note fields stay unset.
void ReplaysInstall::BuildMenu(std::shared_ptr<engine::Texture2D> defaultOpponentAvatar) {
    auto* entry = engine::GameObject::Create("MultiplayerReplaysLoader")->AddComponent<MultiplayerReplaysLoader>();
    entry->_defaultOpponentAvatar = std::move(defaultOpponentAvatar);
    // The level menus' buttons the entry presses on a way back or a cancelled search.
    LevelMenus* menus = engine::Object::FindObjectOfType<LevelMenus>();
    if (menus == nullptr) return;
    entry->DisciplinesButtons = menus->DisciplineButtons;
    entry->FmxPracticeButton = menus->FmxPracticeButton;
    // The search's notes on the race divisions panel, which a cancelled search reopens: an invitation
    // until then, the search's outcome after.
    UIDivisionsBuilder* divisions = menus->RaceDivisions.Get();
    if (divisions == nullptr) return;
    engine::Transform* content = divisions->transform()->Find("Content");
    // A panel without a child named Content takes the notes directly.
    if (content == nullptr) content = divisions->transform();
    engine::Text* finding =
        PopupLayout::Label(kWhileFindName, content, {0, 460}, "PICK A DIVISION TO FIND AN OPPONENT");
    engine::Text* notFound = PopupLayout::Label(kNotFoundName, content, {0, 460}, "NO OPPONENT FOUND");
    // Both notes occupy the same place at height 460, so one has to start hidden or the two texts
    // would overlap.
    notFound->gameObject()->SetActive(false);
    entry->WhileFindPanel = finding->gameObject();
    entry->NotFindedPanel = notFound->gameObject();
}

}  // namespace mx
