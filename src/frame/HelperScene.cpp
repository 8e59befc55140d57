#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "src/frame/Helper.h"

namespace mx {

namespace {

engine::Routine WaitThenCall(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}

}  // namespace

void Helper::SetActive(std::span<engine::GameObject* const> objects, bool value) {
    for (engine::GameObject* go : objects) {
        if (go != nullptr) go->SetActive(value);
    }
}

engine::Coroutine Helper::DelayedCall(engine::MonoBehaviour* component, float seconds, std::function<void()> callback) {
    if (component == nullptr) {
        engine::Debug::LogError("Helper.DelayedCall: no component to run on");
        return {};
    }
    return component->StartCoroutine(WaitThenCall(seconds, std::move(callback)));
}

engine::Color Helper::RandomColor() {
    const float r = engine::Random::value();
    const float g = engine::Random::value();
    const float b = engine::Random::value();
    return {r, g, b, 1.0f};
}

}  // namespace mx
