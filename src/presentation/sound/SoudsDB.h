#pragma once
// The engine sound table: the clips of each sound kind for a two-stroke and a four-stroke engine,
// read from the shipped audio content (written by our sound tool at build time).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "src/presentation/sound/SoundType.h"

namespace mx {

struct VehicleSoundItem {
    SoundType _soundType = SoundType::Start;
    // A play picks one by its eval value 0..1 (for the standstill blip: the rev level).
    std::vector<std::shared_ptr<engine::AudioClip>> _clip;
};

class SoudsDB {
public:
    // Under the shipped data folder.
    static constexpr const char* ShippedPath = "Audio/EngineSounds.json";

    std::vector<VehicleSoundItem> Vehicle2Stroke;
    std::vector<VehicleSoundItem> Vehicle4Stroke;

    const std::vector<VehicleSoundItem>& For(EngineStroke stroke) const {
        return stroke == EngineStroke::Stroke2 ? Vehicle2Stroke : Vehicle4Stroke;
    }

    // Clip paths are relative to `baseDir` and never leave it. Unknown kinds and unreadable clips are
    // skipped with a warning; a text that is no table gives none, with the reason.
    static std::optional<SoudsDB> FromJson(const std::string& text, const std::string& baseDir, std::string* error);
    // The shipped table, read once per data folder; an empty table (every bike silent) when it is
    // missing or broken, with one error logged.
    static std::shared_ptr<const SoudsDB> Shipped();
};

}  // namespace mx
