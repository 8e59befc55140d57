#pragma once
// The FMX who-goes-first panel of the level's interface: the two riders' nicknames, trophies and
// avatars, an arrow that spins and stops on the side that rides first, and its title, "WHO GOES FIRST"
// until the arrow stops, then the result. The opponent comes from the match entry's ghost data; without
// it the ghost's side keeps what it showed.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/race/ISelectTurn.h"

namespace mx {

class TurnArrowLean;
class TurnArrowRotation;

class SelectTurn : public engine::MonoBehaviour, public ISelectTurn {
public:
    SelectTurn();
    SelectTurn(const SelectTurn&) = default;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _playerNick;
    engine::Ref<engine::Text> _ghostNick;
    engine::Ref<engine::Text> _playerRibbonTrophies;
    engine::Ref<engine::Text> _ghostRibbonTrophies;
    engine::Ref<engine::RawImage> _playerAva;
    engine::Ref<engine::RawImage> _ghostAva;
    engine::Ref<TurnArrowLean> _arrow;
    engine::Ref<TurnArrowRotation> _arrowR;
    std::string _titleNext;

    void ShowPanel(bool isPlayerTurn, float rotateTime) override;
    void AwaitGhostSelectPath() override;
    // Shows the result once the arrow has stopped.
    void SetTitle();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace mx
