#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/account/protocol/Preference.h"
#include "src/account/economy/PlayMode.h"
#include "src/levels/DivisionsWithDiscepline.h"

namespace mx {

// One play mode (Multiplayer or SpecialVesk) built from the levels catalogue: per discipline number
// the divisions of that discipline, and the mode's password. Built anew on every catalogue change,
// never changed afterwards.
class LevelsPlayMode {
public:
    LevelsPlayMode(mx::PlayMode playMode, std::vector<DivisionsWithDiscepline> divisionsByDiscipline,
                   std::optional<std::string> password)
        : _playMode(playMode),
          _divisionsByDiscipline(std::move(divisionsByDiscipline)),
          _password(std::move(password)) {}

    mx::PlayMode PlayMode() const { return _playMode; }
    // Index = discipline number.
    const std::vector<DivisionsWithDiscepline>& DivisionsByDiscipline() const { return _divisionsByDiscipline; }
    const std::optional<std::string>& Password() const { return _password; }

    // The division whose key is exactly key ("1_7": discipline 1, Id 7) within the discipline the key
    // begins with; none for a malformed key, a discipline outside the list or an unknown key.
    std::shared_ptr<Division> FindDivisionByDisciplineId(std::string_view key) const;

    // The bought-practice preferences of all disciplines, discipline by discipline.
    std::vector<Preference> GetBoughtedPreferences() const;
    void SyncBought(bool& changed, std::map<std::string, std::string>& serverPrefs);

private:
    mx::PlayMode _playMode;
    std::vector<DivisionsWithDiscepline> _divisionsByDiscipline;
    std::optional<std::string> _password;
};

}  // namespace mx
