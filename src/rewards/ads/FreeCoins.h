#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace mx {

class CoinsAnimation;

// The menu's free-coins offer: the button shows once a rewarded video is ready (checked each second)
// and stays; its popup names coin pack 0, and a finished video plays the coin animation and grants it.
class FreeCoins : public engine::MonoBehaviour {
public:
    FreeCoins() = default;
    FreeCoins(const FreeCoins&) = default;

    void Start() override;
    void ShowPopup();
    engine::Routine AddCoins();

    engine::Ref<engine::Button> _freeCoinsButton;
    engine::Ref<CoinsAnimation> _coinsAnimation;

private:
    engine::Routine WaitForReady();
};

}  // namespace mx
