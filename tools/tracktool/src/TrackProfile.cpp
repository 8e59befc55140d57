/*
 * Turns a track's JSON list of segments into a side-view polyline of x and height, then answers
 * height and slope queries on it. Read walks the segments in order, and each shape starts at the
 * last point laid down, so a segment's position and base height come from those before it. Curve
 * samples a shape function into points and passes them through Add, which keeps x increasing; the
 * binary searches in HeightAt and SlopeAt rely on that order. Read also records named x positions
 * in marks_, and a failed Read leaves both points and marks empty.
 */
#include "tools/tracktool/src/TrackProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

namespace tools::tracktool {

using json = nlohmann::json;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStep = 0.5f;       // sample spacing on gentle features
constexpr float kFineStep = 0.25f;  // on faces the wheels hit hard

// Half a cosine wave from 0 to 1, level at both ends, so a slope joins flat ground without a
// corner.
float Ease(float t) {
    return 0.5f - 0.5f * std::cos(kPi * t);
}
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}
// Goes 0, 1, 0 with the crest at t = 0.5, so the dy given to Curve is the bump's height and the
// ground ends at the level where it began.
float Bump(float t) {
    return 0.5f - 0.5f * std::cos(2.0f * kPi * t);
}

// The finite check also rejects numbers too large for a float, which convert to infinity. On
// failure out is left alone and why gets a phrase that the caller prefixes with the segment.
bool Positive(const json& seg, const char* key, float& out, std::string& why) {
    const auto it = seg.find(key);
    if (it == seg.end() || !it->is_number() || !std::isfinite(it->get<float>()) || !(it->get<float>() > 0.0f)) {
        why = std::string("needs a positive \"") + key + "\"";
        return false;
    }
    out = it->get<float>();
    return true;
}

bool Number(const json& seg, const char* key, float& out, std::string& why) {
    const auto it = seg.find(key);
    if (it == seg.end()) return true;  // keeps the default
    if (!it->is_number() || !std::isfinite(it->get<float>())) {
        why = std::string("\"") + key + "\" must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

}  // namespace

// A point that does not advance x by more than 1e-4 replaces the last height instead of being
// appended, which prevents vertical or backward pieces.
void TrackProfile::Add(float x, float y) {
    if (!points_.empty() && x <= points_.back().x + 1e-4f) {
        points_.back().y = y;
        return;
    }
    points_.push_back({x, y});
}

template <class Shape>
void TrackProfile::Curve(float length, float dy, Shape shape, float step) {
    // A copy, not a reference: Add can grow the vector and move its storage while the loop still
    // needs the starting point.
    const ProfilePoint from = points_.back();
    // Rounding up keeps the spacing at or below step and still lands on the segment's end: length
    // 5 with step 2 gives 3 pieces of about 1.67.
    const int n = std::max(1, static_cast<int>(std::ceil(length / step)));
    // Starts at 1 because the point for t = 0 is already the last one in the list.
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        Add(from.x + length * t, from.y + dy * shape(t));
    }
}

