/*
 * Mixes voices, each a shared clip with a fractional read position, into interleaved float frames.
 * Start, Update, Seek and Stop change the voice map while Render reads and advances it, under one
 * mutex, so a change is heard from the next rendered block and not in the middle of one. Render
 * drops a voice that runs off its clip, and from then on its id is simply not found. Ids count up
 * from 1 and are not handed out again, so an old id cannot reach a newer voice.
 */
#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Render divides by the rate, so zero or less falls back to 48000.
AudioRenderer::AudioRenderer(int sampleRate, int channels)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000), channels_(std::clamp(channels, 1, 8)) {}

AudioRenderer::VoiceId AudioRenderer::Start(std::shared_ptr<AudioClip> clip, const VoiceParams& params,
                                            double startFrame) {
    // Ids start at 1, which leaves 0 to tell the caller that no voice was made.
    if (!clip || clip->samples() == 0) return 0;
    std::lock_guard lock(mutex_);
    const VoiceId id = next_++;
    Voice v;
    v.clip = std::move(clip);
    v.params = params;
    // A start at the very end is allowed: the first unpaused Render then wraps a looping voice to
    // frame 0 and ends any other.
    v.position = std::clamp(std::isfinite(startFrame) ? startFrame : 0.0, 0.0, static_cast<double>(v.clip->samples()));
    voices_.emplace(id, std::move(v));
    return id;
}

void AudioRenderer::Update(VoiceId id, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.params = params;
}

void AudioRenderer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    voices_.erase(id);
}

void AudioRenderer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool AudioRenderer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return voices_.count(id) != 0;
}

double AudioRenderer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    return it == voices_.end() ? -1.0 : it->second.position;
}

void AudioRenderer::Seek(VoiceId id, double frame) {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    if (it == voices_.end() || !std::isfinite(frame)) return;
    it->second.position = std::clamp(frame, 0.0, static_cast<double>(it->second.clip->samples()));
}

size_t AudioRenderer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioRenderer::Render(float* out, int frames) {
    if (frames <= 0) return;
    // Voices add to the buffer, so it has to start at zero; with no voices the result is silence.
    std::fill(out, out + static_cast<size_t>(frames) * channels_, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const AudioClip& clip = *v.clip;
        const int len = clip.samples();
        const int cc = clip.channels();
        bool finished = false;
        if (!v.params.paused) {
            const float pitch = std::isfinite(v.params.pitch) ? std::clamp(v.params.pitch, -3.0f, 3.0f) : 1.0f;
            // Clip frames moved per output frame: a 44100 Hz clip at pitch 1 into 48000 Hz steps
            // by 0.91875, and at pitch -1 by the same amount backwards.
            const double step = static_cast<double>(pitch) * clip.frequency() / sampleRate_;
            const float gain = std::isfinite(v.params.gain) ? std::max(0.0f, v.params.gain) : 0.0f;
            const float pan = std::isfinite(v.params.pan) ? std::clamp(v.params.pan, -1.0f, 1.0f) : 0.0f;
            // Only the side panned away from gets quieter: pan 0.5 gives left half the gain and
            // leaves right at the full gain.
            const float left = gain * std::min(1.0f, 1.0f - pan);
            const float right = gain * std::min(1.0f, 1.0f + pan);
            // The clip's samples are read directly: the index is inside the clip wherever it is read.
            const float* d = clip.data().data();
            // A silent voice (a cross-faded engine layer, a muted group) only moves on: the same steps
            // and wraps as below, without reading or adding samples.
            const bool silent = gain == 0.0f;
            for (int f = 0; f < frames; ++f) {
                if (v.position >= len || v.position < 0) {
                    if (v.params.loop && len > 0) {
                        // Wraps in both directions and keeps the fraction: in a 100-frame clip
                        // 100.25 becomes 0.25 and -0.5 becomes 99.5.
                        v.position = std::fmod(v.position + len, static_cast<double>(len));
                        if (v.position < 0) v.position += len;  // a clip shorter than one backward step
                    } else {
                        finished = true;
                        break;
                    }
                }
                if (silent) {
                    v.position += step;
                    continue;
                }
                const int i0 = static_cast<int>(v.position);
                const float t = static_cast<float>(v.position - i0);
                // The last frame blends towards frame 0 in a loop, so the seam is interpolated
                // like the rest; without a loop the last frame is held.
                const int i1 = (i0 + 1 < len) ? i0 + 1 : (v.params.loop ? 0 : i0);
                const float* s0 = d + static_cast<size_t>(i0) * cc;
                const float* s1 = d + static_cast<size_t>(i1) * cc;
                float* frame = out + static_cast<size_t>(f) * channels_;
                if (channels_ == 1) {
                    float s = 0.0f;
                    for (int c = 0; c < cc; ++c) s += s0[c] * (1 - t) + s1[c] * t;
                    frame[0] += gain * s / static_cast<float>(cc);
                } else {
                    // A mono clip feeds both sides. Of a clip with more channels the first two are
                    // heard, and output channels after the second stay at zero.
                    const float l = s0[0] * (1 - t) + s1[0] * t;
                    const float r = cc > 1 ? s0[1] * (1 - t) + s1[1] * t : l;
                    frame[0] += l * left;
                    frame[1] += r * right;
                }
                v.position += step;
            }
        }
        if (finished) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // The peak in a local: kept in the member, every sample's store would wait on the one before.
    float peak = peak_;
    const size_t count = static_cast<size_t>(frames) * channels_;
    for (size_t i = 0; i < count; ++i) {
        // Clamped after all voices are summed, so opposite samples can cancel first; the peak
        // therefore never exceeds 1.
        const float clamped = std::clamp(out[i], -1.0f, 1.0f);
        out[i] = clamped;
        peak = std::max(peak, std::fabs(clamped));
    }
    peak_ = peak;
}

float AudioRenderer::TakePeak() {
    std::lock_guard lock(mutex_);
    const float p = peak_;
    peak_ = 0.0f;
    return p;
}

}  // namespace engine
