#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/content/GameLevel.h"
#include "src/levels/DivisionInfoDTO.h"

namespace mx {

// A division of one discipline as the menus, the race series and the track builder see it: its
// levels of that discipline, economy record, skybox and extra bundles, optional sudden-death level,
// the key that finds it again, and the bought state of its practice.
class Division {
public:
    Division(int id, std::string name, LevelDisciplineMode discipline, std::optional<DivisionInfoDTO> generalInfoDto,
             std::string skyboxBundle, std::vector<std::string> additionalBundles, std::vector<GameLevel> levels,
             std::optional<GameLevel> suddenDeathLevel);

    int Id() const { return _id; }
    void set_Id(int value) { _id = value; }
    const std::string& Name() const { return _name; }
    void set_Name(std::string value) { _name = std::move(value); }
    LevelDisciplineMode Discipline() const { return _discipline; }
    void set_Discipline(LevelDisciplineMode value) { _discipline = value; }
    // The economy record of the division's number; none when the catalogue has none.
    const std::optional<DivisionInfoDTO>& GeneralInfoDto() const { return _generalInfoDto; }
    void set_GeneralInfoDto(std::optional<DivisionInfoDTO> value) { _generalInfoDto = std::move(value); }
    const std::string& SkyboxBundle() const { return _skyboxBundle; }
    void set_SkyboxBundle(std::string value) { _skyboxBundle = std::move(value); }
    const std::vector<std::string>& AdditionalBundles() const { return _additionalBundles; }
    void set_AdditionalBundles(std::vector<std::string> value) { _additionalBundles = std::move(value); }
    const std::vector<GameLevel>& Levels() const { return _levels; }
    // Does not recompute the key.
    void set_Levels(std::vector<GameLevel> value) { _levels = std::move(value); }
    const std::optional<GameLevel>& SuddenDeathLevel() const { return _suddenDeathLevel; }
    void set_SuddenDeathLevel(std::optional<GameLevel> value) { _suddenDeathLevel = std::move(value); }
    // The distinct disciplines of the levels ascending, joined by "_", then "_" and Id ("1_7").
    const std::string& IdByDisciplines() const { return _idByDisciplines; }

    // "Division_Practice_" + Id + "_Bought": shared by the divisions of every discipline with this Id.
    std::string GetPracticeBoughtKey() const;
    bool GetPracticeUnlock();
    // Marks the practice bought, stores it and queues the key among the profile's bought preferences.
    void SetPracticeUnlock();
    // Pays the practice price in coins or gems; false, with nothing charged, when it is bought
    // already, the division has no economy record or the account cannot pay.
    bool BuyPractice();

    // The extra bundles beginning with "bg_", in order.
    std::vector<std::string> GetBackBundles() const;
    // Every bundle the division needs, without duplicates, in first-seen order: the extra bundles, the
    // levels' bundles, then the sudden-death level's bundle and background.
    std::vector<std::string> GetAllBundles() const;

    static std::string CreateIdByLevelDisciplines(const std::vector<GameLevel>& levels, int id);

private:
    int _id = 0;
    std::string _name;
    LevelDisciplineMode _discipline = LevelDisciplineMode::MX;
    std::optional<DivisionInfoDTO> _generalInfoDto;
    std::string _skyboxBundle;
    std::vector<std::string> _additionalBundles;
    std::vector<GameLevel> _levels;
    std::optional<GameLevel> _suddenDeathLevel;
    std::string _idByDisciplines;
    int _unlockedPractice = 0;  // 1 once the practice is known to be bought; never back to 0
};

}  // namespace mx
