#pragma once

#include "src/account/protocol/LevelDisciplineMode.h"

namespace mx {

// What a divisions panel lists: the discipline, practice cards or race cards, and the practice-only
// levels' divisions (early access) or the others.
struct DivisionBuilderSettings {
    LevelDisciplineMode Discipline = LevelDisciplineMode::MX;
    bool IsPractice = false;
    bool IsEarlyAccess = false;
};

}  // namespace mx
