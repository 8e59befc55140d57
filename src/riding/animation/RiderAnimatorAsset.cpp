/*
 * Turns a named text asset into a shared animator controller and remembers it per asset name. Both
 * failures log an error and give null.
 */
#include "src/riding/animation/RiderAnimatorAsset.h"

#include <map>
#include <utility>

#include "engine/animation/AnimatorController.h"
#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"

namespace mx {

std::shared_ptr<const engine::AnimatorController> RiderAnimatorAsset::Load(const std::string& asset) {
    // Keyed by the text itself, so a different resources set (another engine run) is parsed afresh.
    static std::map<std::string,
                    std::pair<std::weak_ptr<engine::TextAsset>, std::shared_ptr<engine::AnimatorController>>>
        cache;
    const std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(asset);
    if (!text) {
        engine::Debug::LogError("Rider animation: no animator controller \"" + asset + "\" in the resources");
        return nullptr;
    }
    auto& entry = cache[asset];
    // The weak pointer does not keep the text alive; once the resources hand out another text
    // object, the comparison fails and the controller is parsed again.
    if (entry.first.lock() == text && entry.second) return entry.second;
    std::shared_ptr<engine::AnimatorController> controller = engine::AnimatorController::FromJson(text->text());
    if (!controller) {
        engine::Debug::LogError("Rider animation: \"" + asset + "\" is not an animator controller");
        return nullptr;
    }
    // Stored only after a successful parse, so a failed asset is tried again on the next call.
    entry = {text, controller};
    return controller;
}

}  // namespace mx
