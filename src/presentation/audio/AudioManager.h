#pragma once
// A scene's audio manager: the level's playlist and ambience through the global audio manager, the
// click sound on every button named with "_clck", and the playlist and ambience stopped when its
// scene goes.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "src/levels/track/ILevelMusic.h"

namespace mx {

class AudioManager final : public engine::MonoBehaviour, public ILevelMusic {
public:
    static constexpr const char* ClickSound = "UI Click";
    static constexpr const char* ClickMark = "_clck";

    // The scene's audio object: the mixer levels set from the stored switches, and this manager.
    static void BuildScene();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetMusicList(const std::string& playlistName) override;
    void StartAmbianceSound(const std::string& soundName) override;
    const std::string& playlistName() const { return _playlistName; }

private:
    std::string _playlistName;
    std::string _ambianceSound;
};

}  // namespace mx
