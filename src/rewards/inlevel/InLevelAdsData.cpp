/*
 * Turns the sponsor JSON into an InLevelAdsData or a reason for refusing it. LoadShipped reads the
 * file and passes its text to Parse, which has Read check and fill a fresh struct, with Names
 * handling the plain lists. Absent keys keep the struct's defaults, while one bad value rejects
 * the whole text, so callers never see a half-read result.
 */
#include "src/rewards/inlevel/InLevelAdsData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "src/content/PathKeys.h"

namespace mx {

namespace {

constexpr const char* kShipped = "/sponsors/inlevel_ads.json";

// Names are later resolved to picture files by PicturePath, so one that could step into another
// folder is refused: "logo.png" passes, "a/logo.png" and ".." do not.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

bool Names(const nlohmann::json& j, const char* key, std::vector<std::string>& out, std::string& why) {
    const auto it = j.find(key);
    // An absent list is not an error; out simply stays empty.
    if (it == j.end()) return true;
    if (!it->is_array()) {
        why = std::string("\"") + key + "\" is not a list";
        return false;
    }
    for (const auto& v : *it) {
        if (!v.is_string() || !PlainName(v.get<std::string>())) {
            why = std::string("\"") + key + "\" holds a name that is not a plain file name";
            return false;
        }
        out.push_back(v.get<std::string>());
    }
    return true;
}

bool Read(const nlohmann::json& j, InLevelAdsData& d, std::string& why) {
    if (!j.is_object()) {
        why = "not an object";
        return false;
    }
    d.DistanceRange = j.value("DistanceRange", d.DistanceRange);
    d.PrebakedBanners = j.value("PrebakedBanners", d.PrebakedBanners);
    // Written as a negated comparison so that a NaN range would be refused too, which a test for
    // <= 0 would let through.
    if (!(d.DistanceRange > 0.0f) || d.PrebakedBanners < 0 || d.PrebakedBanners > 16) {
        why = "\"DistanceRange\" must be positive and \"PrebakedBanners\" 0..16";
        return false;
    }
    if (!Names(j, "Banners", d.Banners, why) || !Names(j, "Videos", d.Videos, why) || !Names(j, "Logos", d.Logos, why))
        return false;
    // An entry that is not an object makes value() throw; Parse catches that and reports it as the
    // reason.
    for (const auto& f : j.value("Fallbacks", nlohmann::json::array())) {
        InLevelAdsData::Fallback fallback;
        fallback.Name = f.value("Name", "");
        if (!PlainName(fallback.Name)) {
            why = "a fallback needs a plain file name";
            return false;
        }
        for (const auto& t : f.value("Tags", nlohmann::json::array())) {
            AdmixTagsWeight w;
            const int tag = t.value("Tag", 0);
            w.weight = t.value("Weight", 1);
            // Checked before the cast below, so sceneTag only ever holds a named enumerator. A
            // weight of 0 is accepted.
            if (tag < 0 || tag > static_cast<int>(SceneTags::FMX) || w.weight < 0) {
                why = "fallback " + fallback.Name + ": a tag is 0..3 and a weight not negative";
                return false;
            }
            w.sceneTag = static_cast<SceneTags>(tag);
            fallback.Tags.push_back(w);
        }
        d.Fallbacks.push_back(std::move(fallback));
    }
    const nlohmann::json clip = j.value("TvClip", nlohmann::json::object());
    d.TvClip = clip.value("Name", "");
    d.TvClipFrames = clip.value("Frames", 0);
    d.TvClipFrameSeconds = clip.value("FrameSeconds", d.TvClipFrameSeconds);
    // The clip is optional: with 0 frames its name is not looked at, but 8 frames with no name is
    // refused. The frame time must be positive either way.
    if (d.TvClipFrames < 0 || (d.TvClipFrames > 0 && !PlainName(d.TvClip)) || !(d.TvClipFrameSeconds > 0.0f)) {
        why = "the TV clip needs a plain name, frames not negative and a positive frame time";
        return false;
    }
    return true;
}

}  // namespace

std::optional<InLevelAdsData> InLevelAdsData::Parse(std::string_view text, std::string* why) {
    // With exceptions off, malformed text comes back as a discarded value, and the reason set
    // below stands. The try block is for the type errors that value() still throws on well-formed
    // JSON.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    std::string reason = "not valid JSON";
    InLevelAdsData d;
    try {
        if (!j.is_discarded() && Read(j, d, reason)) return d;
    } catch (const nlohmann::json::exception& e) {
        reason = e.what();  // a field of the wrong kind
    }
    if (why) *why = reason;
    return std::nullopt;
}

InLevelAdsData InLevelAdsData::LoadShipped() {
    const auto path = PathKeys::GetFullPath(kShipped, PathType::streaming);
    std::ifstream in(path.value_or(std::string()));
    // Stands when the path cannot be resolved or the file cannot be opened; Parse overwrites it
    // when the text is refused.
    std::string why = "missing";
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        if (auto d = Parse(text.str(), &why)) return *d;
    }
    engine::Debug::LogError(std::string("In-level ads: the shipped ") + kShipped + " is " + why +
                            "; the scenes carry no ads");
    InLevelAdsData none;
    // The struct defaults to 2 banners, so the empty result has to clear the count itself.
    none.PrebakedBanners = 0;
    return none;
}

std::optional<std::string> InLevelAdsData::PicturePath(const std::string& name) {
    if (!PlainName(name)) return std::nullopt;
    return PathKeys::GetSponsorsFullPath(name, PathType::streaming);
}

}  // namespace mx
