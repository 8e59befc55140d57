#pragma once

#include "engine/core/MonoBehaviour.h"
#include "src/levels/menus/DivisionBuilderSettings.h"

namespace mx {

// The settings a menu button hands to a divisions panel's builder.
class UIDivisionBuilderSettings : public engine::MonoBehaviour {
public:
    UIDivisionBuilderSettings() = default;
    UIDivisionBuilderSettings(const UIDivisionBuilderSettings&) = default;

    LevelDisciplineMode Discipline = LevelDisciplineMode::MX;
    bool IsPractice = false;
    bool IsEarlyAccess = false;

    // A discipline below 0 becomes MX.
    void OnValidate() {
        if (static_cast<int>(Discipline) < 0) Discipline = LevelDisciplineMode::MX;
    }
    DivisionBuilderSettings Settings() const { return {Discipline, IsPractice, IsEarlyAccess}; }
};

}  // namespace mx
