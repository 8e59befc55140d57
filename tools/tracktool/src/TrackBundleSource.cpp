/*
 * Turns a JSON layout into the meshes, templates and item lists of a bundle source folder. Track,
 * Background, Prop and Skybox each check their section and append named texts to one list in
 * memory, and templates refer to meshes by file name without the ending. GenerateBundleSource runs
 * the sections that are present and gathers their errors. BuildBundleSource touches the output
 * folder only once that has succeeded: it empties the folder, copies the source files in and then
 * writes the generated ones beside them.
 */
#include "tools/tracktool/src/TrackBundleSource.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "tools/tracktool/src/TrackProfile.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace tools::tracktool {
namespace {

// The riding layers the finish counts (the bike's parts and the rider's ragdoll).
constexpr int kBikeLayer = 9;
// Both layer numbers are used as bit positions: the finish mask is (1 << 9) | (1 << 10) = 512 +
// 1024 = 1536.
constexpr int kRiderLayer = 10;

// Four decimals: millimetres are plenty and the files stay small and the same on every build.
double R(float v) {
    // The value is widened to double before rounding, so 0.1f is written as 0.1 and not with the
    // stray digits a float picks up when widened.
    return std::round(static_cast<double>(v) * 1e4) / 1e4;
}

// Collects one mesh as flat number lists: three numbers a vertex for positions and normals, four
// for colours, and three indices a triangle. Vertex returns the index of the vertex it added,
// which callers hand on to Quad. Colours are added separately, so a mesh that uses them needs one
// Color for each Vertex, in the same order.
struct MeshOut {
    json positions = json::array(), normals = json::array(), colors = json::array(), triangles = json::array();
    int count = 0;
    int Vertex(float x, float y, float z, float nx, float ny, float nz) {
        positions.insert(positions.end(), {R(x), R(y), R(z)});
        normals.insert(normals.end(), {R(nx), R(ny), R(nz)});
        return count++;
    }
    void Color(float r, float g, float b, float a) { colors.insert(colors.end(), {R(r), R(g), R(b), R(a)}); }
    // Corners come in the order bottom left, top left, bottom right, top right as seen from the
    // front; the two triangles share the edge b-c. Swapping the left and right pairs would turn
    // the face away from the viewer.
    void Quad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, c, b, d}); }
    std::string Text(bool withColors) const {
        json j = {{"positions", positions}, {"normals", normals}, {"triangles", triangles}};
        if (withColors) j["colors"] = colors;
        return j.dump();
    }
};

json Vec(float x, float y, float z) {
    return json::array({R(x), R(y), R(z)});
}
// The item lists (track, background, props) spell a vector as an object with X, Y and Z, while the
// templates take the plain array that Vec makes.
json Custom(float x, float y, float z) {
    return {{"X", R(x)}, {"Y", R(y)}, {"Z", R(z)}};
}

