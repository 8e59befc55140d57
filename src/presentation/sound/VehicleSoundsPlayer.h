#pragma once
// Plays a bike's engine sounds on a pool of audio sources made once: each play takes the next source,
// fades it in and every other one out, and the newest follows the game's time scale in pitch (slow
// motion lowers the engine; a frozen game keeps the smallest pitch so the voice goes on).
#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/presentation/sound/SoudsDB.h"

namespace mx {

class VehicleSoundsPlayer;

// One sound kind of one bike: its table item (none when the table has no such kind) and its player.
class SoundsHolder {
public:
    const VehicleSoundItem* Sound = nullptr;
    VehicleSoundsPlayer* player = nullptr;

    void Play(float eval, bool loop, float from_time, float volume_scale, bool one_shot, float fade_in);
};

class VehicleSoundsPlayer final : public engine::MonoBehaviour {
public:
    static constexpr int PoolSize = 10;
    // The smallest forward pitch the engine sound plays at (a pitch of 0 would stop the voice).
    static constexpr float MinPitch = 0.01f;

    VehicleSoundsPlayer() = default;
    VehicleSoundsPlayer(const VehicleSoundsPlayer& other);

    // Takes the chosen stroke's items; makes the kinds' holders and the pool (settings copied from
    // ASMouldset when set). A second call only renews the holders.
    void Init(const std::vector<VehicleSoundItem>& items);
    void Play(SoundType type, float eval, bool loop, float from_time, float volume_scale, bool one_shot, float fade_in,
              float fade_out);
    // The source after Current in the pool, wrapping; the first when there is none yet.
    engine::AudioSource* GetASourceForPlay();
    // The clip number for an eval value: the integer part of (count - 1) * eval, kept in range.
    static int ClipIndex(size_t count, float eval);

    SoundsHolder& Holder(SoundType type) { return _holders[static_cast<size_t>(type)]; }

    void Update() override;

    engine::Ref<engine::AudioSource> ASMouldset;
    std::vector<engine::Ref<engine::AudioSource>> AllAudioSources;
    engine::Ref<engine::AudioSource> Current;
    float CurrentFadeFactor = 0.0f;
    float CurrentTargetVolume = 0.0f;
    bool CurrentFadeIn = false;
    float FadeOutFactor = 0.2f;

private:
    std::vector<VehicleSoundItem> _items;
    std::array<SoundsHolder, kSoundTypeCount> _holders{};
};

}  // namespace mx
