/*
 * Builds a tree of empty objects from a JSON description and finds camera points in it by name.
 * BuildMenuScene creates the tree, Awake then gathers the active points and lower-cases their
 * names, and GetByName lower-cases its arguments to match. Lookups therefore depend on Awake
 * having run.
 */
#include "src/presentation/camera/CameraPositionsController.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace mx {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Depth first, and the root itself counts, so asking for a point by its parent's own name returns
// that parent. The name must already be in lower case.
engine::Transform* FindWithin(engine::Transform* root, const std::string& lowerName) {
    if (root->gameObject()->name() == lowerName) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (engine::Transform* found = FindWithin(root->GetChild(i), lowerName)) return found;
    }
    return nullptr;
}

void AddPoints(const nlohmann::json& points, engine::Transform* parent) {
    if (!points.is_array()) return;
    for (const nlohmann::json& point : points) {
        // An entry without a text name is skipped together with its children.
        if (!point.is_object() || !point.value("name", nlohmann::json()).is_string()) continue;
        engine::Transform* t = engine::GameObject::Create(point.at("name").get<std::string>())->transform();
        t->SetParent(parent, false);
        const auto vec = [&point](const char* key) {
            const nlohmann::json v = point.value(key, nlohmann::json());
            // All or nothing: a missing key, a wrong length or one value that is not a number
            // gives the zero vector.
            if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
                return engine::Vector3(0.0f);
            return engine::Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        };
        // Set after parenting, so the values are relative to the parent point.
        t->set_localPosition(vec("position"));
        t->set_localEulerAngles(vec("eulerAngles"));
        AddPoints(point.value("children", nlohmann::json::array()), t);
    }
}

}  // namespace

CameraPositionsController* CameraPositionsController::BuildMenuScene() {
    engine::GameObject* root = engine::GameObject::Create("CameraPoints");
    // Kept inactive while the tree is built, so that Awake waits for SetActive(true) below and
    // finds the points in place.
    root->SetActive(false);
    const auto text = engine::Resources::Load<engine::TextAsset>(Asset);
    // Parsing with exceptions off turns broken text into a discarded value, which fails the object
    // check just as a missing asset does.
    const nlohmann::json description = text ? nlohmann::json::parse(text->text(), nullptr, false) : nlohmann::json();
    if (!description.is_object()) {
        engine::Debug::LogError(std::string("Menu camera: no camera points in \"") + Asset + "\"");
    } else {
        AddPoints(description.value("points", nlohmann::json::array()), root->transform());
    }
    auto* points = root->AddComponent<CameraPositionsController>();
    root->SetActive(true);
    return points;
}

void CameraPositionsController::Awake() {
    _points.clear();
    // The controller and every active object below it.
    std::function<void(engine::Transform*)> collect = [&](engine::Transform* t) {
        // An inactive object is left out with everything below it. The controller is exempt from
        // this check and keeps its name.
        if (t != transform() && !t->gameObject()->activeSelf()) return;
        _points.emplace_back(t);
        if (t != transform()) t->gameObject()->set_name(Lower(t->gameObject()->name()));
        for (int i = 0; i < t->childCount(); ++i) collect(t->GetChild(i));
    };
    collect(transform());
}

// Considers only points directly under the controller and skips those destroyed since Awake. With
// equal names, the first one collected wins.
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
    // Once the parent point exists, the search stays within it: for "Helmet" in "Rider", a "rider"
    // point without a "helmet" below it gives null. The top level is tried only when no such
    // parent is found.
    if (engine::Transform* parent = TopPoint(Lower(parentName))) return FindWithin(parent, lowerName);
    return TopPoint(lowerName);
}

}  // namespace mx
