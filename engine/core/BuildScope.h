#pragma once
// BuildScope: while one is alive, new components on active objects do not wake yet; when the outermost
// scope ends, every queued Awake (then OnEnable) runs in creation order. Scene builders and template
// instantiation run inside one, so a whole hierarchy is wired before any of it wakes.
namespace engine {

class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    static bool active();
};

}  // namespace engine
