// The levels catalogue we ship in the content file: every raced discipline has divisions to race on,
// each with regular tracks, a sudden-death track of its own discipline and an economy record; the
// special mode has divisions too, and no password travels with the app.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "src/levels/DTOConverter.h"

namespace mx {
namespace {

std::string ShippedText() {
    std::ifstream in(MX_TEST_CONTENT_JSON_DIR "/mx_content.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedCatalogue, EveryDisciplineHasDivisionsToRaceOn) {
    const auto catalogue = MenuLevelsDTO::FromContentJson(ShippedText());
    ASSERT_TRUE(catalogue.has_value());
    const auto mode = DTOConverter::GetLevelsPlayMode(&*catalogue, PlayMode::Multiplayer);
    ASSERT_NE(mode, nullptr);
    ASSERT_GE(mode->DivisionsByDiscipline().size(), 3u);
    std::set<std::string> practiceKeys;
    for (int discipline : {0, 1, 2}) {
        const auto& divisions = mode->DivisionsByDiscipline()[static_cast<std::size_t>(discipline)].Divisions();
        EXPECT_GE(divisions.size(), 2u) << "discipline " << discipline;
        for (const auto& division : divisions) {
            SCOPED_TRACE(division->IdByDisciplines());
            EXPECT_EQ(division->IdByDisciplines(), std::to_string(discipline) + "_" + std::to_string(division->Id()));
            EXPECT_EQ(mode->FindDivisionByDisciplineId(division->IdByDisciplines()), division);
            int raced = 0;
            for (const GameLevel& level : division->Levels()) {
                EXPECT_FALSE(level.BundleName.empty());
                EXPECT_GT(level.Laps, 0);
                raced += level.IsOnlyPracticeAccess() ? 0 : 1;
            }
            EXPECT_GE(raced, 2);
            ASSERT_TRUE(division->SuddenDeathLevel().has_value());
            EXPECT_EQ(division->SuddenDeathLevel()->Discipline, discipline);
            EXPECT_FALSE(division->SuddenDeathLevel()->BackgroundBundle.empty());
            ASSERT_TRUE(division->GeneralInfoDto().has_value());
            EXPECT_GT(division->GeneralInfoDto()->TropheyCapacity, 0);
            EXPECT_GT(division->GeneralInfoDto()->PrizzeCoins(), 0);
            EXPECT_FALSE(division->GetBackBundles().empty());
            // Practice bought state is keyed by Id alone: one Id per discipline keeps them apart.
            EXPECT_TRUE(practiceKeys.insert(division->GetPracticeBoughtKey()).second);
        }
    }
    EXPECT_FALSE(mode->Password().has_value());

    const auto special = DTOConverter::GetLevelsPlayMode(&*catalogue, PlayMode::SpecialVesk);
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(special->Password().has_value());
    std::size_t specialDivisions = 0;
    for (const auto& list : special->DivisionsByDiscipline()) specialDivisions += list.Divisions().size();
    EXPECT_GE(specialDivisions, 1u);
}

}  // namespace
}  // namespace mx
