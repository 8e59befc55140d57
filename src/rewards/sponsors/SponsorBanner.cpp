/*
 * Turns a banner's stored fields into what is drawn and back again: colour texts become colours,
 * and the name becomes a logo texture found on disk or in the resources. SetupColor has to precede
 * SerializePrepare, which rebuilds the texts from the parsed colours. The name is checked before
 * it is used to read a logo.
 */
#include "src/rewards/sponsors/SponsorBanner.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/bundles/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "src/content/ExtConverter.h"
#include "src/content/PathKeys.h"

namespace mx {

const char* ToString(SponsorGroup group) {
    switch (group) {
        case SponsorGroup::SoftCubeHorizontal:
            return "SoftCubeHorizontal";
        case SponsorGroup::SoftCubeHorizontalBack:
            return "SoftCubeHorizontalBack";
        case SponsorGroup::SoftCubeVertical:
            return "SoftCubeVertical";
        case SponsorGroup::BillboardBack:
            return "BillboardBack";
        case SponsorGroup::BillboardSmall:
            return "BillboardSmall";
        case SponsorGroup::FinishGate:
            return "FinishGate";
    }
    // Reached when the value, for example one cast from an integer, matches none of the
    // enumerators.
    return "Unknown";
}

bool SponsorBanner::HasSafeName() const {
    if (!Name || Name->empty() || *Name == "." || *Name == "..") return false;
    return Name->find_first_of("/\\") == std::string::npos && Name->find('\0') == std::string::npos;
}

std::string SponsorBanner::StorePath() const {
    return PathKeys::GetSponsorsResourcePath(Name.value_or(""));
}

void SponsorBanner::SetupColor() {
    // Setup can run repeatedly on the same banner; without clearing, the colours would pile up.
    BackColorsLocal.clear();
    if (!BackColors) {
        BackColors = std::vector<std::string>{};
        return;
    }
    for (const std::string& text : *BackColors) BackColorsLocal.push_back(ExtConverter::StringToColor(text));
}

void SponsorBanner::SerializePrepare() {
    std::vector<std::string> texts;
    for (const engine::Color& c : BackColorsLocal) texts.push_back(ExtConverter::ColorToString(c));
    BackColors = std::move(texts);
}

// Steps through the colours in a ring. The index starts at -1, so with three colours the calls
// give 0, 1, 2 and then 0 again. Without colours the result is white and the index stays put.
engine::Color SponsorBanner::GetNextColor() {
    if (BackColorsLocal.empty()) return engine::Color::white();
    _currentColor = (_currentColor + 1) % static_cast<int>(BackColorsLocal.size());
    return BackColorsLocal[_currentColor];
}

// An empty path, an unreadable or empty file and undecodable bytes all give null, which lets
// SetCachedTexture try the next place.
std::shared_ptr<engine::Texture2D> SponsorBanner::LoadTextureFromFile(const std::string& path) {
    if (path.empty()) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

void SponsorBanner::SetCachedTexture() {
    // A texture already present is kept, so a logo carried over by Sync is not read again.
    if (Texture) return;
    if (!HasSafeName()) {
        engine::Debug::LogError("Sponsors: the banner name \"" + Name.value_or("") +
                                "\" is not a plain file name; no logo is read");
        return;
    }
    for (PathType root : {PathType::persistent, PathType::streaming}) {
        // Once the persistent copy has loaded, the streaming one is not tried, so a file in
        // persistent data takes precedence.
        if (Texture) return;
        if (auto path = PathKeys::GetSponsorsFullPath(*Name, root)) Texture = LoadTextureFromFile(*path);
    }
    if (!Texture)
        Texture = engine::Resources::Load<engine::Texture2D>(std::string(PathKeys::Folders::Sponsors) + "/" + *Name);
}

// The copy shares the texture through its shared pointer but starts its colour ring afresh, so its
// first colour is index 0.
SponsorBanner SponsorBanner::Clone() const {
    SponsorBanner copy = *this;
    copy._currentColor = -1;
    return copy;
}

}  // namespace mx
