/*
 * Creates two sets of coins at start, then moves them each frame in two phases. Coins not yet
 * released drift outwards; once BumpRoutine sets Lerp, a growing offset releases them by index
 * towards the winner's total. Coins and speeds sit in parallel lists, and MoveList serves both
 * sides and both phases.
 */
#include "src/account/economy/ui/CoinsAnimation.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"

namespace mx {

engine::GameObject* CoinsAnimation::MakeCoin(engine::Transform* at) {
    if (CoinsSource.empty()) return nullptr;
    // The engine's seeded random numbers, so a run can be replayed.
    engine::GameObject* mould =
        CoinsSource[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(CoinsSource.size())))].Get();
    // The first source gives only the parent, so all coins share one parent whichever source was
    // picked.
    engine::GameObject* first = CoinsSource.front().Get();
    if (mould == nullptr || first == nullptr) return nullptr;
    engine::GameObject* coin = engine::Object::Instantiate(mould, first->transform()->parent());
    if (coin == nullptr) return nullptr;
    const float angle = static_cast<float>(engine::Random::Range(0, 360));
    // The random turn about z also sets the flight direction, because the burst moves along the
    // coin's right axis.
    coin->transform()->set_rotation(engine::QuaternionMath::AngleAxis(angle, {0, 0, 1}));
    if (at) coin->transform()->set_position(at->position());
    return coin;
}

void CoinsAnimation::Start() {
    for (int i = 0; i < AmountOfFlyCoins; ++i) {
        if (engine::GameObject* mine = MakeCoin(MyPos.Get())) {
            // The speed is added only together with its coin, so a failed creation does not shift
            // the indices.
            MyCoins.emplace_back(mine);
            MyCoinSpeed.push_back(engine::Random::Range(1.0f, 3.0f));
        }
        if (engine::GameObject* theirs = MakeCoin(OpponentPos.Get())) {
            OpponentCoins.emplace_back(theirs);
            OpponentCoinsSpeed.push_back(engine::Random::Range(1.0f, 3.0f));
        }
    }
}

void CoinsAnimation::StartBumpsCoins(bool winner) {
    gameObject()->SetActive(true);
    StartCoroutine(BumpRoutine());
    win = winner;
}

engine::Routine CoinsAnimation::BumpRoutine() {
    // Real time, like the unscaled delta in Update, so a changed time scale does not alter the
    // sequence.
    co_await engine::WaitForSecondsRealtime(BumpTime * 0.5f);
    Lerp = true;
}

void CoinsAnimation::MoveList(std::vector<engine::Ref<engine::GameObject>>& coins, const std::vector<float>& speeds,
                              bool lerp, const engine::Vector3& target) {
    for (std::size_t i = 0; i < coins.size(); ++i) {
        engine::GameObject* coin = coins[i].Get();
        if (coin == nullptr) continue;
        engine::Transform* t = coin->transform();
        // An offset of 2.5 releases coins 0, 1 and 2; at 0 none is released.
        const bool released = static_cast<float>(i) < current_index_offset;
        if (!lerp) {
            if (released) continue;
            coin->SetActive(true);
            // A fixed step per frame along the coin's own right axis.
            t->set_position(t->position() + t->right() * (BumpSpeed * (i < speeds.size() ? speeds[i] : 1.0f)));
            continue;
        }
        // Each frame covers a fixed share of the remaining way: with 0.1, a distance of 100
        // becomes 90, then 81. The target is approached but not hit exactly, hence the arrival
        // distance below.
        if (released) t->set_position(t->position() + (target - t->position()) * LerpSpeed);
    }
    if (!lerp) return;
    for (auto& ref : coins) {
        engine::GameObject* coin = ref.Get();
        if (coin && glm::distance(coin->transform()->position(), target) < ArrivedDistance) coin->SetActive(false);
    }
}

void CoinsAnimation::Update() {
    // The burst pass also runs during the flight, so coins still waiting for release keep
    // drifting.
    MoveList(MyCoins, MyCoinSpeed, false, {});
    MoveList(OpponentCoins, OpponentCoinsSpeed, false, {});
    if (!Lerp) return;
    engine::Transform* sum = win ? MySumPos.Get() : OpponentSumPos.Get();
    // Without a total to fly to, the target is the world origin.
    const engine::Vector3 target = sum ? sum->position() : engine::Vector3{};
    MoveList(MyCoins, MyCoinSpeed, true, target);
    MoveList(OpponentCoins, OpponentCoinsSpeed, true, target);
    current_index_offset += ReleasePerSecond * engine::Time::unscaledDeltaTime();
}

}  // namespace mx
