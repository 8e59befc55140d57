#pragma once

namespace mx {

// What a track build tells the scene's level manager: the level is ready for its first race, and
// whether the manager runs the scene at all (a tutorial scene's is disabled). The level manager
// registers itself when it wakes and leaves when it goes.
class ILevelBuildReceiver {
public:
    virtual ~ILevelBuildReceiver() = default;
    virtual void OnLevelBuildComlete() = 0;
    virtual bool IsDisabled() const = 0;

    static ILevelBuildReceiver* Current() { return current_; }
    static void Register(ILevelBuildReceiver* receiver) { current_ = receiver; }
    static void Unregister(ILevelBuildReceiver* receiver) {
        if (current_ == receiver) current_ = nullptr;
    }

private:
    static inline ILevelBuildReceiver* current_ = nullptr;
};

}  // namespace mx
