#include "src/levels/tutorial/ITutorialCameras.h"

#include <utility>

#include "engine/core/Debug.h"

namespace mx {

namespace {

class NoTutorialCameras final : public ITutorialCameras {
public:
    void FlyToRider(engine::GameObject*, float, std::function<void()> arrived) override {
        Note();
        // Runs before the call returns, so callers must have their own state ready beforehand.
        if (arrived) arrived();
    }
    void FlyToAnchor(const std::string&, float, std::function<void()> arrived) override {
        Note();
        if (arrived) arrived();
    }
    void SetScenaryActive(bool) override { Note(); }

private:
    void Note() {
        if (_noted) return;
        _noted = true;
        engine::Debug::LogWarning("Tutorial: no camera fly-ins bound; the camera stays where it is");
    }
    bool _noted = false;
};

std::shared_ptr<ITutorialCameras>& Bound() {
    static std::shared_ptr<ITutorialCameras> bound;
    return bound;
}

}  // namespace

ITutorialCameras& ITutorialCameras::Current() {
    static NoTutorialCameras none;
    // Looked up on each call and returned without ownership, so a reference should not be kept
    // across a Bind.
    if (ITutorialCameras* bound = Bound().get()) return *bound;
    return none;
}

// Binding null brings the fallback back.
void ITutorialCameras::Bind(std::shared_ptr<ITutorialCameras> cameras) {
    Bound() = std::move(cameras);
}

}  // namespace mx
