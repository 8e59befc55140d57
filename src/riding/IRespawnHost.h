#pragma once
// Who brings a crashed rider back: the level in a race scene, the tutorial host in the tutorial.
namespace mx {

class IRespawnHost {
public:
    virtual ~IRespawnHost() = default;
    virtual void RespawnPlayer() = 0;
};

}  // namespace mx
