#pragma once
// The full-screen crossfade of a scene: its image's alpha is brought to 1 (black) or to 0 over a time on
// the game clock, then the caller's callback runs. A new fade takes over from one still running, from
// the alpha that one reached.
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/content/ISceneCrossfade.h"

namespace engine {
class GameObject;
}

namespace mx {

class CinematicCrossfade final : public engine::MonoBehaviour, public ISceneCrossfade {
public:
    // A scene's crossfade: a screen-wide black image over every other canvas, clear at first.
    static CinematicCrossfade* Build();
    // A further clear black image over the whole screen under the crossfade's canvas, after its own.
    static engine::Image* AddImage(engine::GameObject& canvas, const std::string& name);
    // The scene's crossfade; null when it has none.
    static CinematicCrossfade* Find();

    void Fade(float duration, std::function<void()> callback) override;
    void UnFade(float duration, std::function<void()> callback) override;

    float Alpha() const;
    void SetAlpha(float alpha);

    engine::Ref<engine::Image> _image;

private:
    void FadeTo(float alpha, float duration, std::function<void()> callback);
    engine::Routine Tween(float to, float duration, std::function<void()> callback);
    engine::Coroutine _running;
};

}  // namespace mx
