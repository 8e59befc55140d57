/*
 * Turns the raw catalogue into a play mode in two passes. The first indexes the economy records by
 * division number; the second walks the disciplines, collects the divisions that hold levels of
 * each and looks up their economy in that index. A division whose number has no record is still
 * built, with an empty economy.
 */
#include "src/levels/DTOConverter.h"

#include <map>

#include "engine/core/Debug.h"

namespace mx {

std::shared_ptr<LevelsPlayMode> DTOConverter::GetLevelsPlayMode(const MenuLevelsDTO* catalogue, PlayMode playMode) {
    if (catalogue == nullptr) return nullptr;
    if (playMode != PlayMode::Multiplayer && playMode != PlayMode::SpecialVesk) return nullptr;
    const GameDivisionsDTO& source =
        playMode == PlayMode::SpecialVesk ? catalogue->Special.Vesk : catalogue->Multiplayer;

    // Numbers are meant to be unique; a repeated one keeps its first record so the result does not
    // depend on which copy came last.
    std::map<int, DivisionInfoDTO> economy;
    for (const DivisionInfoDTO& info : catalogue->Divisions) {
        if (!economy.emplace(info.Number, info).second) {
            engine::Debug::LogWarning("Levels catalogue repeats the economy of division number " +
                                      std::to_string(info.Number) + "; the first record is kept");
        }
    }

    std::vector<DivisionsWithDiscepline> byDiscipline;
    byDiscipline.reserve(catalogue->Disciplines.size());
    for (std::size_t i = 0; i < catalogue->Disciplines.size(); ++i) {
        // The discipline number is the position in the list. A division with Id 7 and levels of
        // disciplines 0 and 1 is met in both rounds and gives two objects, with the keys "0_7" and
        // "1_7".
        const int discipline = static_cast<int>(i);
        std::vector<std::shared_ptr<Division>> divisions;
        for (const DivisionDTO& dto : source.GetDivisionsContainingDiscepline(discipline)) {
            std::optional<DivisionInfoDTO> info;
            if (auto found = economy.find(dto.Number); found != economy.end()) info = found->second;
            divisions.push_back(std::make_shared<Division>(
                dto.Id, dto.Name, static_cast<LevelDisciplineMode>(discipline), std::move(info), dto.SkyboxBundle,
                dto.AdditionalBundles, dto.GetLevelsByDiscepline(discipline), dto.SuddenDeathLevel));
        }
        // Added even when no division matched, so that the index in byDiscipline stays equal to
        // the discipline number.
        byDiscipline.emplace_back(catalogue->Disciplines[i].Name, std::move(divisions));
    }
    return std::make_shared<LevelsPlayMode>(playMode, std::move(byDiscipline), source.Password);
}

}  // namespace mx
