#pragma once
// The side profile of a track: a list of segments (flat, slope, kicker with its back face, landing,
// table-top, whoops, rhythm bumps) turned into surface points (x, y) along +x, with named marks (the
// start gate, the finish, where each feature begins and ends). Heights change with eased curves so
// the wheels meet no knuckle except where a feature wants an edge (a kicker's lip).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tools::tracktool {

struct ProfilePoint {
    float x = 0.0f;
    float y = 0.0f;
};

class TrackProfile {
public:
    // Reads {"startX": x, "segments": [{"type": ..., ...}, ...]}; false with the reason on the first
    // segment that is not understood (unknown type, missing or non-positive length, a finish before
    // the gate, no gate or no finish).
    bool Read(const nlohmann::json& description, std::string* why);

    const std::vector<ProfilePoint>& Points() const { return points_; }
    const std::map<std::string, float>& Marks() const { return marks_; }
    float StartX() const { return points_.empty() ? 0.0f : points_.front().x; }
    float EndX() const { return points_.empty() ? 0.0f : points_.back().x; }
    float Length() const { return EndX() - StartX(); }
    float GateX() const { return marks_.at("gate"); }
    float FinishX() const { return marks_.at("finish"); }

    float HeightAt(float x) const;
    // Slope under x, degrees (positive uphill).
    float SlopeAt(float x) const;

private:
    void Add(float x, float y);
    // Appends samples of y0 + dy * shape(t) over [x0, x0 + length], t in (0, 1].
    template <class Shape>
    void Curve(float length, float dy, Shape shape, float step);

    std::vector<ProfilePoint> points_;
    std::map<std::string, float> marks_;
};

}  // namespace tools::tracktool
