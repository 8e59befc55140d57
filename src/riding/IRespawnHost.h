#pragma once
// Who brings a crashed rider back: the level in a race scene, the tutorial host in the tutorial.
// The crash controller asks it once, right after the crash, whether a respawn is wanted, and two
// seconds later asks it to respawn. The host builds the new vehicle and calls its SpawnCorrection.
namespace mx {

class IRespawnHost {
public:
    virtual ~IRespawnHost() = default;
    // False when no respawn should follow this crash (a countdown run with too little time left).
    virtual bool WantsRespawn() const { return true; }
    virtual void RespawnPlayer() = 0;
};

}  // namespace mx
