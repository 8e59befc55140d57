/*
 * Turns the debug menu's clicks into stored integers or scene requests. Each action asks Allowed()
 * at the moment of the call, so a changed switch counts from the next click. The click handlers
 * only write PlayerPrefs; the others go to Loader.
 */
#include "src/levels/menus/MenuController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/content/DebugConfigs.h"
#include "src/content/Loader.h"

namespace mx {

// Without a DebugConfigs instance the answer is no, so the menu stays shut.
bool MenuController::Allowed() {
    const DebugConfigs* configs = DebugConfigs::Instance();
    return configs != nullptr && configs->ShowDevPanel();
}

void MenuController::OnTypeClick(int type) {
    if (Allowed()) engine::storage::PlayerPrefs::SetInt(LevelTypeKey, type);
}

void MenuController::OnDivisionClick(int division) {
    if (Allowed()) engine::storage::PlayerPrefs::SetInt(DivisionKey, division);
}

void MenuController::OnLevelClick(int level) {
    if (Allowed()) engine::storage::PlayerPrefs::SetInt(LevelKey, level);
}

void MenuController::LoadTutorial(int index) {
    if (!Allowed()) return;
    if (Loader* loader = Loader::Instance()) loader->LoadTutorial(index);
}

void MenuController::LoadMansionMX_1() {
    if (!Allowed()) return;
    if (Loader* loader = Loader::Instance()) loader->LoadPractice_1();
}

bool MenuController::LoadTestScene(const std::string& levelName) {
    if (!Allowed()) return false;
    engine::Debug::Log("Try to download level: " + levelName);
    // Compares text, not pointers, and case counts: "SX_D1_L1" passes, "sx_d1_l1" is refused.
    const bool known =
        std::any_of(TestScenes.begin(), TestScenes.end(), [&levelName](const char* name) { return levelName == name; });
    if (!known) {
        engine::Debug::LogError("WARNING WRONG LEVEL NAME: " + levelName);
        return false;
    }
    // The name is known by now, so false here means there is no loader.
    Loader* loader = Loader::Instance();
    if (loader == nullptr) return false;
    loader->oldLoadScene(levelName);
    return true;
}

}  // namespace mx
