#include "src/presentation/camera/CameraPositionsController.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace mx {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

engine::Transform* FindWithin(engine::Transform* root, const std::string& lowerName) {
    if (root->gameObject()->name() == lowerName) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (engine::Transform* found = FindWithin(root->GetChild(i), lowerName)) return found;
    }
    return nullptr;
}

}  // namespace

void CameraPositionsController::Awake() {
    _points.clear();
    // The controller and every active object below it.
    std::function<void(engine::Transform*)> collect = [&](engine::Transform* t) {
        if (t != transform() && !t->gameObject()->activeSelf()) return;
        _points.emplace_back(t);
        if (t != transform()) t->gameObject()->set_name(Lower(t->gameObject()->name()));
        for (int i = 0; i < t->childCount(); ++i) collect(t->GetChild(i));
    };
    collect(transform());
}

engine::Transform* CameraPositionsController::TopPoint(const std::string& lowerName) const {
    for (const auto& ref : _points) {
        engine::Transform* t = ref.Get();
        if (t == nullptr || t == transform() || t->gameObject()->name() != lowerName) continue;
        if (t->parent() == nullptr || t->parent() == transform()) return t;
    }
    return nullptr;
}

engine::Transform* CameraPositionsController::GetByName(const std::string& name, const std::string& parentName) const {
    const std::string lowerName = Lower(name);
    if (engine::Transform* parent = TopPoint(Lower(parentName))) return FindWithin(parent, lowerName);
    return TopPoint(lowerName);
}

}  // namespace mx
