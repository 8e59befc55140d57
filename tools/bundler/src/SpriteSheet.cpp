/*
 * Turns a PNG's sprite settings text into a SpriteSheet of named, bounds-checked frames. Parse
 * reads the sheet-wide settings first, because the scale it finds goes into every frame, then
 * builds the sprites in list order and hands back either the whole sheet or nothing. Single
 * supplies the one full-size sprite for a texture without a list, and Parse reuses it for that
 * case. The helpers report through a shared error text that keeps one message, that of the first
 * problem found.
 */
#include "tools/bundler/src/SpriteSheet.h"

#include <nlohmann/json.hpp>

namespace tools::bundler {
namespace {

using nlohmann::json;

// The constant false lets the readers fail in one return statement. A null error pointer simply
// drops the message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Needs a "rect" key to be present, since the iterator is used without a test against end(). Parse
// checks for the key before calling.
bool ReadRect(const json& j, engine::Rect& out, std::string* error) {
    const auto it = j.find("rect");
    if (!it->is_array() || it->size() != 4) return Fail(error, "sprite \"rect\" must be [x, y, width, height]");
    float v[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) return Fail(error, "sprite \"rect\" must hold numbers");
        v[i] = (*it)[i].get<float>();
    }
    out = engine::Rect(v[0], v[1], v[2], v[3]);
    return true;
}

// An optional key: when it is absent the function succeeds and leaves out at the value the frame
// was built with. The vector type sets how many numbers are required, so one body serves both
// pivot and border.
template <class V>
bool ReadVec(const json& j, const char* key, V& out, std::string* error) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != static_cast<std::size_t>(V::length()))
        return Fail(error, std::string("sprite \"") + key + "\" must be an array of " + std::to_string(V::length()));
    for (int i = 0; i < V::length(); ++i) {
        const json& v = (*it)[static_cast<std::size_t>(i)];
        if (!v.is_number()) return Fail(error, std::string("sprite \"") + key + "\" must hold numbers");
        out[i] = v.get<float>();
    }
    return true;
}

}  // namespace

SpriteSheet SpriteSheet::Single(std::uint32_t width, std::uint32_t height, const std::string& textureName) {
    SpriteSheet sheet;
    NamedSprite s;
    s.name = textureName;
    s.frame.rect = engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    sheet.sprites.push_back(s);
    return sheet;
}

std::optional<SpriteSheet> SpriteSheet::Parse(std::string_view text, std::uint32_t width, std::uint32_t height,
                                              const std::string& textureName, std::string* error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches together with valid JSON that is not an object.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "sprite settings are not a JSON object");
        return std::nullopt;
    }
    SpriteSheet sheet;
    float ppu = 100.0f;
    if (const auto w = j.find("wrapMode"); w != j.end()) {
        // A value that is not a string compares unequal to both words, so a number here ends in
        // the error branch as well.
        if (*w == "repeat")
            sheet.wrapMode = 0;
        else if (*w == "clamp")
            sheet.wrapMode = 1;
        else {
            Fail(error, "wrapMode must be \"repeat\" or \"clamp\"");
            return std::nullopt;
        }
    }
    if (const auto f = j.find("filterMode"); f != j.end()) {
        if (*f == "point")
            sheet.filterMode = 0;
        else if (*f == "bilinear")
            sheet.filterMode = 1;
        else {
            Fail(error, "filterMode must be \"point\" or \"bilinear\"");
            return std::nullopt;
        }
    }
    if (const auto p = j.find("pixelsPerUnit"); p != j.end()) {
        if (!p->is_number() || p->get<float>() <= 0) {
            Fail(error, "pixelsPerUnit must be a positive number");
            return std::nullopt;
        }
        ppu = p->get<float>();
    }
    const auto list = j.find("sprites");
    // Only a missing list falls back to the single sprite. An empty "sprites" array passes on and
    // yields a sheet with no sprites. The settings read above must be copied over, because Single
    // starts from a fresh sheet.
    if (list == j.end()) {
        SpriteSheet single = Single(width, height, textureName);
        single.wrapMode = sheet.wrapMode;
        single.filterMode = sheet.filterMode;
        single.sprites[0].frame.pixelsPerUnit = ppu;
        return single;
    }
    if (!list->is_array()) {
        Fail(error, "\"sprites\" must be an array");
        return std::nullopt;
    }
    for (const json& sj : *list) {
        NamedSprite s;
        if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string() || !sj.contains("rect")) {
            Fail(error, "each sprite needs a \"name\" and a \"rect\"");
            return std::nullopt;
        }
        s.name = sj["name"].get<std::string>();
        s.frame.pixelsPerUnit = ppu;
        if (!ReadRect(sj, s.frame.rect, error) || !ReadVec(sj, "pivot", s.frame.pivot, error) ||
            !ReadVec(sj, "border", s.frame.border, error))
            return std::nullopt;
        const auto& r = s.frame.rect;
        // Touching the far edge is allowed: in a texture 256 wide, x 192 with width 64 ends at 256
        // and passes, while width 65 is refused. Zero-sized rects are refused too.
        if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.xMax() > static_cast<float>(width) ||
            r.yMax() > static_cast<float>(height)) {
            Fail(error, "sprite '" + s.name + "' rect lies outside the " + std::to_string(width) + "x" +
                            std::to_string(height) + " texture");
            return std::nullopt;
        }
        // Names must be unique within the sheet. The search covers the sprites accepted so far, so
        // the later of two equal names is the one reported.
        for (const NamedSprite& other : sheet.sprites)
            if (other.name == s.name) {
                Fail(error, "sprite name '" + s.name + "' is used twice");
                return std::nullopt;
            }
        sheet.sprites.push_back(std::move(s));
    }
    return sheet;
}

}  // namespace tools::bundler
