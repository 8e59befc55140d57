#pragma once
// The start banner of a track scene (the level's HUD shows it); null when the scene has none.
#include <string>

namespace mx {

class IStartLevelInfo {
public:
    virtual ~IStartLevelInfo() = default;
    static IStartLevelInfo* Current();
    static void set_Current(IStartLevelInfo* banner);

    virtual void Show(const std::string& title, const std::string& subtitle) = 0;
    virtual void Hide() = 0;
};

}  // namespace mx
