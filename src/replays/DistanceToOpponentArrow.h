#pragma once
// While the opponent's ghost is off screen, an arrow at the edge of the race interface points towards it
// with the signed distance along the track (ghost x minus player x, in metres): the "Before" arrow when
// the ghost is behind, the "After" one when it is ahead or level. The arrow's height stays where the
// ghost left the screen; it hides while the ghost is on screen or either rider is missing. The riders'
// audio-listener targets register themselves (the player's and a ghost's).
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/race/finish/DistanceArrow.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

namespace mx {

class DistanceToOpponentArrow final : public engine::MonoBehaviour {
public:
    DistanceToOpponentArrow() = default;
    DistanceToOpponentArrow(const DistanceToOpponentArrow&) = default;

    // What one frame shows: nothing, or one of the two arrows with its text, height point and angle.
    struct View {
        bool shown = false;
        bool before = false;  // the ghost is behind
        float distance = 0.0f;
        std::string text;
        engine::Vector3 heightPoint{0.0f};  // the world point whose screen height the arrow takes
        float angle = 0.0f;                 // the arrow's rotation about its forward axis, degrees
    };
    // `viewport`: the ghost's viewport position; `outPoint`: the distance kept since the ghost left the
    // view (empty while it was on screen), updated here.
    static View Evaluate(const engine::Vector3& player, const engine::Vector3& ghost, const engine::Vector3& viewport,
                         std::optional<float>& outPoint);
    // "-12 m", "0 m", "12 m": the distance truncated towards zero.
    static std::string DistanceText(float distance);

    // A rider's listener target starts: the player's, or a ghost's (a later one replaces the earlier).
    static void AddTarget(engine::GameObject* target, bool isPlayer);
    // The canvas point of a world position (centred on the canvas), through `camera` or the main one.
    static engine::Vector2 WorldToCanvas(const engine::Canvas* canvas, const engine::Camera* camera,
                                         const engine::Vector3& world);
    // The track scene's arrows on their own overlay canvas.
    static DistanceToOpponentArrow* Build();

    DistanceArrow Before;
    DistanceArrow After;
    engine::Ref<engine::Canvas> RootCanvas;
    float _currentDistance = 0.0f;
    std::optional<float> _distanceOfOutPoint;
    engine::Vector3 _viewPos{0.0f};

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Hide();
    static DistanceArrow BuildArrow(engine::Transform* canvas, const std::string& name, float x);

    engine::Ref<engine::GameObject> _playerTarget;
    engine::Ref<engine::GameObject> _ghostTarget;
    DistanceArrow* _currentArrow = nullptr;
    engine::Ref<engine::Camera> _mainCamera;
    static inline engine::Ref<DistanceToOpponentArrow> _instance;
};

}  // namespace mx
