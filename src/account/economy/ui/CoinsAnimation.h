#pragma once
// The coin shower of a reward: coins burst from the player's and the opponent's side, then fly one
// after another (30 a second, lowest first) into the winner's total, where they vanish.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace mx {

class CoinsAnimation : public engine::MonoBehaviour {
public:
    static constexpr float ReleasePerSecond = 30.0f;
    static constexpr float ArrivedDistance = 50.0f;

    // Scene fields.
    std::vector<engine::Ref<engine::GameObject>> CoinsSource;
    int AmountOfFlyCoins = 0;
    engine::Ref<engine::Transform> MyPos;
    engine::Ref<engine::Transform> OpponentPos;
    engine::Ref<engine::Transform> MySumPos;
    engine::Ref<engine::Transform> OpponentSumPos;
    float BumpSpeed = 1.0f;
    float LerpSpeed = 0.1f;
    float BumpTime = 1.0f;

    // Runtime.
    std::vector<engine::Ref<engine::GameObject>> MyCoins;
    std::vector<engine::Ref<engine::GameObject>> OpponentCoins;
    std::vector<float> MyCoinSpeed;
    std::vector<float> OpponentCoinsSpeed;
    bool Lerp = false;
    bool win = false;
    float current_index_offset = 0.0f;

    void Start() override;
    void Update() override;
    // Shows the object and starts the burst; win: the coins fly to the player's total.
    void StartBumpsCoins(bool win);

private:
    engine::Routine BumpRoutine();
    engine::GameObject* MakeCoin(engine::Transform* at);
    void MoveList(std::vector<engine::Ref<engine::GameObject>>& coins, const std::vector<float>& speeds, bool lerp,
                  const engine::Vector3& target);
};

}  // namespace mx