// A member of the wrong type counts as missing: a \"halfWidth\" given as a string silently becomes
// the fallback.
float Get(const json& j, const char* key, float fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
// Missing and not a string both come back empty, so a caller's one test for an empty name covers
// the two cases.
std::string Text(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// A missing key is fine and leaves the caller's defaults in place; only a malformed value fails.
// On failure some of the numbers may already be overwritten, so callers give up at that point.
bool Triple(const json& j, const char* key, float out[3]) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// A box standing on y = 0, centred on x and z.
std::string BoxMesh(float w, float h, float d) {
    MeshOut m;
    const float x = w / 2, z = d / 2;
    struct Face {
        float n[3];
        float c[4][3];
    };
    // Five faces and no underside, as the box stands on the ground. Each face has four vertices of
    // its own, 20 in all, because the corners it shares with its neighbours need a different
    // normal on each face.
    const Face faces[] = {
        {{0, 0, -1}, {{-x, 0, -z}, {-x, h, -z}, {x, 0, -z}, {x, h, -z}}},
        {{0, 0, 1}, {{x, 0, z}, {x, h, z}, {-x, 0, z}, {-x, h, z}}},
        {{0, 1, 0}, {{-x, h, -z}, {-x, h, z}, {x, h, -z}, {x, h, z}}},
        {{-1, 0, 0}, {{-x, 0, z}, {-x, h, z}, {-x, 0, -z}, {-x, h, -z}}},
        {{1, 0, 0}, {{x, 0, -z}, {x, h, -z}, {x, 0, z}, {x, h, z}}},
    };
    for (const Face& f : faces) {
        int v[4];
        for (int i = 0; i < 4; ++i) v[i] = m.Vertex(f.c[i][0], f.c[i][1], f.c[i][2], f.n[0], f.n[1], f.n[2]);
        m.Quad(v[0], v[1], v[2], v[3]);
    }
    return m.Text(false);
}

// The sponsor surface groups run 0..5 (the last: the finish gate).
constexpr int kLastSponsorGroup = 5;

// The mesh name is the generated file's name without \".mesh.json\". The result is an array, so
// callers can push further components onto it.
json Drawn(const std::string& mesh) {
    return json::array({{{"type", "MeshFilter"}, {"fields", {{"sharedMesh", mesh}}}}, {{"type", "MeshRenderer"}}});
}

// Reads the profile first, since every height below is asked from it. It then appends the collider
// mesh, the road chunks, the gate and arch meshes, the template that ties them together and the
// item list. A bad prop is found only near the end, so on false the file list may already hold
// part of the track.
bool Track(const json& t, std::vector<GeneratedFile>& files, std::vector<std::string>& errors) {
    const std::string name = Text(t, "name");
    if (name.empty()) {
        errors.push_back("track: needs a \"name\"");
        return false;
    }
    TrackProfile profile;
    std::string why;
    if (!profile.Read(t, &why)) {
        errors.push_back("track " + name + ": " + why);
        return false;
    }
    const float w = Get(t, "halfWidth", 3.0f);
    const float friction = Get(t, "friction", 1.0f);
    // A chunk is at least 10 long whatever the layout asks, so a zero or negative length cannot
    // cut the road at every point.
    const float chunkLength = std::max(10.0f, Get(t, "chunk", 60.0f));
    const float edgeStep = 4.0f;
    if (!(w > 0.0f) || friction < 0.0f) {
        errors.push_back("track " + name + ": \"halfWidth\" must be positive and \"friction\" not negative");
        return false;
    }
    const std::vector<ProfilePoint>& p = profile.Points();
    float lowest = p.front().y;
    for (const ProfilePoint& q : p) lowest = std::min(lowest, q.y);
    // The near side's lower edge is one flat line for the whole track. With a lowest point at -2
    // and the default depth of 3 it lies at -5, so the side face has some height everywhere when
    // the depth is positive.
    const float base = lowest - Get(t, "depth", 3.0f);

    // The collider: the top surface as two rows of vertices (z = -w and z = +w), wound to face up.
    MeshOut ground;
    for (std::size_t i = 0; i < p.size(); ++i) {
        ground.Vertex(p[i].x, p[i].y, -w, 0, 1, 0);
        ground.Vertex(p[i].x, p[i].y, w, 0, 1, 0);
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so the previous pair starts at 2i - 2: point 1
            // joins vertices 0, 1, 2 and 3.
            const int a = static_cast<int>(2 * i - 2);
            ground.Quad(a, a + 1, a + 2, a + 3);
        }
    }
    files.push_back({name + "_ground.mesh.json", ground.Text(false)});

    // The road the camera sees: chunks of the top surface with a face down to the base on the near
    // side, each with its extra vertex data (distance from the mid-line, height of the surface above
    // the vertex, change of the surface one edge step back) for the road's shader.
    json chunks = json::array();
    // Names of the extra data meshes in chunk order. This list and the chunk nodes grow together,
    // so entry n of each belongs to the same piece of road.
    json data = json::array();
    int chunk = 0;
    // Each pass takes one chunk. It needs a point after its first one, so the loop ends once the
    // last point has been used as a chunk's end.
    for (std::size_t first = 0; first + 1 < p.size(); ++chunk) {
        const float from = p[first].x;
        // The chunk ends on the first point at or past its length, since points are not split.
        // With points at 0, 25, 50, 75 and 100 and a length of 60, the first chunk runs from 0 to
        // 75 and the second from 75 to 100.
        std::size_t last = first + 1;
        while (last + 1 < p.size() && p[last].x < from + chunkLength) ++last;
        MeshOut road, extra;
        for (std::size_t i = first; i <= last; ++i) {
            const float slope = profile.SlopeAt(p[i].x) * std::numbers::pi_v<float> / 180.0f;
            // The normal is the slope's direction turned a quarter to the left: a climb of 30
            // degrees gives (-0.5, 0.866), and flat ground gives (0, 1).
            const float nx = -std::sin(slope), ny = std::cos(slope);
            // Vertices count x from the chunk's start because the chunk's node is placed at that
            // x; heights stay those of the track.
            const float x = p[i].x - from, y = p[i].y;
            // The step back is taken along the slope, so its part in x shrinks with the cosine. On
            // a steady climb of 30 degrees it reaches back 3.46 and the surface there is 2 lower,
            // so the value is 2; on the flat it is 0.
            const float edge = y - profile.HeightAt(p[i].x - ny * edgeStep);
            const int v = road.Vertex(x, y, -w, nx, ny, 0);
            road.Vertex(x, y, w, nx, ny, 0);
            road.Vertex(x, y, -w, 0, 0, -1);
            road.Vertex(x, base, -w, 0, 0, -1);
            // The data mesh repeats the road's four vertices a point in the same order: near top,
            // far top, then top and bottom of the side face. Only the last one lies on the base.
            // This order must match the road's, because the triangles are copied from it.
            for (int k = 0; k < 4; ++k) extra.Vertex(x, k == 3 ? base : y, k == 1 ? w : -w, 0, 0, 1);
            extra.Color(w, 0, edge, 0);
            extra.Color(w, 0, edge, 0);
            extra.Color(w, 0, edge, 0);
            // The side's lower vertex is the only one below the surface, so it alone carries a
            // height: a surface at 1 over a base at -5 gives 6.
            extra.Color(w, y - base, edge, 0);
            if (i > first) {
                // Each point adds four vertices, so v - 4 and v - 3 are the previous top pair,
                // while v - 2 and v - 1 are the previous side's top and bottom. The first point of
                // a chunk has nothing before it to join.
                road.Quad(v - 4, v - 3, v, v + 1);
                road.Quad(v - 1, v - 2, v + 3, v + 2);
            }
        }
        extra.triangles = road.triangles;
        const std::string roadMesh = name + "_road" + std::to_string(chunk);
        const std::string dataMesh = name + "_road_data" + std::to_string(chunk);
        files.push_back({roadMesh + ".mesh.json", road.Text(false)});
        files.push_back({dataMesh + ".mesh.json", extra.Text(true)});
        chunks.push_back({{"name", "Chunk" + std::to_string(chunk)},
                          {"position", Vec(from, 0, 0)},
                          {"components", Drawn(roadMesh)}});
        data.push_back(dataMesh);
        // The next chunk starts on the point where this one ended, so the border is in both meshes
        // and the road has no gap.
        first = last;
    }

    const float gateX = profile.GateX(), finishX = profile.FinishX();
    const float gateY = profile.HeightAt(gateX), finishY = profile.HeightAt(finishX);
    json children = json::array();
    children.push_back({{"name", "Ground"},
                        {"layer", 8},
                        {"components", json::array({{{"type", "MeshCollider"},
                                                     {"fields",
                                                      {{"sharedMesh", name + "_ground"},
                                                       {"material",
                                                        {{"name", name + "_dirt"},
                                                         {"dynamicFriction", R(friction)},
                                                         {"staticFriction", R(friction)}}}}}}})}});
    // The edge offset handed to the road component is the step the chunks' colours were worked out
    // with, so both follow the one constant. \"Road\" in the second component is this node's own
    // name and has to change with it.
    children.push_back(
        {{"name", "Road"},
         {"components",
          json::array({{{"type", "RoadVertexPreprocess"}, {"fields", {{"edgeDetectOffset", R(edgeStep)}}}},
                       {{"type", "AdditionRoadApplying"},
                        {"fields", {{"roadVertexPreprocess", "Road"}, {"readyAdditionalData", data}}}}})},
         {"children", chunks}});
    children.push_back({{"name", "StartTrack"}, {"position", Vec(gateX, gateY, 0)}});
    children.push_back({{"name", "EndTrack"}, {"position", Vec(finishX, finishY, 0)}});
    // The gate swings on a joint of its own, its bar across the lane behind the start line; it has no
    // collider, so it never touches the bike.
    children.push_back(
        {{"name", "StartGate"},
         {"position", Vec(gateX, gateY, 0)},
         {"components",
          json::array({{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}},
                       {{"type", "ConfigurableJoint"}},
                       {{"type", "StartGate"},
                        {"fields", {{"GateJoint", {{"path", "StartGate"}, {"component", "ConfigurableJoint"}}}}}}})},
         {"children",
          json::array({{{"name", "GateBar"}, {"position", Vec(0.6f, 0, 0)}, {"components", Drawn("GateBar_mesh")}}})}});
    // The finish: a trigger volume over the whole lane for the bike and rider layers, off the ground
    // layer so no wheel takes it for ground, under an arch; the end point stands on the line.
    children.push_back(
        {{"name", "Finish"},
         {"position", Vec(finishX, finishY, 0)},
         {"components",
          json::array({{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", Vec(1.0f, 8.0f, 2 * w)}}}},
                       {{"type", "FinishTrigger"},
                        {"fields", {{"FinishDelay", 0.1}, {"maskFinish", (1 << kBikeLayer) | (1 << kRiderLayer)}}}}})},
         {"children",
          json::array({{{"name", "Arch"}, {"position", Vec(0, 0, w + 0.5f)}, {"components", Drawn("FinishArch_mesh")}},
                       {{"name", "EndPoint"},
                        {"position", Vec(2.0f, 0, 0)},
                        {"components", json::array({{{"type", "EndPoint"}}})}}})}});
    // A rider who crashes on a jump's landing comes back on its deck: from the kicker's foot up to the
    // deck, and down the landing's slope back to the deck's end.
    json marks = json::array();
    // Marks hold only an x, so the height is taken from the surface at that place.
    for (const auto& [mark, x] : profile.Marks())
        marks.push_back({{"name", mark}, {"position", Vec(x, profile.HeightAt(x), 0)}});
    children.push_back({{"name", "Marks"}, {"children", marks}});
    const auto& m = profile.Marks();
    // Landings are numbered from 1 without gaps, and the first missing number ends the loop. A
    // landing with a \"Deck\" mark must have its \"Start\" and \"End\" marks as well, as at()
    // throws for a missing one.
    for (int n = 1; m.count("landing" + std::to_string(n) + "Deck"); ++n) {
        const std::string tag = "landing" + std::to_string(n);
        const float deckEnd = m.at(tag + "Deck"), end = m.at(tag + "End"), start = m.at(tag + "Start");
        // The distance from the kicker's foot to the landing's start; 12 stands in when no kicker
        // has the same number.
        float before = 12.0f;
        if (m.count("kicker" + std::to_string(n) + "Start"))
            before = start - m.at("kicker" + std::to_string(n) + "Start");
        // Adds one respawn point, 0.3 above the surface. Its reach is stored as the x scale of a
        // child named \"Length\", which the component finds by path, so the node name and the path
        // must agree.
        auto point = [&](const std::string& name, float x, float length, bool toLeft) {
            children.push_back(
                {{"name", name},
                 {"position", Vec(x, profile.HeightAt(x) + 0.3f, 0)},
                 {"components",
                  json::array({{{"type", "RespawnPoint"},
                                {"fields", {{"_lengthObject", name + "/Length"}, {"_respawnToLeft", toLeft}}}}})},
                 {"children", json::array({{{"name", "Length"}, {"scale", Vec(length, 1, 1)}}})}});
        };
        // With a kicker at 100, a landing from 120, its deck ending at 128 and its end at 140, the
        // first point stands at 127.6 with length 20 + 8 = 28, and the second at 128 with length
        // 12.
        point("Respawn_" + tag + "_Face", deckEnd - 0.4f, before + (deckEnd - start), false);
        point("Respawn_" + tag + "_Down", deckEnd, end - deckEnd, true);
    }
    // These two names are fixed and not built from the track's, and must match the ones the gate
    // bar and the arch were given above. The bar is as long as the lane is wide.
    files.push_back({"GateBar_mesh.mesh.json", BoxMesh(0.2f, 1.0f, 2 * w)});
    files.push_back({"FinishArch_mesh.mesh.json", BoxMesh(0.5f, 5.0f, 0.5f)});
    const json tpl = {{"name", name}, {"children", children}};
    files.push_back({name + ".template.json", tpl.dump(1)});

    json props = json::array();
    if (const auto list = t.find("props"); list != t.end() && list->is_array()) {
        for (const json& prop : *list) {
            const std::string propName = Text(prop, "name");
            if (propName.empty() || !prop.contains("at") || !prop["at"].is_number()) {
                errors.push_back("track " + name + ": a prop needs a \"name\" and a number \"at\"");
                return false;
            }
            const float at = prop["at"].get<float>();
            // A prop gives its place along the track and stands on the surface there, \"dy\"
            // shifting it up or down. Without a \"z\" it stands 1.5 beyond the far edge, at 4.5
            // for a half width of 3.
            props.push_back(
                {{"Name", propName},
                 {"Position", Custom(at, profile.HeightAt(at) + Get(prop, "dy", 0.0f), Get(prop, "z", w + 1.5f))},
                 {"Rotation", Custom(0, Get(prop, "yaw", 0.0f), 0)}});
        }
    }
    // \"BackOverride\" is copied as it stands in the layout, or written as null, so the member is
    // there in either case.
    json items = {{"Track",
                   {{"Name", name},
                    {"Position", Custom(0, 0, 0)},
                    {"Rotation", Custom(0, 0, 0)},
                    {"Length", R(profile.Length())}}},
                  {"Props", props},
                  {"BackOverride", t.contains("backOverride") ? t["backOverride"] : json(nullptr)}};
    files.push_back({"track_items.json", items.dump(1)});
    return true;
}

// Writes one background tile: its hill mesh, its template, its placing and the list of unique
// props. Without a \"position\" the tile sits at z = 30; \"length\" has no usable default and must
// be given.
bool Background(const json& b, std::vector<GeneratedFile>& files, std::vector<std::string>& errors) {
    const std::string name = Text(b, "name");
    const float length = Get(b, "length", 0.0f);
    float position[3] = {0, 0, 30}, rotation[3] = {0, 0, 0};
    if (name.empty() || !(length > 0.0f) || !Triple(b, "position", position) || !Triple(b, "rotation", rotation)) {
        errors.push_back("background: needs a \"name\", a positive \"length\" and number triples");
        return false;
    }
    // A strip of hills facing the camera, its crest rolling by whole waves so tiles join up.
    const float height = Get(b, "height", 10.0f);
    // Rounded to a whole number and at least one, so 2.4 becomes 2; part of a wave would leave the
    // tile's two ends at different heights.
    const float waves = std::max(1.0f, std::round(Get(b, "waves", 2.0f)));
    MeshOut hills;
    // About one column every 2 units, but at least four steps: a length of 100 gives 50 steps and
    // 51 columns.
    const int steps = std::max(4, static_cast<int>(length / 2.0f));
    for (int i = 0; i <= steps; ++i) {
        const float x = length * static_cast<float>(i) / static_cast<float>(steps);
        // The crest moves between 0.2 and 1.0 of the height. For a height of 10 that is 2 to 10,
        // and it is 6 at both ends of the tile, where the sine is zero.
        const float crest = height * (0.6f + 0.4f * std::sin(2.0f * std::numbers::pi_v<float> * waves * x / length));
        const int v = hills.Vertex(x, -height, 0, 0, 0, -1);
        hills.Vertex(x, crest, 0, 0, 0, -1);
        if (i > 0) hills.Quad(v - 2, v - 1, v, v + 1);
    }
    files.push_back({name + "_hills.mesh.json", hills.Text(false)});
    const json tile = {{"name", name},
                       {"children", json::array({{{"name", "Hills"}, {"components", Drawn(name + "_hills")}}})}};
    files.push_back({name + ".template.json", tile.dump(1)});
    const json item = {{"Name", name},
                       {"Position", Custom(position[0], position[1], position[2])},
                       {"Rotation", Custom(rotation[0], rotation[1], rotation[2])},
                       {"Length", R(length)}};
    files.push_back({"bg_item.json", item.dump(1)});
    json unique = json::array();
    if (const auto list = b.find("unique"); list != b.end() && list->is_array()) {
        for (const json& u : *list) {
            float at[3] = {0, 0, 0};
            if (Text(u, "name").empty() || !Triple(u, "position", at)) {
                errors.push_back("background " + name + ": a unique prop needs a \"name\" and a \"position\"");
                return false;
            }
            unique.push_back(
                {{"Name", Text(u, "name")}, {"Position", Custom(at[0], at[1], at[2])}, {"Rotation", Custom(0, 0, 0)}});
        }
    }
    // Written even when the layout names no unique props, with an empty list.
    files.push_back({"unique_items.json", json({{"Props", unique}}).dump(1)});
    return true;
}

// A flat 1 x 1 square facing the camera (towards -z), centred on its origin.
std::string QuadMesh() {
    MeshOut m;
    const int a = m.Vertex(-0.5f, -0.5f, 0, 0, 0, -1);
    m.Vertex(-0.5f, 0.5f, 0, 0, 0, -1);
    m.Vertex(0.5f, -0.5f, 0, 0, 0, -1);
    m.Vertex(0.5f, 0.5f, 0, 0, 0, -1);
    m.Quad(a, a + 1, a + 2, a + 3);
    return m.Text(false);
}

// An in-level ad surface on a prop: a "Banner" placement (the ad network's banner is lent to it in the
// scene, over a placeholder board the scene paints) or a "TV" (its own clip on a screen, the network's
// video placement in front of it).
bool InLevelAd(const std::string& name, const float box[3], const json& ad, std::vector<GeneratedFile>& files,
               json& components, json& children, std::vector<std::string>& errors) {
    // Appends to the prop's own components and children, so it has to run before the prop's
    // template is put together. An ad that is not an object gets an empty type and is refused with
    // the other bad types.
    const std::string type = ad.is_object() ? Text(ad, "type") : std::string();
    // By default the surface is centred over the prop and a little in front of it. For a box 2
    // high and 1 deep it sits at (0, 3.2, -0.6), and being 2 tall it starts 0.2 above the box.
    float offset[3] = {0, box[1] + 1.2f, -box[2] / 2 - 0.1f}, scale[3] = {4, 2, 1}, rotate[3] = {0, 0, 0};
    if ((type != "Banner" && type != "TV") || !Triple(ad, "offset", offset) || !Triple(ad, "scale", scale) ||
        !Triple(ad, "rotate", rotate)) {
        errors.push_back("prop " + name + ": an \"inLevelAd\" has a \"type\" Banner or TV and number triples");
        return false;
    }
    const std::string quad = name + "_quad";
    // A unit square serves every surface of the ad, as the nodes' scale gives the size.
    files.push_back({quad + ".mesh.json", QuadMesh()});
    const json at = Vec(offset[0], offset[1], offset[2]), size = Vec(scale[0], scale[1], scale[2]);
    if (type == "Banner") {
        // On unless the layout has the member with a value other than true.
        const bool distance = !ad.contains("distanceControl") || ad["distanceControl"] == true;
        // The placeholder board stands just behind where the banner goes.
        children.push_back({{"name", "Placeholder"},
                            {"position", Vec(offset[0], offset[1], offset[2] + 0.02f)},
                            {"scale", size},
                            {"components", Drawn(quad)}});
        // The registrator refers to the board by its node name, so \"Placeholder\" must stay the
        // same in both places.
        components.push_back({{"type", "AdmixAdsRegistrator"},
                              {"fields",
                               {{"adsType", 2},
                                {"offset", at},
                                {"adsScale", size},
                                {"adsRotate", Vec(rotate[0], rotate[1], rotate[2])},
                                {"placeholder", "Placeholder"},
                                {"isDistanceControl", distance}}}});
        return true;
    }
    json screen = Drawn(quad);
    screen.push_back({{"type", "TVClip"}});
    json video = Drawn(quad);
    video.push_back({{"type", "InLevelVideo"}});
    // The ad video is 0.02 nearer the camera than the screen, so it covers the clip and the two do
    // not lie in one plane.
    const float front = offset[2] - 0.02f;
    children.push_back({{"name", "Screen"}, {"position", at}, {"scale", size}, {"components", screen}});
    children.push_back(
        {{"name", "AdVideo"}, {"position", Vec(offset[0], offset[1], front)}, {"scale", size}, {"components", video}});
    // \"Screen\" and \"AdVideo\" are the names of the two nodes just added. The video's place and
    // scale are repeated here and have to match its node.
    components.push_back({{"type", "TVService"},
                          {"fields",
                           {{"videoPlayer", "Screen"},
                            {"admixVideo", {{"path", "AdVideo"}, {"component", "InLevelVideo"}}},
                            {"offsetAdmixVideo", Vec(offset[0], offset[1], front)},
                            {"scaleAdmixVideo", size}}}});
    return true;
}

// Gathers components and children step by step, each optional part of the prop adding its own, and
// writes the template last. The prop's name starts the name of each file made here, so two props
// of one layout need different names.
bool Prop(const json& p, std::vector<GeneratedFile>& files, std::vector<std::string>& errors) {
    const std::string name = Text(p, "name");
    float box[3] = {1, 1, 1};
    if (name.empty() || !Triple(p, "box", box) || !(box[0] > 0 && box[1] > 0 && box[2] > 0)) {
        errors.push_back("prop: needs a \"name\" and a positive \"box\"");
        return false;
    }
    files.push_back({name + "_mesh.mesh.json", BoxMesh(box[0], box[1], box[2])});
    json components = Drawn(name + "_mesh");
    json children = json::array();
    // A fraction is cut off, so 2.7 means two banners; zero or less means none.
    const int banners = static_cast<int>(Get(p, "banners", 0.0f));
    if (banners > 0) {
        // The sponsor surface group of each banner, taken in turn; none given: the first group.
        std::vector<int> groups;
        if (const auto g = p.find("sponsorGroups"); g != p.end()) {
            // A value that is not a list is swapped for a list holding one null, which fails the
            // integer test, so one error covers a wrong value and a wrong entry.
            for (const json& v : g->is_array() ? *g : json::array({nullptr})) {
                if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > kLastSponsorGroup) {
                    errors.push_back("prop " + name + ": \"sponsorGroups\" is a list of integers 0.." +
                                     std::to_string(kLastSponsorGroup));
                    return false;
                }
                groups.push_back(v.get<int>());
            }
        }
        if (groups.empty()) groups.push_back(0);
        // A board that shows one of its banners, the boards of a scene taking turns. Each banner is a sponsor
        // surface: its own mesh is the back panel, a 2:1 logo sits on its face towards the camera and a
        // trigger box (switched off once the surface starts) gives the room the logo is fitted to.
        const float bannerH = box[1] * 0.6f, bannerD = box[2] * 0.5f;
        json all = json::array();
        // Groups are dealt out in turn and start over when they run out: three banners over groups
        // 2 and 5 get 2, 5 and 2.
        for (int i = 0; i < banners; ++i) {
            const std::string banner = "Banner" + std::to_string(i);
            json surface = Drawn(name + "_banner");
            surface.push_back({{"type", "SponsorPlace"},
                               {"fields",
                                {{"_sizeBox", banner + "/SizeBox"},
                                 {"_logo", banner + "/Logo"},
                                 {"_back", banner},
                                 {"_group", groups[static_cast<std::size_t>(i) % groups.size()]},
                                 {"_widthAxis", 0},
                                 {"_heightAxis", 1}}}});
            // Box meshes stand on y = 0 while a collider is centred, hence the different heights.
            // For a banner 1.2 high the logo starts at 0.12, and the size box, centred at 0.6 and
            // 0.96 tall, spans 0.12 to 1.08. The logo is set just in front of the panel so that
            // the panel does not hide it.
            const json parts = json::array(
                {{{"name", "Logo"},
                  {"position", Vec(0, bannerH * 0.1f, -bannerD / 2 - 0.01f)},
                  {"components", Drawn(name + "_logo")}},
                 {{"name", "SizeBox"},
                  {"position", Vec(0, bannerH / 2, 0)},
                  {"components",
                   json::array({{{"type", "BoxCollider"},
                                 {"fields",
                                  {{"isTrigger", true}, {"size", Vec(box[0] * 0.9f, bannerH * 0.8f, bannerD)}}}}})}}});
            // All banners stand in the same place on top of the prop, since the board shows one at
            // a time.
            children.push_back(
                {{"name", banner}, {"position", Vec(0, box[1], 0)}, {"components", surface}, {"children", parts}});
            all.push_back(banner);
        }
        // One panel mesh and one logo mesh serve all the banners of the prop, so they are written
        // once, after the loop.
        files.push_back({name + "_banner.mesh.json", BoxMesh(box[0], bannerH, bannerD)});
        files.push_back({name + "_logo.mesh.json", BoxMesh(2.0f, 1.0f, 0.01f)});
        components.push_back({{"type", "VeskRandomProps"}, {"fields", {{"allBanners", all}}}});
    }
    // A plain ad surface: the prop's own face takes a logo (1 a trackside block, 2 a background one).
    if (const auto surface = p.find("adsSurface"); surface != p.end()) {
        if (!surface->is_number_integer() || surface->get<int>() < 1 || surface->get<int>() > 2) {
            errors.push_back("prop " + name + ": \"adsSurface\" is 1 (trackside) or 2 (background)");
            return false;
        }
        components.push_back({{"type", "AdsRegistrator"}, {"fields", {{"adsType", surface->get<int>()}}}});
    }
    if (const auto ad = p.find("inLevelAd"); ad != p.end()) {
        if (!InLevelAd(name, box, *ad, files, components, children, errors)) return false;
    }
    if (const auto g = p.find("group"); g != p.end()) {
        const std::string type = Text(*g, "type");
        // The type is used directly as the component's name, so only these three are let through.
        if (type != "ShowFirstProps" && type != "ShowMiddleProps" && type != "ShowLastProps") {
            errors.push_back("prop " + name +
                             ": a group's \"type\" is ShowFirstProps, ShowMiddleProps or ShowLastProps");
            return false;
        }
        components.push_back({{"type", type}, {"fields", {{"_group", Text(*g, "name")}}}});
    }
    json tpl = {{"name", name}, {"components", components}};
    // The member is left out for a prop without children.
    if (!children.empty()) tpl["children"] = children;
    files.push_back({name + ".template.json", tpl.dump(1)});
    return true;
}

