#pragma once
// Plays clips on its object: clip, volume, pitch, loop, mute, time, Play / Stop /
// Pause / PlayOneShot / PlayDelayed, 3D settings relative to the current listener,
// and the mixer group it routes into.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };

class AudioSource : public Behaviour, public AudioClient {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    void set_clip(std::shared_ptr<AudioClip> c);
    float volume() const { return volume_; }
    void set_volume(float v);
    float pitch() const { return pitch_; }
    void set_pitch(float p);
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }
    bool mute() const { return mute_; }
    void set_mute(bool m) { mute_ = m; }
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool v) { playOnAwake_ = v; }
    float panStereo() const { return pan_; }
    void set_panStereo(float p);
    float spatialBlend() const { return spatialBlend_; }
    void set_spatialBlend(float b);
    float dopplerLevel() const { return doppler_; }
    void set_dopplerLevel(float d) { doppler_ = d; }
    float minDistance() const { return minDistance_; }
    void set_minDistance(float d);
    float maxDistance() const { return maxDistance_; }
    void set_maxDistance(float d);
    AudioRolloffMode rolloffMode() const { return rolloff_; }
    void set_rolloffMode(AudioRolloffMode m) { rolloff_ = m; }
    int priority() const { return priority_; }
    void set_priority(int p) { priority_ = p; }
    AudioMixerGroup* outputAudioMixerGroup() const { return group_.Get(); }
    void set_outputAudioMixerGroup(AudioMixerGroup* g) { group_ = g; }

    // True while the clip or a one-shot sounds.
    bool isPlaying() const;
    // Seconds into the clip; setting seeks.
    float time() const;
    void set_time(float seconds);
    int timeSamples() const;

    void Play();
    void PlayDelayed(float delaySeconds);
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // Gain after volume, mute, mixer group and distance (what the mixer receives).
    float EffectiveGain() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AudioTick(float dt) override;

private:
    AudioRenderer::VoiceParams Params(float scale) const;
    void StartVoice();
    float SpatialGain(float& pan) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float pan_ = 0.0f;
    float spatialBlend_ = 0.0f;
    float doppler_ = 1.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
    int priority_ = 128;
    Ref<AudioMixerGroup> group_;

    AudioRenderer::VoiceId voice_ = 0;
    float pausedTime_ = 0.0f;
    float startTime_ = 0.0f;  // a time set before Play is where the next Play starts
    bool paused_ = false;
    float delay_ = -1.0f;  // seconds until a delayed Play, -1 when none
    struct OneShot {
        AudioRenderer::VoiceId id;
        float scale;
    };
    std::vector<OneShot> oneShots_;
    bool registered_ = false;
};

}  // namespace engine
