#pragma once

// The splash and the menu scene as the suites of the start-game order build them: the menu holds the
// order with the stand-in content update and rider setup, and every state the order enters is recorded
// (listened to before the order wakes, so its own first actions are heard too).
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/SplashController.h"
#include "src/frame/order/standin/StandinFirstRiderSetup.h"
#include "src/frame/order/standin/StandinMenuContentUpdate.h"

namespace mx::test {

// `entered` must outlive the scenes' loads; `beforeOrder` runs first in the menu scene when given.
inline void RegisterOrderScenes(std::vector<OrderActions::Conditions>& entered,
                                std::function<void()> beforeOrder = {}) {
    engine::SceneManager::RegisterScene(
        "Splash", [](engine::Scene) { engine::GameObject::Create("Splash")->AddComponent<SplashController>(); });
    engine::SceneManager::RegisterScene(
        IMenuSceneLoader::kMainMenuScene, [&entered, beforeOrder = std::move(beforeOrder)](engine::Scene) {
            if (beforeOrder) beforeOrder();
            engine::GameObject* menu = engine::GameObject::Create("Order");
            auto* content = menu->AddComponent<standin::StandinMenuContentUpdate>();
            auto* setup = menu->AddComponent<standin::StandinFirstRiderSetup>();
            auto* order = menu->AddComponent<OrderActions>();
            order->_updateMainBundleHandler = content;
            order->_riderSetup = setup;
            for (int s = 0; s <= 10; ++s) {
                const auto state = static_cast<OrderActions::Conditions>(s);
                order->StartGameState.AddListener(state, GameStateMachine<OrderActions::Conditions>::Action::Lambda(
                                                             [&entered, state] { entered.push_back(state); }));
            }
        });
}

}  // namespace mx::test
