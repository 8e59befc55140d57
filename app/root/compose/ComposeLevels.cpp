/*
 * Connects the level menus with the rest of the game. Some bindings let other subsystems ask the
 * menus about levels and divisions, and others give the menus their catalogue, downloads and
 * currency. After the container is filled, the drive gate, the track component types and the popup
 * and menu templates are set through static calls.
 */
#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "src/levels/track/TrackComponentTypes.h"
#include "app/root/bind/BundleDivisionDownloads.h"
#include "app/root/bind/CurrencyControllerAccounts.h"
#include "app/root/bind/LoadedLevelsCatalogue.h"
#include "app/root/bind/MenuLevelsLookup.h"
#include "app/root/bind/MenuResultsDivisions.h"
#include "src/account/economy/IRaceSceneLink.h"
#include "src/account/profile/ILevelMenus.h"
#include "src/content/IMenuLevelsLookup.h"
#include "src/frame/AllServices.h"
#include "src/levels/ICurrencyAccounts.h"
#include "src/levels/IDivisionDownloads.h"
#include "src/levels/ILevelsCatalogueSource.h"
#include "src/levels/LevelRaceSceneLink.h"
#include "src/levels/MenuLevelsSync.h"
#include "src/levels/RaceDriveGate.h"
#include "src/levels/hud/PausePopupInstall.h"
#include "src/levels/menus/LevelMenusInstall.h"
#include "src/race/results/IResultsDivisions.h"
#include "src/riding/MoveMXAbility.h"

namespace mx::root {

void ComposeLevels(AllServices& c) {
    Put<ILevelMenus>(c, Make<ILevelMenus, MenuLevelsSync>());
    // This look-up and the results' one below fetch the menus inside each call, so registering
    // them does not create the menus.
    Put<IMenuLevelsLookup>(c, Make<IMenuLevelsLookup, MenuLevelsLookup>());
    Put<IResultsDivisions>(c, Make<IResultsDivisions, MenuResultsDivisions>());
    // The catalogue source may be registered before any levels text has arrived: until then it
    // reports itself as not initialized and gives null play modes.
    Put<ILevelsCatalogueSource>(c, Make<ILevelsCatalogueSource, LoadedLevelsCatalogue>());
    Put<IDivisionDownloads>(c, Make<IDivisionDownloads, BundleDivisionDownloads>());
    Put<ICurrencyAccounts>(c, Make<ICurrencyAccounts, CurrencyControllerAccounts>());
    Put<IRaceSceneLink>(c, Make<IRaceSceneLink, LevelRaceSceneLink>());
    // The throttle waits for the start sequence of a track scene.
    MoveMXAbility::set_DriveGate(std::make_shared<RaceDriveGate>());
    RegisterTrackComponentTypes();
    PausePopupInstall::RegisterTemplate();
    LevelMenusInstall::RegisterTemplates();
}

}  // namespace mx::root
