/*
 * Reads a sponsor description, draws a logo for each name in it and merges the resulting catalogue
 * into the shipped content file. BuildSponsorContent drives the work, and the helpers report
 * through one shared list of errors, so a single run can name several problems. The default banner
 * and the in-level ads are handled before the catalogue's banners. The content file is rewritten
 * only while that list is empty, though logos may already be on disk by then.
 */
#include "tools/sponsors/src/SponsorContent.h"

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/codec/Png.h"
#include "engine/codec/RgbaTexture.h"

namespace tools::sponsors {

namespace {

// A banner's \"Group\" number is the index into this list, so the order matters: 0 is
// SoftCubeHorizontal and 5 is FinishGate.
constexpr const char* kGroups[] = {"SoftCubeHorizontal", "SoftCubeHorizontalBack", "SoftCubeVertical",
                                   "BillboardBack",      "BillboardSmall",         "FinishGate"};

// Names become parts of output paths, so an empty name, a dot name or one holding a slash of
// either kind is refused.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// The logo's colours and stripes come from this value alone, so a name gets the same picture on
// every run.
std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// A 128 x 64 logo: a band of the name's colour with diagonal stripes, a light frame around it.
engine::codec::RgbaTexture Draw(const std::string& name) {
    engine::codec::RgbaTexture logo;
    logo.width = 128;
    logo.height = 64;
    logo.pixels.resize(logo.ExpectedSize());
    const std::uint32_t h = Hash(name);
    // Seven bits of the hash on top of 64 keep each channel within 64..191, darker than the 240 of
    // the frame even at full strength.
    const std::uint8_t r = 64 + (h & 0x7F), g = 64 + ((h >> 8) & 0x7F), b = 64 + ((h >> 16) & 0x7F);
    const int stripe = 6 + static_cast<int>((h >> 24) % 10);
    for (int y = 0; y < logo.height; ++y) {
        for (int x = 0; x < logo.width; ++x) {
            std::uint8_t* p = &logo.pixels[(static_cast<std::size_t>(y) * logo.width + x) * 4];
            const bool frame = x < 3 || y < 3 || x >= logo.width - 3 || y >= logo.height - 3;
            // Points with the same x + y share a stripe, which makes the stripes diagonal. With a
            // width of 6, sums 0..5 are full colour, 6..11 half as bright, 12..17 full again.
            const bool band = ((x + y) / stripe) % 2 == 0;
            p[0] = frame ? 240 : band ? r : static_cast<std::uint8_t>(r / 2);
            p[1] = frame ? 240 : band ? g : static_cast<std::uint8_t>(g / 2);
            p[2] = frame ? 240 : band ? b : static_cast<std::uint8_t>(b / 2);
            p[3] = 255;
        }
    }
    return logo;
}

bool ReadJson(const std::filesystem::path& path, nlohmann::ordered_json& out, std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back("cannot read " + path.string());
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
    // The ordered type keeps the members in their order when the content file is written back.
    out = nlohmann::ordered_json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        errors.push_back(path.string() + " is not valid JSON");
        return false;
    }
    return true;
}

// The logo of one banner, drawn and written as <shipped>/sponsors/<name>.png.
bool WriteLogo(const std::filesystem::path& shipped, const std::string& name, std::vector<std::string>& errors) {
    const auto png = engine::codec::Png::Encode(Draw(name));
    if (!png) {
        errors.push_back("banner " + name + ": the logo cannot be encoded");
        return false;
    }
    std::ofstream out(shipped / "sponsors" / (name + ".png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.value().data()), static_cast<std::streamsize>(png.value().size()));
    if (!out) {
        errors.push_back("cannot write the logo of " + name);
        return false;
    }
    return true;
}

// The game's own banner, shown where the catalogue has none for a surface's group: its record as
// <shipped>/sponsors/default.json beside its logo.
void WriteDefault(const nlohmann::ordered_json& banner, const std::filesystem::path& shipped,
                  std::vector<std::string>& errors) {
    // A banner that is not an object gets an empty name here, so the name check below refuses it
    // as well.
    const std::string name = banner.is_object() ? banner.value("Name", "") : std::string();
    if (!PlainName(name)) {
        errors.push_back("the default banner needs a plain file name, not \"" + name + "\"");
        return;
    }
    if (!WriteLogo(shipped, name, errors)) return;
    std::ofstream out(shipped / "sponsors" / "default.json");
    out << banner.dump(2) << "\n";
    if (!out) errors.push_back("cannot write the default banner");
}

// The in-level ad pictures: the creatives our own ad network serves, the logos of the plain ad surfaces,
// the placeholders' fallback boards and the frames of the TV's own clip, drawn beside the logos; the section itself is
// written as <shipped>/sponsors/inlevel_ads.json for the game's scenes.
void WriteInLevelAds(const nlohmann::ordered_json& ads, const std::filesystem::path& shipped,
                     std::vector<std::string>& errors) {
    if (!ads.is_object()) {
        errors.push_back("\"InLevelAds\" must be an object");
        return;
    }
    // All names are gathered first and checked in one place. An entry of the wrong type is added
    // as an empty name, so that it is reported and not skipped in silence.
    std::vector<std::string> pictures;
    for (const char* list : {"Banners", "Videos", "Logos"}) {
        for (const auto& name : ads.value(list, nlohmann::ordered_json::array()))
            pictures.push_back(name.is_string() ? name.get<std::string>() : std::string());
    }
    for (const auto& fallback : ads.value("Fallbacks", nlohmann::ordered_json::array()))
        pictures.push_back(fallback.is_object() ? fallback.value("Name", "") : std::string());
    const nlohmann::ordered_json clip = ads.value("TvClip", nlohmann::ordered_json::object());
    const std::string clipName = clip.is_object() ? clip.value("Name", "") : std::string();
    const int frames = clip.is_object() ? clip.value("Frames", 0) : 0;
    if (frames < 0 || frames > 64) errors.push_back("the TV clip has " + std::to_string(frames) + " frames (0..64)");
    // A clip \"tv\" of 3 frames gives tv_0, tv_1 and tv_2. The second condition bounds the work
    // when the count was already refused above.
    for (int i = 0; i < frames && i <= 64; ++i) pictures.push_back(clipName + "_" + std::to_string(i));
    for (const std::string& name : pictures) {
        if (!PlainName(name)) {
            errors.push_back("an in-level ad picture needs a plain file name, not \"" + name + "\"");
            continue;
        }
        WriteLogo(shipped, name, errors);
    }
    // The list is shared with the caller, so an earlier error, such as one from the default
    // banner, also keeps this section from being written.
    if (!errors.empty()) return;
    std::ofstream out(shipped / "sponsors" / "inlevel_ads.json");
    out << ads.dump(2) << "\n";
    if (!out) errors.push_back("cannot write the in-level ads");
}

}  // namespace

bool BuildSponsorContent(const std::filesystem::path& description, const std::filesystem::path& shipped,
                         std::vector<std::string>& errors) {
    nlohmann::ordered_json root;
    if (!ReadJson(description, root, errors)) return false;
    // The banners alone, or {"Default": the game's own banner, "Banners": [...]}.
    const nlohmann::ordered_json banners = root.is_object() ? root.value("Banners", nlohmann::ordered_json()) : root;
    if (!banners.is_array()) {
        errors.push_back(description.string() + ": the root must be an array of banners or an object with \"Banners\"");
        return false;
    }
    nlohmann::ordered_json catalogue = nlohmann::ordered_json::object();
    catalogue["Banners"] = nlohmann::ordered_json::array();
    // Every group gets its list up front, so a group without banners still appears in the
    // catalogue, as an empty array.
    for (const char* group : kGroups) catalogue[group] = nlohmann::ordered_json::array();
    std::set<int> ids;
    std::error_code ec;
    // This has to come before the first logo, as opening a file does not make its folder. The
    // error code is not read here; a missing folder shows up when the logos are written.
    std::filesystem::create_directories(shipped / "sponsors", ec);
    if (root.is_object() && root.contains("Default")) WriteDefault(root["Default"], shipped, errors);
    if (root.is_object() && root.contains("InLevelAds")) WriteInLevelAds(root["InLevelAds"], shipped, errors);
    for (const auto& banner : banners) {
        const std::string name = banner.value("Name", "");
        const int id = banner.value("Id", 0);
        const int group = banner.value("Group", 0);
        if (!PlainName(name)) {
            errors.push_back("banner " + std::to_string(id) + ": \"" + name + "\" is not a plain file name");
            continue;
        }
        // A banner without an \"Id\" counts as id 0, so a second one like it is reported as a
        // repeat.
        if (!ids.insert(id).second) {
            errors.push_back("banner id " + std::to_string(id) + " repeats");
            continue;
        }
        if (group < 0 || group > 5) {
            errors.push_back("banner " + std::to_string(id) + ": no group " + std::to_string(group));
            continue;
        }
        if (!WriteLogo(shipped, name, errors)) continue;
        nlohmann::ordered_json entry = banner;
        // The entry keeps all the fields of the description; these two are set over whatever it
        // says.
        entry["LoadGroup"] = "main3";
        entry["IsNotUpdated"] = false;
        catalogue[kGroups[group]].push_back(entry);
    }
    // Checked only after the whole loop, so every banner has been looked at before the run gives
    // up.
    if (!errors.empty()) return false;
    const std::filesystem::path content = shipped / "json" / "mx_content.json";
    nlohmann::ordered_json shippedContent;
    // The file must be read before the stream below opens it, because opening for writing empties
    // it. Only \"SponsorBanners\" is replaced and the other members are written back.
    if (!ReadJson(content, shippedContent, errors)) return false;
    shippedContent["SponsorBanners"] = catalogue;
    std::ofstream out(content);
    out << shippedContent.dump(2) << "\n";
    if (!out) {
        errors.push_back("cannot write " + content.string());
        return false;
    }
    return true;
}

}  // namespace tools::sponsors
