/*
 * Selects divisions by discipline; the copies returned still hold their levels of every
 * discipline, which the caller narrows.
 */
#include "src/levels/GameDivisionsDTO.h"

namespace mx {

std::vector<DivisionDTO> GameDivisionsDTO::GetDivisionsContainingDiscepline(int discipline) const {
    std::vector<DivisionDTO> result;
    for (const DivisionDTO& division : Divisions) {
        if (division.HasLevelOfDiscipline(discipline)) result.push_back(division);
    }
    return result;
}

}  // namespace mx
