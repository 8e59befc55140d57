#pragma once

#include <string>

namespace mx {

// The scene's audio manager as the track build sees it: a level's playlist and ambience, chosen by
// its background. The audio manager registers itself; without one a build plays nothing.
class ILevelMusic {
public:
    virtual ~ILevelMusic() = default;
    virtual void SetMusicList(const std::string& playlistName) = 0;
    virtual void StartAmbianceSound(const std::string& soundName) = 0;

    static ILevelMusic* Current() { return current_; }
    static void Register(ILevelMusic* music) { current_ = music; }
    static void Unregister(ILevelMusic* music) {
        if (current_ == music) current_ = nullptr;
    }

private:
    static inline ILevelMusic* current_ = nullptr;
};

}  // namespace mx
