/*
 * Forwards both look-ups to the level menus and hands their answer back unchanged. An empty result
 * can mean that there are no menus or that they found nothing, and the caller cannot tell which.
 */
#include "app/root/bind/MenuLevelsLookup.h"

#include "src/levels/MenuLevels.h"

namespace mx::root {

std::optional<GameLevel> MenuLevelsLookup::FindFirstLevel(PlayMode playMode, std::string_view divisionIdByDisciplines) {
    MenuLevels* menus = MenuLevels::Instance();
    return menus != nullptr ? menus->FindFirstLevel(playMode, divisionIdByDisciplines) : std::nullopt;
}

std::optional<IMenuLevelsLookup::KnownDivision> MenuLevelsLookup::FindDivision(
    PlayMode playMode, std::string_view divisionIdByDisciplines) {
    MenuLevels* menus = MenuLevels::Instance();
    return menus != nullptr ? menus->FindDivision(playMode, divisionIdByDisciplines) : std::nullopt;
}

}  // namespace mx::root
