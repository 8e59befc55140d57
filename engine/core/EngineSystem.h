#pragma once
// EngineSystem: per-Runtime state of an engine module (a physics world, the input state...). Created on
// first use with Runtime::GetSystem<T>(), destroyed with the Runtime after every object is gone, in
// reverse creation order. Constructors typically register loop hooks.
namespace engine {

class EngineSystem {
public:
    EngineSystem() = default;
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;
    virtual ~EngineSystem() = default;
};

}  // namespace engine
