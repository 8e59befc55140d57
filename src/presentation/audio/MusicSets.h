#pragma once
// The race scene's special music: when the turn selection of the race start begins, a sudden-death
// race takes the sudden-death playlist, a special-mode series its own playlist and ambience; any
// other race keeps its level's music.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace mx {

struct MusicSet {
    int DivisionNumber = 0;
    std::string PlaylistName;
    std::string AmbianceSound;
};

class MusicSets final : public engine::MonoBehaviour {
public:
    static void BuildTrackScene();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Reads the race series the scene loader carries.
    void Initialize();

    MusicSet VESKSet{0, "SpecialMode", "ambience_crowd"};
    MusicSet SuddenDeathSet{0, "SuddenDeath", ""};

private:
    float _listenAt = -1.0f;
    bool _listening = false;
};

}  // namespace mx
