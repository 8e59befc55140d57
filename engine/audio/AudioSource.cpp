/*
 * Turns a source's settings into renderer voices: one main voice for the clip and a separate one
 * for each one-shot. The volume, pitch, pan and distance setters only store values; AudioTick,
 * which AudioSystem calls while the source is registered, recomputes them with the listener and
 * mixer group and pushes them to the running voices. Voices end inside the renderer, so the tick
 * asks IsPlaying and forgets ids that are gone. The countdown of a delayed play runs in the same
 * tick and so needs the source enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Needed before each clamp, because std::clamp lets NaN through: both of its comparisons are
// false.
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

// Copies the settings only. Voice ids, one-shots, delay, pause state and registration keep their
// defaults, so a copy starts silent and never stops the original's voices.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      AudioClient(),
      clip_(o.clip_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      loop_(o.loop_),
      mute_(o.mute_),
      playOnAwake_(o.playOnAwake_),
      pan_(o.pan_),
      spatialBlend_(o.spatialBlend_),
      doppler_(o.doppler_),
      minDistance_(o.minDistance_),
      maxDistance_(o.maxDistance_),
      rolloff_(o.rolloff_),
      priority_(o.priority_),
      group_(o.group_) {}

// The renderer's voices and the client list outlive this object; a pointer left in the list would
// be called by the next Tick.
AudioSource::~AudioSource() {
    auto& sys = AudioSystem::Instance();
    if (voice_) sys.renderer().Stop(voice_);
    for (const auto& s : oneShots_) sys.renderer().Stop(s.id);
    if (registered_) sys.RemoveClient(this);
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> c) {
    // A different clip cuts off the sounding one and waits for Play; setting the same clip again
    // leaves it running. One-shots are not touched.
    if (c != clip_ && voice_) {
        AudioSystem::Instance().renderer().Stop(voice_);
        voice_ = 0;
    }
    clip_ = std::move(c);
}

void AudioSource::set_volume(float v) {
    // A non-finite value keeps the current volume, while pan and spatial blend fall back to 0.
    volume_ = std::clamp(Finite(v, volume_), 0.0f, 1.0f);
}
void AudioSource::set_pitch(float p) {
    pitch_ = std::clamp(Finite(p, pitch_), -3.0f, 3.0f);
}
void AudioSource::set_panStereo(float p) {
    pan_ = std::clamp(Finite(p, 0.0f), -1.0f, 1.0f);
}
void AudioSource::set_spatialBlend(float b) {
    spatialBlend_ = std::clamp(Finite(b, 0.0f), 0.0f, 1.0f);
}
void AudioSource::set_minDistance(float d) {
    minDistance_ = std::max(0.0f, Finite(d, minDistance_));
}
void AudioSource::set_maxDistance(float d) {
    maxDistance_ = std::max(minDistance_, Finite(d, maxDistance_));
}

// Returns the distance gain and writes the pan through the reference. With no blend or no listener
// that is gain 1 and the source's own pan.
float AudioSource::SpatialGain(float& pan) const {
    pan = pan_;
    if (spatialBlend_ <= 0.0f) return 1.0f;
    AudioListener* l = AudioListener::current();
    if (!l) return 1.0f;
    const Vector3 offset = transform()->position() - l->transform()->position();
    const float d = glm::length(offset);
    float atten = 1.0f;
    if (std::isfinite(d) && d > minDistance_) {
        // Past maxDistance_ the gain stays what it is there. With minimum 1 and maximum 5, a
        // source 3 away gets 1 - 2/4 = 0.5 in linear mode and 1/3 in logarithmic mode.
        const float dd = std::min(d, maxDistance_);
        if (rolloff_ == AudioRolloffMode::Linear) {
            const float span = maxDistance_ - minDistance_;
            atten = span > 0.0f ? 1.0f - (dd - minDistance_) / span : 0.0f;
        } else {
            atten = minDistance_ > 0.0f ? minDistance_ / dd : 0.0f;
        }
    }
    // A source on top of the listener has no usable direction, and dividing by its distance could
    // give NaN, so it keeps its own pan.
    if (std::isfinite(d) && d > 1e-4f) {
        const float side = glm::dot(offset / d, l->transform()->right());
        pan = std::clamp(pan_ * (1.0f - spatialBlend_) + side * spatialBlend_, -1.0f, 1.0f);
    }
    // Blends from flat to full attenuation: atten 0.2 at blend 0.5 gives 1 - 0.8 * 0.5 = 0.6.
    return 1.0f + (atten - 1.0f) * spatialBlend_;
}

float AudioSource::EffectiveGain() const {
    if (mute_) return 0.0f;
    float pan = 0.0f;
    float g = volume_ * SpatialGain(pan) * AudioListener::volume();
    if (AudioMixerGroup* grp = group_.Get()) g *= grp->EffectiveGain();
    return g;
}

AudioRenderer::VoiceParams AudioSource::Params(float scale) const {
    AudioRenderer::VoiceParams p;
    float pan = 0.0f;
    // Mute sets the gain to 0 instead of stopping the voice, so the clip moves on and unmuting
    // joins it further along. SpatialGain also fills pan, which is why pan is copied after this
    // line.
    p.gain = mute_ ? 0.0f : volume_ * scale * SpatialGain(pan) * AudioListener::volume();
    if (AudioMixerGroup* grp = group_.Get()) p.gain *= grp->EffectiveGain();
    p.pan = pan;
    p.pitch = pitch_;
    p.loop = loop_;
    p.paused = paused_;
    return p;
}

void AudioSource::StartVoice() {
    auto& sys = AudioSystem::Instance();
    if (voice_) sys.renderer().Stop(voice_);
    voice_ = 0;
    // Cleared before Params reads it, or the new voice would start paused.
    paused_ = false;
    if (!clip_) return;
    // Seconds to clip frames: 0.5 s at 44100 Hz is frame 22050. The start time serves one start
    // and is then reset.
    const double startFrame = static_cast<double>(std::clamp(startTime_, 0.0f, clip_->length())) * clip_->frequency();
    startTime_ = 0.0f;
    voice_ = sys.renderer().Start(clip_, Params(1.0f), startFrame);
    AudioRecord r;
    r.time = sys.clock();
    r.kind = "voice";
    r.name = clip_->name();
    r.volume = EffectiveGain();
    r.value = pitch_;
    sys.recorder().Add(std::move(r));
}

bool AudioSource::isPlaying() const {
    auto& r = AudioSystem::Instance().renderer();
    for (const auto& s : oneShots_) {
        if (r.IsPlaying(s.id)) return true;
    }
    // One-shots were checked first, so they count even while the clip is paused or still waiting
    // for its delay.
    if (delay_ >= 0.0f) return false;
    return voice_ != 0 && !paused_ && r.IsPlaying(voice_);
}

float AudioSource::time() const {
    if (!clip_ || clip_->frequency() <= 0) return 0.0f;
    if (paused_) return pausedTime_;
    const double pos = voice_ ? AudioSystem::Instance().renderer().Position(voice_) : -1.0;
    return pos < 0 ? 0.0f : static_cast<float>(pos / clip_->frequency());
}

void AudioSource::set_time(float seconds) {
    if (!clip_) return;
    const float t = std::clamp(Finite(seconds, 0.0f), 0.0f, clip_->length());
    // A paused voice still exists in the renderer, so it is sought too; without a voice the time
    // waits for the next start.
    if (voice_ && AudioSystem::Instance().renderer().IsPlaying(voice_)) {
        AudioSystem::Instance().renderer().Seek(voice_, static_cast<double>(t) * clip_->frequency());
    } else {
        startTime_ = t;
    }
    pausedTime_ = t;
}

int AudioSource::timeSamples() const {
    return clip_ ? static_cast<int>(time() * clip_->frequency()) : 0;
}

void AudioSource::Play() {
    AudioModule::Ensure();
    delay_ = -1.0f;
    if (!clip_) {
        Debug::LogWarning("AudioSource on '" + name() + "': Play without a clip");
        return;
    }
    StartVoice();
}

// A zero, negative or non-finite delay plays at once. Otherwise the main voice stops now and
// AudioTick starts the new one.
void AudioSource::PlayDelayed(float delaySeconds) {
    AudioModule::Ensure();
    const float d = std::max(0.0f, Finite(delaySeconds, 0.0f));
    if (d <= 0.0f) {
        Play();
        return;
    }
    if (voice_) AudioSystem::Instance().renderer().Stop(voice_);
    voice_ = 0;
    delay_ = d;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    AudioModule::Ensure();
    if (!clip) {
        Debug::LogWarning("AudioSource.PlayOneShot on '" + name() + "': no clip");
        return;
    }
    auto& sys = AudioSystem::Instance();
    const float scale = std::max(0.0f, Finite(volumeScale, 1.0f));
    AudioRenderer::VoiceParams p = Params(scale);
    // Params copies the main voice's loop and pause state; a looping one-shot would not end by
    // itself.
    p.loop = false;
    p.paused = false;
    const auto id = sys.renderer().Start(clip, p, 0.0);
    // The scale is kept because each tick rebuilds the gain from it. A clip without samples gets
    // id 0 and is not tracked.
    if (id) oneShots_.push_back({id, scale});
    AudioRecord r;
    r.time = sys.clock();
    r.kind = "oneshot";
    r.name = clip->name();
    r.volume = p.gain;
    r.value = pitch_;
    sys.recorder().Add(std::move(r));
}

void AudioSource::Stop() {
    auto& sys = AudioSystem::Instance();
    if (voice_) sys.renderer().Stop(voice_);
    voice_ = 0;
    for (const auto& s : oneShots_) sys.renderer().Stop(s.id);
    oneShots_.clear();
    delay_ = -1.0f;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!voice_ || paused_) return;
    // Read before paused_ is set, since time() returns pausedTime_ itself once paused.
    pausedTime_ = time();
    paused_ = true;
    AudioSystem::Instance().renderer().Update(voice_, Params(1.0f));
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (voice_) AudioSystem::Instance().renderer().Update(voice_, Params(1.0f));
}

void AudioSource::Awake() {}

void AudioSource::OnEnable() {
    AudioModule::Ensure();
    AudioSystem::Instance().AddClient(this);
    registered_ = true;
    // OnDisable stopped the voice and cleared its id, so enabling the source again plays the clip
    // anew.
    if (playOnAwake_ && clip_ && !voice_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Instance().RemoveClient(this);
    registered_ = false;
}

void AudioSource::AudioTick(float dt) {
    auto& r = AudioSystem::Instance().renderer();
    if (delay_ >= 0.0f) {
        // A delay of 0.25 with ticks of 0.1 goes 0.15, 0.05, -0.05 and starts on the third; -1
        // then keeps it from firing again.
        delay_ -= dt;
        if (delay_ < 0.0f) {
            delay_ = -1.0f;
            StartVoice();
        }
    }
    if (voice_) {
        if (r.IsPlaying(voice_)) {
            r.Update(voice_, Params(1.0f));
        } else {
            voice_ = 0;
        }
    }
    for (auto& s : oneShots_) {
        if (r.IsPlaying(s.id)) {
            AudioRenderer::VoiceParams p = Params(s.scale);
            p.loop = false;
            p.paused = false;
            r.Update(s.id, p);
        } else {
            // Only marked here and erased below, as erasing inside the range-for would invalidate
            // its iterators.
            s.id = 0;
        }
    }
    std::erase_if(oneShots_, [](const OneShot& s) { return s.id == 0; });
}

}  // namespace engine
