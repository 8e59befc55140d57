/*
 * Looks a division up in the level menus by its discipline id and copies the figures the race
 * results need into a ResultsDivision.
 */
#include "app/root/bind/MenuResultsDivisions.h"

#include "src/levels/Division.h"
#include "src/levels/MenuLevels.h"

namespace mx::root {

std::optional<ResultsDivision> MenuResultsDivisions::Find(PlayMode playMode, std::string_view divisionIdByDisciplines) {
    MenuLevels* menus = MenuLevels::Instance();
    const auto division =
        menus != nullptr ? menus->FindDivisionByDisciplineId(playMode, divisionIdByDisciplines) : nullptr;
    // A division without general info counts as not found, because every figure except the id
    // comes from it. The test also makes the dereference below valid.
    if (!division || !division->GeneralInfoDto()) return std::nullopt;
    const DivisionInfoDTO& info = *division->GeneralInfoDto();
    ResultsDivision out;
    out.Id = division->Id();
    out.Number = info.Number;
    out.TropheyCapacity = info.TropheyCapacity;
    out.TropheyLose = info.TropheyLose;
    out.TropheyWin = info.TropheyWin;
    out.EntryFee = info.EntryFee;
    out.PrizzeCoins = info.PrizzeCoins();
    return out;
}

}  // namespace mx::root
