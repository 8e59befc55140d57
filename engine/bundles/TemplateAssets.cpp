/*
 * Maps a template's asset texts to loaded objects. Add collects pairs, Finish sorts them, and
 * Resolve then searches that list, next its own later finds, and last the bundle if it is still
 * open.
 */
#include "engine/bundles/TemplateAssets.h"

#include <algorithm>

#include "engine/bundles/AssetBundle.h"

namespace engine {

void TemplateAssets::Add(std::string_view text, std::shared_ptr<Object> asset) {
    found_.emplace_back(text, std::move(asset));
}

void TemplateAssets::Finish() {
    // A text named twice found the same asset twice, so which of the two stays does not matter.
    const auto before = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Resolve's binary search and the unique below both need this order.
    if (!std::is_sorted(found_.begin(), found_.end(), before)) std::sort(found_.begin(), found_.end(), before);
    found_.erase(
        std::unique(found_.begin(), found_.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        found_.end());
}

Object* TemplateAssets::Resolve(std::string_view text) {
    const auto at = std::lower_bound(found_.begin(), found_.end(), text,
                                     [](const auto& e, std::string_view t) { return e.first < t; });
    if (at != found_.end() && at->first == text) return at->second.get();
    if (const auto it = later_.find(text); it != later_.end()) return it->second.get();
    auto bundle = bundle_.lock();
    if (!bundle || !bundle->isLoaded()) return nullptr;
    const auto [kind, name] = SplitTypedName(text);
    auto asset = bundle->LoadAsset(name, kind);
    // A miss is not remembered, so the next call asks the bundle again.
    if (!asset) return nullptr;
    Object* raw = asset.get();
    // Holding the object here keeps the returned raw pointer valid.
    later_.emplace(std::string(text), std::move(asset));
    return raw;
}

}  // namespace engine
