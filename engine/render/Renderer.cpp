/*
 * Manages a renderer's two material lists. Using the instance accessors switches drawing to the
 * instance list, and setting a shared material drops the instances and switches back. A flag
 * records which list is in use, so an empty instance list still counts as made.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace engine {

// The materials the source draws become the copy's shared ones, so the copy later makes its own
// instances from them.
Renderer::Renderer(const Renderer& o)
    : Behaviour(o),
      shared_(o.instanced_ ? o.instances_ : o.shared_),
      block_(o.block_),
      lightProbeUsage_(o.lightProbeUsage_),
      shadowCasting_(o.shadowCasting_),
      receiveShadows_(o.receiveShadows_),
      sortingOrder_(o.sortingOrder_) {}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    if (shared_.empty())
        shared_.push_back(std::move(m));
    else
        shared_[0] = std::move(m);
    instanced_ = false;
    instances_.clear();
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    shared_ = std::move(m);
    instanced_ = false;
    instances_.clear();
}

void Renderer::MakeInstances() {
    if (instanced_) return;
    instances_.clear();
    for (const auto& m : shared_) {
        if (!m) {
            // A null keeps the slots aligned with the shared list.
            instances_.push_back(nullptr);
            continue;
        }
        auto copy = std::make_shared<Material>(*m);
        copy->set_name(m->name() + " (Instance)");
        instances_.push_back(std::move(copy));
    }
    instanced_ = true;
}

std::shared_ptr<Material> Renderer::material() {
    MakeInstances();
    return instances_.empty() ? nullptr : instances_.front();
}

void Renderer::set_material(std::shared_ptr<Material> m) {
    // Instancing first gives the other slots their copies; the given material is stored as it is.
    MakeInstances();
    if (instances_.empty())
        instances_.push_back(std::move(m));
    else
        instances_[0] = std::move(m);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    MakeInstances();
    return instances_;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> m) {
    instances_ = std::move(m);
    instanced_ = true;
}

Bounds Renderer::bounds() const {
    Bounds b;
    b.center = transform()->position();
    return b;
}

}  // namespace engine
