#pragma once

#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace mx {

// The developer menu's level buttons: the choice of a debug level (stored for the debug scene-object
// loader), a tutorial, the FMX training scene, or one of six fixed debug track scenes. Every action
// does nothing unless the debug switches allow the developer menu: a release configuration (whose
// switches are cleared) cannot reach a debug scene, even when an action is called directly.
class MenuController : public engine::MonoBehaviour {
public:
    static constexpr const char* LevelTypeKey = "CurrentSLevelType";
    static constexpr const char* DivisionKey = "CurrentSDivision";
    static constexpr const char* LevelKey = "CurrentSLevel";
    static constexpr std::array<const char*, 6> TestScenes{"SX_D1_L1", "FMX_D1_L2", "FMX_D1_L1",
                                                           "MX_D1_L1", "MX_D1_L2",  "SX_D1_L2"};

    MenuController() = default;
    MenuController(const MenuController&) = default;

    // Whether the build's debug switches allow the developer menu now.
    static bool Allowed();

    void OnTypeClick(int type);
    void OnDivisionClick(int division);
    void OnLevelClick(int level);
    void LoadTutorial(int index);
    void LoadMansionMX_1();
    // False when nothing was asked of the scene loader.
    bool LoadTestScene(const std::string& levelName);
};

}  // namespace mx
