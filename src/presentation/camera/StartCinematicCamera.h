#pragma once
// The race intro on the rider's camera: before a race the camera plays animated clips for a fixed time,
// cutting between them through a short fade to black, then hands over to the follow camera and tells
// the start sequence that the intro is over. A rider respawned in the level, or a race whose scenario
// skips the intro, goes straight to the follow camera.
#include "engine/animation/Animator.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace mx {

class MXSmoothFollow;
struct RaceCameraSettings;

class StartCinematicCamera final : public engine::MonoBehaviour {
public:
    static constexpr float IntroFieldOfView = 40.0f;
    static constexpr float FollowFieldOfView = 60.0f;

    StartCinematicCamera();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Ends the intro at once; also the end of a normal intro.
    void SkipIntro();
    // The settings' intro values.
    void Configure(const RaceCameraSettings& settings);
    // The index of the next following clip: any for the first, then never the last one played; with
    // fewer than two following clips, the one there is.
    static int NextOtherClip(int latestPlayed, int otherAnimationsCount);

    bool _isGhost = false;
    float AwaitBeforeCinematicIntro = 0.0f;
    float CinematicIntroDuration = 10.0f;
    engine::Ref<engine::Image> CrossfadeImage;
    float CrossfadeDuration = 0.5f;
    bool RandomDuration = false;
    engine::Vector2 _clipsDurationsRange{2.0f, 2.0f};
    float _clipsDurationsFixed = 2.0f;
    int firstAnimationsCount = 1;
    int otherAnimationsCount = 2;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<MXSmoothFollow> _mxSmoothFollow;
    int currentPlyedScene = 0;
    float latestPlayed = -1.0f;
    float neededToPlay = -1.0f;

private:
    engine::Routine StartRoutine();
    engine::Routine ClipSwitching();
    engine::Routine Cut();
    void OnIntroSkipped();
    void ToFollowCamera();
    float CrossfadeAlpha() const;
    void SetCrossfadeAlpha(float alpha);
    bool _active = false;  // the wake found a running level this camera takes part in
    bool _listening = false;
};

}  // namespace mx