bool TrackProfile::Read(const json& d, std::string* why) {
    points_.clear();
    marks_.clear();
    // Clears whatever was built so far, so callers don't see half a track; why may be null.
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        points_.clear();
        marks_.clear();
        return false;
    };
    if (!d.is_object()) return fail("the track is not a JSON object");
    float startX = 0.0f;
    std::string problem;
    if (!Number(d, "startX", startX, problem)) return fail(problem);
    const auto segments = d.find("segments");
    if (segments == d.end() || !segments->is_array() || segments->empty()) return fail("no \"segments\" list");
    // Seeds the list at height 0, since Curve and the segment loop read points_.back().
    points_.push_back({startX, 0.0f});
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < segments->size(); ++i) {
        const json& seg = (*segments)[i];
        const std::string where = "segment " + std::to_string(i + 1);
        if (!seg.is_object() || !seg.contains("type") || !seg["type"].is_string())
            return fail(where + ": needs a \"type\" text");
        const std::string type = seg["type"].get<std::string>();
        // Numbered per type, from 1: the second kicker in the list is "kicker2" whatever lies
        // between, giving marks such as "kicker2Lip".
        const std::string tag = type + std::to_string(++counts[type]);
        const float x0 = points_.back().x;
        auto mark = [&](const std::string& name, float x) { marks_[name] = x; };
        float length = 0.0f, height = 0.0f;
        // These two only mark the current x and add no ground. They keep their bare names, so
        // marks_ itself shows whether one was already seen and whether the gate came first.
        if (type == "gate" || type == "finish") {
            if (marks_.count(type)) return fail(where + ": a second " + type);
            if (type == "finish" && !marks_.count("gate")) return fail(where + ": the finish comes before the gate");
            mark(type, x0);
            continue;
        }
        if (type == "flat") {
            if (!Positive(seg, "length", length, problem)) return fail(where + " (flat): " + problem);
            Curve(
                length, 0.0f, [](float) { return 0.0f; }, 2.0f);
        } else if (type == "slope") {
            float rise = 0.0f;
            if (!Positive(seg, "length", length, problem) || !Number(seg, "rise", rise, problem))
                return fail(where + " (slope): " + problem);
            Curve(length, rise, Ease, kStep);
        } else if (type == "kicker") {
            // A concave face up to the lip, then (when "back" is given) a steep back face down to
            // where the kicker began.
            float back = 0.0f;
            if (!Positive(seg, "length", length, problem) || !Positive(seg, "height", height, problem) ||
                !Number(seg, "back", back, problem))
                return fail(where + " (kicker): " + problem);
            // The squared shape starts level and is steepest at the lip, where the slope is 2 *
            // height / length: length 3 and height 1.5 approach 45 degrees.
            Curve(
                length, height, [](float t) { return t * t; }, kFineStep);
            mark(tag + "Lip", points_.back().x);
            // Without a positive "back" the ground stays at lip height, and the next segment
            // starts from there.
            if (back > 0.0f)
                Curve(
                    back, -height, [](float t) { return t; }, kFineStep);
        } else if (type == "landing") {
            // A rounded face up to a short deck, then a long eased down-slope back to the foot's height.
            float face = 0.0f, deck = 0.0f, down = 0.0f;
            if (!Positive(seg, "face", face, problem) || !Positive(seg, "height", height, problem) ||
                !Number(seg, "deck", deck, problem) || !Positive(seg, "down", down, problem))
                return fail(where + " (landing): " + problem);
            Curve(face, height, Smooth, kFineStep);
            // Passing the deck's own length as the step yields a single straight piece, enough for
            // level ground.
            if (deck > 0.0f)
                Curve(
                    deck, 0.0f, [](float) { return 0.0f; }, deck);
            // Marks the far edge of the deck, where the down-slope begins; with no deck this is
            // the top of the face.
            mark(tag + "Deck", points_.back().x);
            Curve(down, -height, Ease, kStep);
        } else if (type == "table") {
            float up = 0.0f, top = 0.0f, down = 0.0f;
            if (!Positive(seg, "up", up, problem) || !Positive(seg, "height", height, problem) ||
                !Positive(seg, "top", top, problem) || !Positive(seg, "down", down, problem))
                return fail(where + " (table): " + problem);
            Curve(
                up, height, [](float t) { return t * t; }, kFineStep);
            mark(tag + "Lip", points_.back().x);
            Curve(
                top, 0.0f, [](float) { return 0.0f; }, top);
            mark(tag + "TopEnd", points_.back().x);
            Curve(down, -height, Ease, kStep);
        } else if (type == "whoops" || type == "rhythm") {
            float count = 0.0f;
            if (!Positive(seg, "count", count, problem) || !Positive(seg, "length", length, problem) ||
                !Positive(seg, "height", height, problem))
                return fail(where + " (" + type + "): " + problem);
            // The count is cut to a whole number, so 3.7 makes 3 bumps. "length" is the length of
            // one bump, so 3 bumps of length 4 cover 12.
            for (int b = 0; b < static_cast<int>(count); ++b) Curve(length, height, Bump, kStep / 2.0f);
        } else {
            return fail(where + ": unknown type \"" + type + "\"");
        }
        // x0 was taken before any shape was added, so Start and End enclose the whole segment.
        mark(tag + "Start", x0);
        mark(tag + "End", points_.back().x);
    }
    if (!marks_.count("gate")) return fail("the track has no \"gate\" segment");
    if (!marks_.count("finish")) return fail("the track has no \"finish\" segment");
    // A list holding just a gate and a finish passes the checks above but has only the seed point.
    if (points_.size() < 2) return fail("the track has no length");
    return true;
}

// Linear between samples; outside the track it holds the height of the nearest end, and an empty
// profile gives 0.
float TrackProfile::HeightAt(float x) const {
    if (points_.empty()) return 0.0f;
    if (x <= points_.front().x) return points_.front().y;
    // Finds the first point at or past x. The check above has ruled out the first point, so the
    // one before it exists.
    auto it =
        std::lower_bound(points_.begin(), points_.end(), x, [](const ProfilePoint& p, float v) { return p.x < v; });
    if (it == points_.end()) return points_.back().y;
    const ProfilePoint& b = *it;
    const ProfilePoint& a = *(it - 1);
    // Between (0, 0) and (2, 1), x = 1.5 gives 0.75.
    return a.y + (b.y - a.y) * (x - a.x) / std::max(b.x - a.x, 1e-6f);
}

// The angle in degrees of the straight piece under x, positive when climbing towards larger x.
// Exactly on a sample point, upper_bound selects the piece that follows it.
float TrackProfile::SlopeAt(float x) const {
    if (points_.size() < 2) return 0.0f;
    auto it =
        std::upper_bound(points_.begin(), points_.end(), x, [](float v, const ProfilePoint& p) { return v < p.x; });
    // Before the start the first piece is used, and at or past the end the last one, so both
    // neighbours exist.
    if (it == points_.begin()) ++it;
    if (it == points_.end()) --it;
    const ProfilePoint& b = *it;
    const ProfilePoint& a = *(it - 1);
    return std::atan2(b.y - a.y, b.x - a.x) * 180.0f / kPi;
}

}  // namespace tools::tracktool
