#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/json/JsonRecord.h"

namespace engine {
class Texture2D;
}

namespace mx {

// The trackside surface groups a banner belongs to.
enum class SponsorGroup {
    SoftCubeHorizontal = 0,
    SoftCubeHorizontalBack = 1,
    SoftCubeVertical = 2,
    BillboardBack = 3,
    BillboardSmall = 4,
    FinishGate = 5
};
const char* ToString(SponsorGroup group);

// One sponsor logo of the content catalogue: its name (the image "/sponsors/<Name>.png"), its version,
// its share of its group's surfaces, its fit limits and its back-panel colours.
class SponsorBanner {
public:
    int Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> LoadGroup;
    int Version = 0;
    bool IsNotUpdated = false;
    int Percentage = 1;
    SponsorGroup Group = SponsorGroup::SoftCubeHorizontal;
    float WidthLimit = 1.0f;
    float HeightLimit = 1.0f;
    std::optional<std::vector<std::string>> BackColors;

    std::shared_ptr<engine::Texture2D> Texture;
    std::vector<engine::Color> BackColorsLocal;

    // The name is one plain file name: no folders, no "." or "..", no backslash; only such names reach a
    // stored path.
    bool HasSafeName() const;
    // "/sponsors/" + Name + ".png".
    std::string StorePath() const;

    void SetupColor();
    void SerializePrepare();
    engine::Color GetNextColor();
    engine::Color BackColor() { return GetNextColor(); }
    // The logo from persistent data, then the shipped data, then the built-in resources.
    void SetCachedTexture();
    static std::shared_ptr<engine::Texture2D> LoadTextureFromFile(const std::string& path);
    SponsorBanner Clone() const;

private:
    int _currentColor = -1;
};

MX_JSON_RECORD(SponsorBanner, Id, Name, LoadGroup, Version, IsNotUpdated, Percentage, Group, WidthLimit, HeightLimit,
               BackColors)

}  // namespace mx
