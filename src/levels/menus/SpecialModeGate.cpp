/*
 * Decides whether the special mode still needs a password and starts its run. The password and
 * divisions are read from MenuLevels at each call, while the passed mark lives in PrefsHelper. A
 * caller compares the typed text with CheckPass and stores success with MarkPassed, since the
 * check itself stores nothing.
 */
#include "src/levels/menus/SpecialModeGate.h"

#include "engine/core/Debug.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/Division.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/menus/DivisionCardRules.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/race/TrackLevelInfo.h"

namespace mx {

namespace {

// Null means there is no special mode data yet; a pointer to an empty optional means the data
// holds no password.
const std::optional<std::string>* Password() {
    MenuLevels* menus = MenuLevels::Instance();
    if (menus == nullptr || !menus->Special()) return nullptr;
    return &menus->Special()->Password();
}

}  // namespace

bool SpecialModeGate::CheckPass(const std::string& typed) {
    const std::optional<std::string>* password = Password();
    return password != nullptr && password->has_value() && **password == typed;
}

bool SpecialModeGate::CheckNeedPassword() {
    return !PrefsHelper::HasKey(PassedKey);
}

void SpecialModeGate::MarkPassed() {
    PrefsHelper::SetInt(PassedKey, 1);
}

void SpecialModeGate::CheckPasswordQuality() {
    // Only a password that is present and empty marks the mode as passed; an absent one changes
    // nothing.
    const std::optional<std::string>* password = Password();
    if (password != nullptr && password->has_value() && (*password)->empty()) MarkPassed();
}

std::shared_ptr<Division> SpecialModeGate::FindEventDivision() {
    MenuLevels* menus = MenuLevels::Instance();
    if (menus == nullptr || !menus->IsInitialize() || !menus->Special()) return nullptr;
    // Disciplines without divisions are skipped: if the first has 0 and the second has 2, the
    // second's first is returned.
    for (const auto& discipline : menus->Special()->DivisionsByDiscipline()) {
        if (!discipline.Divisions().empty()) return discipline.Divisions().front();
    }
    return nullptr;
}

bool SpecialModeGate::StartRun(const std::shared_ptr<Division>& division) {
    // Tested first because front() on an empty list is undefined.
    if (!division || division->Levels().empty()) return false;
    IMultiplayerReplaysLoader* flow = DivisionCardRules::MatchFlow();
    if (flow == nullptr) return false;
    flow->StartPractice(std::make_shared<TrackLevelInfo>(PlayMode::SpecialVesk, division->IdByDisciplines(),
                                                         division->Levels().front(), true, [] { ToMenu(); }),
                        PracticeType::NoGhost);
    return true;
}

void SpecialModeGate::ToMenu() {
    LevelMenus::SwitchMenu(ViewState::SpecialMenu);
}

}  // namespace mx