// The sky is a template with a single light; without a \"color\" the light is white.
bool Skybox(const json& s, std::vector<GeneratedFile>& files, std::vector<std::string>& errors) {
    const std::string name = Text(s, "name");
    float color[3] = {1, 1, 1};
    if (name.empty() || !Triple(s, "color", color)) {
        errors.push_back("skybox: needs a \"name\" and a \"color\" triple");
        return false;
    }
    const json tpl = {
        {"name", name},
        {"components",
         json::array({{{"type", "Light"},
                       {"fields", {{"type", 1}, {"intensity", 1.0}, {"color", Vec(color[0], color[1], color[2])}}}}})}};
    files.push_back({name + ".template.json", tpl.dump(1)});
    return true;
}

}  // namespace

bool GenerateBundleSource(const json& layout, std::vector<GeneratedFile>& files, std::vector<std::string>& errors) {
    if (!layout.is_object()) {
        errors.push_back("the layout is not a JSON object");
        return false;
    }
    bool ok = true;
    // The caller's list may already hold files, so the count is kept to tell what this layout
    // added.
    const std::size_t before = files.size();
    // The section is called before \"&& ok\" is looked at, so later sections still run after a
    // failure and their errors are reported too. Turned round, the first failure would hide the
    // rest.
    if (layout.contains("track")) ok = Track(layout["track"], files, errors) && ok;
    if (layout.contains("background")) ok = Background(layout["background"], files, errors) && ok;
    if (const auto props = layout.find("props"); props != layout.end()) {
        if (!props->is_array()) {
            errors.push_back("\"props\" is not a list");
            ok = false;
        } else {
            for (const json& p : *props) ok = Prop(p, files, errors) && ok;
        }
    }
    if (layout.contains("skybox")) ok = Skybox(layout["skybox"], files, errors) && ok;
    // This also catches an empty \"props\" list, which is valid in itself but produces nothing.
    if (ok && files.size() == before) {
        errors.push_back("the layout has no track, background, props or skybox");
        ok = false;
    }
    return ok;
}

