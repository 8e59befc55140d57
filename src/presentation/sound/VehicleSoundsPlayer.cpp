#include "src/presentation/sound/VehicleSoundsPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mx {

VehicleSoundsPlayer::VehicleSoundsPlayer(const VehicleSoundsPlayer& other)
    : engine::MonoBehaviour(other),
      ASMouldset(other.ASMouldset),
      CurrentFadeFactor(other.CurrentFadeFactor),
      CurrentTargetVolume(other.CurrentTargetVolume),
      CurrentFadeIn(other.CurrentFadeIn),
      FadeOutFactor(other.FadeOutFactor) {}

void VehicleSoundsPlayer::Init(const std::vector<VehicleSoundItem>& items) {
    _items = items;
    for (int k = 0; k < kSoundTypeCount; ++k) {
        SoundsHolder& holder = _holders[static_cast<size_t>(k)];
        holder.player = this;
        holder.Sound = nullptr;
        for (const VehicleSoundItem& item : _items) {
            if (static_cast<int>(item._soundType) == k) {
                holder.Sound = &item;
                break;
            }
        }
    }
    if (!AllAudioSources.empty()) return;
    const engine::AudioSource* mould = ASMouldset.Get();
    for (int i = 0; i < PoolSize; ++i) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->set_playOnAwake(false);
        if (mould != nullptr) {
            source->set_outputAudioMixerGroup(mould->outputAudioMixerGroup());
            source->set_spatialBlend(mould->spatialBlend());
            source->set_dopplerLevel(mould->dopplerLevel());
            source->set_minDistance(mould->minDistance());
            source->set_maxDistance(mould->maxDistance());
        }
        AllAudioSources.emplace_back(source);
    }
}

void VehicleSoundsPlayer::Play(SoundType type, float eval, bool loop, float from_time, float volume_scale,
                               bool one_shot, float fade_in, float fade_out) {
    FadeOutFactor = fade_out;
    Holder(type).Play(eval, loop, from_time, volume_scale, one_shot, fade_in);
}

engine::AudioSource* VehicleSoundsPlayer::GetASourceForPlay() {
    if (AllAudioSources.empty()) return nullptr;
    engine::AudioSource* current = Current.Get();
    for (size_t i = 0; current != nullptr && i < AllAudioSources.size(); ++i) {
        if (AllAudioSources[i].Get() == current) return AllAudioSources[(i + 1) % AllAudioSources.size()].Get();
    }
    return AllAudioSources.front().Get();
}

int VehicleSoundsPlayer::ClipIndex(size_t count, float eval) {
    if (count == 0) return -1;
    const float e = std::isfinite(eval) ? std::clamp(eval, 0.0f, 1.0f) : 0.0f;
    return std::clamp(static_cast<int>(static_cast<float>(count - 1) * e), 0, static_cast<int>(count) - 1);
}

void SoundsHolder::Play(float eval, bool loop, float from_time, float volume_scale, bool one_shot, float fade_in) {
    if (player == nullptr) return;
    // The pool moves on even without a clip, so the sound heard before fades out.
    engine::AudioSource* source = player->GetASourceForPlay();
    if (source == nullptr) return;
    player->Current = source;
    player->CurrentFadeFactor = fade_in;
    player->CurrentFadeIn = fade_in > 0.0f;
    player->CurrentTargetVolume = volume_scale;
    source->set_volume(player->CurrentFadeIn ? 0.0f : volume_scale);
    source->set_loop(loop);
    if (one_shot || Sound == nullptr || Sound->_clip.empty()) return;
    const std::shared_ptr<engine::AudioClip>& clip =
        Sound->_clip[static_cast<size_t>(VehicleSoundsPlayer::ClipIndex(Sound->_clip.size(), eval))];
    if (!clip) return;
    source->set_clip(clip);
    source->set_time(std::max(0.0f, std::min(clip->length() * from_time, clip->length() - 0.01f)));
    source->Play();
}

void VehicleSoundsPlayer::Update() {
    const float dt = engine::Time::deltaTime();
    engine::AudioSource* current = Current.Get();
    for (const engine::Ref<engine::AudioSource>& ref : AllAudioSources) {
        engine::AudioSource* source = ref.Get();
        if (source == nullptr || source == current) continue;
        if (source->clip() == nullptr && source->volume() <= 0.0f) continue;
        const float v = source->volume() - (FadeOutFactor > 0.0f ? dt / FadeOutFactor : 1.0f);
        if (v <= 0.0f) {
            source->set_volume(0.0f);
            source->Stop();
            source->set_clip(nullptr);
        } else {
            source->set_volume(v);
        }
    }
    if (current == nullptr) return;
    if (CurrentFadeIn) {
        const float step = CurrentFadeFactor > 0.0f ? dt / CurrentFadeFactor : 1.0f;
        const float v = current->volume();
        current->set_volume(v < CurrentTargetVolume ? std::min(CurrentTargetVolume, v + step)
                                                    : std::max(CurrentTargetVolume, v - step));
    } else {
        current->set_volume(CurrentTargetVolume);
    }
    current->set_pitch(std::max(engine::Time::timeScale(), MinPitch));
}

}  // namespace mx
