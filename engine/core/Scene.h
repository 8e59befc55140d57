#pragma once
// Scene: a value handle of a loaded (or loading) scene; cheap to copy, safe after unload (reads invalid).
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    int buildIndex() const;  // registration order of the scene's builder, -1 for created scenes
    int handle() const { return handle_; }
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& o) const = default;

private:
    int handle_ = 0;
};

}  // namespace engine