bool BuildBundleSource(const fs::path& source, const fs::path& output, std::vector<std::string>& errors) {
    std::ifstream in(source / kLayoutFile);
    if (!in) {
        errors.push_back("cannot read " + (source / kLayoutFile).string());
        return false;
    }
    const json layout = json::parse(in, nullptr, false);
    if (layout.is_discarded()) {
        errors.push_back((source / kLayoutFile).string() + ": not valid JSON");
        return false;
    }
    std::vector<GeneratedFile> files;
    // Everything is generated before the output is touched, so a layout that is refused leaves the
    // previous output as it was.
    if (!GenerateBundleSource(layout, files, errors)) return false;
    std::error_code ec;
    // The folder is made anew, so files of an earlier run do not end up in the bundle.
    fs::remove_all(output, ec);
    fs::create_directories(output, ec);
    if (ec) {
        errors.push_back("cannot make " + output.string() + ": " + ec.message());
        return false;
    }
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), source);
        // Paths are compared from the source root, so only the layout itself is left out; a file
        // of the same name in a subfolder is copied. Subfolders are made as their files turn up,
        // so empty ones are not carried over.
        if (rel == kLayoutFile) continue;
        fs::create_directories((output / rel).parent_path(), ec);
        fs::copy_file(entry.path(), output / rel, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            errors.push_back("cannot copy " + rel.string() + ": " + ec.message());
            return false;
        }
    }
    for (const GeneratedFile& f : files) {
        // The source files are already in place, so a hit means a generated file would overwrite
        // one of them. Two generated files of the same name, as from two props with one name, stop
        // here as well, since the first is on disk by then. The output is left incomplete in that
        // case.
        if (fs::exists(output / f.name)) {
            errors.push_back(f.name + " is both generated and in the source folder");
            return false;
        }
        // Binary mode keeps the line ends as generated, so the bytes are the same on every
        // platform.
        std::ofstream out(output / f.name, std::ios::binary);
        out << f.text;
        if (!out) {
            errors.push_back("cannot write " + (output / f.name).string());
            return false;
        }
    }
    return true;
}

}  // namespace tools::tracktool
